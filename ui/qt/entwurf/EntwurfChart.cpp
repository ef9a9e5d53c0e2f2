// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/entwurf/EntwurfChart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "ui/design/DesignView.h"

using tavelin::design::ChartPoint;

namespace {

QPointF At(const ChartPoint& point) { return {point.x, point.y}; }

}  // namespace

EntwurfChart::EntwurfChart(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void EntwurfChart::SetChart(std::optional<tavelin::design::Chart> chart) {
  chart_ = std::move(chart);
  cursor_ = -1;
  setAccessibleDescription(chart_ ? QString::fromStdString(tavelin::design::ChartCaption(*chart_))
                                  : QString());
  update();
}

void EntwurfChart::MoveCursorTo(int index) {
  if (!chart_) return;
  const auto& points = tavelin::design::CursorPoints(*chart_);
  if (points.empty()) return;
  cursor_ = std::clamp(index, 0, static_cast<int>(points.size()) - 1);
  update();
  emit CursorMoved(
      QString::fromStdString(tavelin::design::CursorText(*chart_, points[cursor_])));
}

void EntwurfChart::MoveCursorNear(double x) {
  if (!chart_) return;
  const auto& points = tavelin::design::CursorPoints(*chart_);
  int nearest = 0;
  for (int i = 0; i < static_cast<int>(points.size()); ++i)
    if (std::abs(points[i].x - x) < std::abs(points[nearest].x - x)) nearest = i;
  if (nearest != cursor_) MoveCursorTo(nearest);
}

void EntwurfChart::mouseMoveEvent(QMouseEvent* event) { MoveCursorNear(event->position().x()); }

void EntwurfChart::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  MoveCursorNear(event->position().x());
}

void EntwurfChart::keyPressEvent(QKeyEvent* event) {
  const int from = cursor_ < 0 ? -1 : cursor_;
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up: MoveCursorTo(from < 0 ? 0 : from + 1); break;
    case Qt::Key_Left:
    case Qt::Key_Down: MoveCursorTo(from < 0 ? 0 : from - 1); break;
    case Qt::Key_Home: MoveCursorTo(0); break;
    case Qt::Key_End: MoveCursorTo(std::numeric_limits<int>::max()); break;
    default: QWidget::keyPressEvent(event); return;
  }
  event->accept();
}

void EntwurfChart::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit Resized(size());
}

void EntwurfChart::paintEvent(QPaintEvent*) {
  if (!chart_) return;
  const tavelin::design::Chart& chart = *chart_;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPalette& colours = palette();
  const QColor text = colours.color(QPalette::WindowText);
  const QColor accent = colours.color(QPalette::Highlight);
  const QRectF plot(QPointF(chart.left, chart.top), QPointF(chart.right, chart.bottom));

  painter.setPen(QPen(colours.color(QPalette::Mid), 1));
  for (const auto& tick : chart.horizontal.ticks)
    painter.drawLine(QPointF(tick.at, plot.top()), QPointF(tick.at, plot.bottom()));
  for (const auto& tick : chart.vertical.ticks)
    painter.drawLine(QPointF(plot.left(), tick.at), QPointF(plot.right(), tick.at));
  painter.setPen(QPen(text, 1));
  painter.drawRect(plot);

  const QFontMetricsF metrics(font());
  for (const auto& tick : chart.horizontal.ticks) {
    const QString label = QString::fromStdString(tick.label);
    painter.drawText(QPointF(tick.at - metrics.horizontalAdvance(label) / 2, plot.bottom() + 16),
                     label);
  }
  for (const auto& tick : chart.vertical.ticks) {
    const QString label = QString::fromStdString(tick.label);
    painter.drawText(QPointF(plot.left() - 6 - metrics.horizontalAdvance(label), tick.at + 4),
                     label);
  }
  const QString along = QString::fromStdString(chart.horizontal.name);
  painter.drawText(QPointF((plot.left() + plot.right() - metrics.horizontalAdvance(along)) / 2,
                           chart.height - 6),
                   along);
  painter.drawText(QPointF(4, plot.top() - 12), QString::fromStdString(chart.vertical.name));

  for (std::size_t i = 0; i < chart.curves.size(); ++i) {
    QPolygonF line;
    for (const ChartPoint& point : chart.curves[i].points) line << At(point);
    QPen pen(i == 0 ? accent : text, 2);
    if (i > 0) pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawPolyline(line);
  }
  // The legend, on the window's colour where a curve runs beneath it.
  for (std::size_t i = 0; i < chart.curves.size(); ++i) {
    if (chart.curves[i].name.empty()) continue;
    const QString legend = QString::fromUtf8(i == 0 ? "\u2014 " : "- - ") +
                           QString::fromStdString(chart.curves[i].name);
    const QPointF at(plot.right() - 8 - metrics.horizontalAdvance(legend), plot.top() + 18 + 16 * i);
    painter.fillRect(QRectF(at.x() - 3, at.y() - metrics.ascent() - 1,
                            metrics.horizontalAdvance(legend) + 6, metrics.height() + 2),
                     colours.color(QPalette::Window));
    painter.setPen(text);
    painter.drawText(at, legend);
  }
  painter.setPen(QPen(accent, 1.5));
  painter.setBrush(colours.color(QPalette::Base));
  for (const ChartPoint& point : chart.standard) painter.drawEllipse(At(point), 4, 4);
  painter.setBrush(Qt::NoBrush);
  if (chart.solution) {
    painter.setPen(QPen(text, 2));
    painter.drawEllipse(At(*chart.solution), 7, 7);
  }
  if (cursor_ >= 0) {
    const ChartPoint& point = tavelin::design::CursorPoints(chart)[cursor_];
    painter.setPen(QPen(accent, 1));
    painter.drawLine(QPointF(point.x, plot.top()), QPointF(point.x, plot.bottom()));
    painter.setBrush(accent);
    painter.drawEllipse(At(point), 4, 4);
  }
  if (hasFocus()) {
    painter.setPen(QPen(text, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}
