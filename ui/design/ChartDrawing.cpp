// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/design/ChartDrawing.h"

#include <algorithm>
#include <cmath>

#include "ui/design/DesignView.h"
#include "ui/design/JsonText.h"

namespace tavelin::design {
namespace {

using Kind = ChartShape::Kind;

// The labels' offsets from what they label, and the circles' radii.
constexpr double TickLabelBelow = 16, TickLabelLeft = 6, TickLabelDown = 4;
constexpr double AxisNameAboveBottom = 6, AxisNameLeft = 4, AxisNameAbovePlot = 12;
constexpr double LegendInset = 8, LegendFirstLine = 18, LegendLine = 16;
constexpr double PointRadius = 4, SolutionRadius = 7;

ChartShape Line(ChartRole role, std::vector<ChartPixel> points) {
  return {Kind::Line, role, std::move(points), 0, TextAnchor::Start, {}};
}

ChartShape Circle(ChartRole role, const ChartPoint& centre, double radius) {
  return {Kind::Circle, role, {{centre.x, centre.y}}, radius, TextAnchor::Start, {}};
}

ChartShape Text(ChartRole role, double x, double y, TextAnchor anchor, std::string text) {
  return {Kind::Text, role, {{x, y}}, 0, anchor, std::move(text)};
}

}  // namespace

std::vector<ChartShape> ChartShapes(const Chart& chart, std::optional<std::size_t> cursor) {
  std::vector<ChartShape> shapes;
  for (const ChartTick& tick : chart.horizontal.ticks)
    shapes.push_back(Line(ChartRole::Grid, {{tick.at, chart.top}, {tick.at, chart.bottom}}));
  for (const ChartTick& tick : chart.vertical.ticks)
    shapes.push_back(Line(ChartRole::Grid, {{chart.left, tick.at}, {chart.right, tick.at}}));
  shapes.push_back(Line(ChartRole::Frame, {{chart.left, chart.top},
                                           {chart.right, chart.top},
                                           {chart.right, chart.bottom},
                                           {chart.left, chart.bottom},
                                           {chart.left, chart.top}}));
  for (const ChartTick& tick : chart.horizontal.ticks)
    shapes.push_back(Text(ChartRole::Label, tick.at, chart.bottom + TickLabelBelow,
                          TextAnchor::Middle, tick.label));
  for (const ChartTick& tick : chart.vertical.ticks)
    shapes.push_back(Text(ChartRole::Label, chart.left - TickLabelLeft, tick.at + TickLabelDown,
                          TextAnchor::End, tick.label));
  shapes.push_back(Text(ChartRole::Label, (chart.left + chart.right) / 2,
                        chart.height - AxisNameAboveBottom, TextAnchor::Middle,
                        chart.horizontal.name));
  shapes.push_back(Text(ChartRole::Label, AxisNameLeft, chart.top - AxisNameAbovePlot,
                        TextAnchor::Start, chart.vertical.name));

  for (std::size_t i = 0; i < chart.curves.size(); ++i) {
    std::vector<ChartPixel> points;
    for (const ChartPoint& point : chart.curves[i].points) points.push_back({point.x, point.y});
    shapes.push_back(Line(i == 0 ? ChartRole::Curve : ChartRole::SecondCurve, std::move(points)));
  }
  for (std::size_t i = 0; i < chart.curves.size(); ++i) {
    if (chart.curves[i].name.empty()) continue;
    shapes.push_back(Text(ChartRole::Legend, chart.right - LegendInset,
                          chart.top + LegendFirstLine + LegendLine * static_cast<double>(i),
                          TextAnchor::End, (i == 0 ? "\u2014 " : "- - ") + chart.curves[i].name));
  }
  for (const ChartPoint& point : chart.standard)
    shapes.push_back(Circle(ChartRole::Standard, point, PointRadius));
  if (chart.solution)
    shapes.push_back(Circle(ChartRole::Solution, *chart.solution, SolutionRadius));
  if (cursor)
    for (ChartShape& shape : CursorShapes(chart, *cursor)) shapes.push_back(std::move(shape));
  return shapes;
}

std::vector<ChartShape> CursorShapes(const Chart& chart, std::size_t index) {
  const ChartPoint& point = CursorPoints(chart)[index];
  return {Line(ChartRole::CursorLine, {{point.x, chart.top}, {point.x, chart.bottom}}),
          Circle(ChartRole::CursorPoint, point, PointRadius)};
}

std::size_t CursorMovedTo(const Chart& chart, std::optional<std::size_t> from, CursorMove move) {
  const std::size_t last = CursorPoints(chart).size() - 1;
  switch (move) {
    case CursorMove::Next: return from ? std::min(*from + 1, last) : 0;
    case CursorMove::Previous: return from && *from > 0 ? *from - 1 : 0;
    case CursorMove::First: return 0;
    case CursorMove::Last: return last;
  }
  return 0;
}

std::size_t CursorPointNear(const Chart& chart, double x) {
  const std::vector<ChartPoint>& points = CursorPoints(chart);
  std::size_t nearest = 0;
  for (std::size_t i = 0; i < points.size(); ++i)
    if (std::abs(points[i].x - x) < std::abs(points[nearest].x - x)) nearest = i;
  return nearest;
}

namespace {

constexpr std::string_view RoleNames[] = {"grid",         "frame",       "label",    "curve",
                                          "second-curve", "legend",      "standard", "solution",
                                          "cursor-line",  "cursor-point"};
constexpr std::string_view AnchorNames[] = {"start", "middle", "end"};

// Pixels to a tenth: "12.5".
void AppendPixels(double pixels, std::string& out) {
  const long tenths = std::lround(pixels * 10);
  if (tenths < 0) out += '-';
  const long magnitude = tenths < 0 ? -tenths : tenths;
  out += std::to_string(magnitude / 10);
  out += '.';
  out += static_cast<char>('0' + magnitude % 10);
}

void AppendPixel(const ChartPixel& pixel, std::string& out) {
  out += '[';
  AppendPixels(pixel.x, out);
  out += ',';
  AppendPixels(pixel.y, out);
  out += ']';
}

}  // namespace

std::string ShapesJson(const std::vector<ChartShape>& shapes) {
  std::string out = "[";
  for (const ChartShape& shape : shapes) {
    if (out.size() > 1) out += ',';
    out += '[';
    AppendJsonText(shape.kind == Kind::Line     ? "line"
                   : shape.kind == Kind::Circle ? "circle"
                                                : "text",
                   out);
    out += ',';
    AppendJsonText(RoleNames[static_cast<int>(shape.role)], out);
    out += ',';
    switch (shape.kind) {
      case Kind::Line:
        out += '[';
        for (std::size_t i = 0; i < shape.points.size(); ++i) {
          if (i > 0) out += ',';
          AppendPixel(shape.points[i], out);
        }
        out += ']';
        break;
      case Kind::Circle:
        AppendPixel(shape.points[0], out);
        out += ',';
        AppendPixels(shape.radius, out);
        break;
      case Kind::Text:
        AppendPixel(shape.points[0], out);
        out += ',';
        AppendJsonText(AnchorNames[static_cast<int>(shape.anchor)], out);
        out += ',';
        AppendJsonText(shape.text, out);
        break;
    }
    out += ']';
  }
  return out + ']';
}

}  // namespace tavelin::design
