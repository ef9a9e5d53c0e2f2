// SPDX-License-Identifier: GPL-3.0-or-later
// The design's chart: its shapes stroked with QPainter, with the cursor
// where the presenter puts it; the mouse and the arrow keys are told to it.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "ui/design/ChartDrawing.h"
#include "ui/design/DesignChart.h"
#include "ui/design/EntwurfPresenter.h"

class EntwurfChart : public QWidget {
  Q_OBJECT

 public:
  explicit EntwurfChart(QWidget* parent = nullptr);

  // Shows the chart's shapes (ChartDrawing.h), none for no chart.
  void SetShapes(std::vector<tavelin::design::ChartShape> shapes);

  QSize sizeHint() const override { return {560, 340}; }
  QSize minimumSizeHint() const override { return {260, 220}; }

 signals:
  // The chart's size changed: the owner computes its geometry anew.
  void Resized(QSize size);
  // An arrow key, Home or End; the pointer at `x`.
  void CursorKey(tavelin::design::CursorMove move);
  void PointedAt(double x);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::vector<tavelin::design::ChartShape> shapes_;
};
