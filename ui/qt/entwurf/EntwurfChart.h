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

  // Shows `chart`, drawn at its own size, or nothing, with the cursor on
  // the point at `cursor` of its cursor's points.
  void SetChart(std::optional<tavelin::design::Chart> chart, std::optional<std::size_t> cursor);
  const std::optional<tavelin::design::Chart>& Chart() const { return chart_; }
  int CursorIndex() const { return cursor_ ? static_cast<int>(*cursor_) : -1; }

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
  std::optional<tavelin::design::Chart> chart_;
  std::optional<std::size_t> cursor_;
  std::vector<tavelin::design::ChartShape> shapes_;
};
