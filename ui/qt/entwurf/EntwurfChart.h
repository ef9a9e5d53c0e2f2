// SPDX-License-Identifier: GPL-3.0-or-later
// The design's chart, painted with QPainter from the shared geometry, with
// a cursor that the mouse and the arrow keys move from point to point.
#pragma once

#include <QWidget>
#include <optional>

#include "ui/design/DesignChart.h"

class EntwurfChart : public QWidget {
  Q_OBJECT

 public:
  explicit EntwurfChart(QWidget* parent = nullptr);

  // Shows `chart`, drawn at its own size, or nothing; the cursor is hidden.
  void SetChart(std::optional<tavelin::design::Chart> chart);
  const std::optional<tavelin::design::Chart>& Chart() const { return chart_; }

  // Puts the cursor on the point at `index` of the cursor's points, kept
  // within them.
  void MoveCursorTo(int index);
  int CursorIndex() const { return cursor_; }

  QSize sizeHint() const override { return {560, 340}; }
  QSize minimumSizeHint() const override { return {260, 220}; }

 signals:
  // The chart's size changed: the owner computes its geometry anew.
  void Resized(QSize size);
  // The cursor moved; its text, as tavelin-calc writes the value.
  void CursorMoved(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void MoveCursorNear(double x);

  std::optional<tavelin::design::Chart> chart_;
  int cursor_ = -1;
};
