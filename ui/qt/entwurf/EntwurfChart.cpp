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

void EntwurfChart::SetChart(std::optional<tavelin::design::Chart> chart,
                            std::optional<std::size_t> cursor) {
  chart_ = std::move(chart);
  cursor_ = cursor;
  update();
}

void EntwurfChart::mouseMoveEvent(QMouseEvent* event) { emit PointedAt(event->position().x()); }

void EntwurfChart::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  emit PointedAt(event->position().x());
}

void EntwurfChart::keyPressEvent(QKeyEvent* event) {
  using tavelin::design::CursorMove;
  switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up: emit CursorKey(CursorMove::Next); break;
    case Qt::Key_Left:
    case Qt::Key_Down: emit CursorKey(CursorMove::Previous); break;
    case Qt::Key_Home: emit CursorKey(CursorMove::First); break;
    case Qt::Key_End: emit CursorKey(CursorMove::Last); break;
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
  if (cursor_) {
    const ChartPoint& point = tavelin::design::CursorPoints(chart)[*cursor_];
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
