// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/entwurf/EntwurfChart.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

EntwurfChart::EntwurfChart(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void EntwurfChart::SetShapes(std::vector<tavelin::design::ChartShape> shapes) {
  shapes_ = std::move(shapes);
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

// Each role in the palette's colours, which the desktop's theme sets.
void EntwurfChart::paintEvent(QPaintEvent*) {
  using tavelin::design::ChartRole;
  using tavelin::design::ChartShape;
  using tavelin::design::TextAnchor;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QPalette& colours = palette();
  const QColor text = colours.color(QPalette::WindowText);
  const QColor accent = colours.color(QPalette::Highlight);
  const QFontMetricsF metrics(font());
  for (const ChartShape& shape : shapes_) {
    const QPointF at(shape.points[0].x, shape.points[0].y);
    switch (shape.kind) {
      case ChartShape::Kind::Line: {
        QPolygonF line;
        for (const auto& point : shape.points) line << QPointF(point.x, point.y);
        QPen pen(text, 1);
        if (shape.role == ChartRole::Grid) pen.setColor(colours.color(QPalette::Mid));
        if (shape.role == ChartRole::Curve) pen = QPen(accent, 2);
        if (shape.role == ChartRole::SecondCurve) pen = QPen(text, 2, Qt::DashLine);
        if (shape.role == ChartRole::CursorLine) pen.setColor(accent);
        painter.setPen(pen);
        painter.drawPolyline(line);
        break;
      }
      case ChartShape::Kind::Circle:
        painter.setPen(shape.role == ChartRole::Solution      ? QPen(text, 2)
                       : shape.role == ChartRole::CursorPoint ? QPen(accent, 1)
                                                              : QPen(accent, 1.5));
        painter.setBrush(shape.role == ChartRole::Standard      ? QBrush(colours.color(QPalette::Base))
                         : shape.role == ChartRole::CursorPoint ? QBrush(accent)
                                                                : QBrush(Qt::NoBrush));
        painter.drawEllipse(at, shape.radius, shape.radius);
        painter.setBrush(Qt::NoBrush);
        break;
      case ChartShape::Kind::Text: {
        const QString label = QString::fromStdString(shape.text);
        const double width = metrics.horizontalAdvance(label);
        const QPointF start(at.x() - (shape.anchor == TextAnchor::Middle ? width / 2
                                      : shape.anchor == TextAnchor::End  ? width
                                                                         : 0),
                            at.y());
        // A legend stands on the window's colour where a curve runs beneath it.
        if (shape.role == ChartRole::Legend)
          painter.fillRect(QRectF(start.x() - 3, start.y() - metrics.ascent() - 1, width + 6,
                                  metrics.height() + 2),
                           colours.color(QPalette::Window));
        painter.setPen(text);
        painter.drawText(start, label);
        break;
      }
    }
  }
  if (hasFocus()) {
    painter.setPen(QPen(text, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}
