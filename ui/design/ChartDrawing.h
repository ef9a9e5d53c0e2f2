// SPDX-License-Identifier: GPL-3.0-or-later
// The chart as what a painter strokes: lines, circles and texts in the
// chart's pixels, in the order they are painted, each with the role that
// gives it its colour and pen. Every place, offset, radius and anchor is
// decided here; QPainter, GDI and SVG only stroke what they are given.
// The cursor moves through the chart's points as the functions below say.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ui/design/DesignChart.h"

namespace tavelin::design {

enum class ChartRole {
  Grid,         // the decades' lines
  Frame,        // the plot's edge
  Label,        // a tick's label, an axis' name
  Curve,        // the first curve, solid
  SecondCurve,  // the second coil model's curve, dashed
  Legend,       // a curve's name, on the background where a curve runs beneath
  Standard,     // a series' value: a ring filled with the background
  Solution,     // the solution: a wide ring
  CursorLine,   // the cursor's line across the plot
  CursorPoint,  // the cursor's point, filled
};

struct ChartPixel {
  double x, y;
};

// Where a text stands on its point: its start, its middle or its end on
// the baseline through the point.
enum class TextAnchor { Start, Middle, End };

struct ChartShape {
  enum class Kind { Line, Circle, Text };
  Kind kind;
  ChartRole role;
  std::vector<ChartPixel> points;  // a line's points; a circle's centre; a text's place
  double radius = 0;               // a circle's
  TextAnchor anchor = TextAnchor::Start;
  std::string text;  // UTF-8
};

// The chart, and its cursor on the point at `cursor` of CursorPoints.
std::vector<ChartShape> ChartShapes(const Chart& chart, std::optional<std::size_t> cursor = {});

// The cursor on its point at `index` of CursorPoints.
std::vector<ChartShape> CursorShapes(const Chart& chart, std::size_t index);

// How the chart's cursor moves: to the next or previous point, the first or
// the last (the arrow keys, Home and End).
enum class CursorMove { Next, Previous, First, Last };

// Where a move takes the cursor from `from` (none: it has not been placed;
// any move places it on the first point). The chart has points to step on.
std::size_t CursorMovedTo(const Chart& chart, std::optional<std::size_t> from, CursorMove move);

// The point nearest the pointer's place `x` across the chart.
std::size_t CursorPointNear(const Chart& chart, double x);

// The shapes as JSON for the page:
//   [["line","grid",[[x,y],...]],["circle","standard",[x,y],4],
//    ["text","label",[x,y],"middle","1n"],...]
std::string ShapesJson(const std::vector<ChartShape>& shapes);

}  // namespace tavelin::design
