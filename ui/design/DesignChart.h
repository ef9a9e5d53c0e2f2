// SPDX-License-Identifier: GPL-3.0-or-later
// The design's chart as geometry, without any toolkit: log-log axes over
// the decades around the solution, decade ticks labelled with the prefix
// letters, the curve of each coil model (one for the tank), the chosen
// series' values on it and the solution. Every point is a value a user can
// type, with what tavelin-calc gives for it, so a cursor on any point
// shows the program's own text. ChartDrawing.h makes it shapes to stroke.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/design/DesignLink.h"

namespace tavelin::design {

struct ChartPoint {
  double x, y;        // pixels, from the chart's top left
  std::string at;     // the value on the horizontal axis, as typed: "4,7n"
  std::string gives;  // what tavelin-calc writes for it: "7.341 MHz"
};

struct ChartTick {
  double at;          // pixels along the axis
  std::string label;  // "1n", "10n", "100n", "1u"
};

struct ChartAxis {
  std::string name;  // "C / F"
  std::vector<ChartTick> ticks;
};

struct ChartCurve {
  std::string name;  // "lange Spule", "Nagaoka"; empty for the tank
  std::vector<ChartPoint> points;
};

struct Chart {
  int width = 0, height = 0;
  double left = 0, top = 0, right = 0, bottom = 0;  // the plot's area
  ChartAxis horizontal, vertical;
  std::vector<ChartCurve> curves;
  std::vector<ChartPoint> standard;  // the series' values (whole turns for N)
  std::optional<ChartPoint> solution;
};

// The chart of a solved state, `width` × `height` pixels; none where the
// state is not solved, and none yet for srf, Q and Rosa's model.
//   f, C, L: f against C (L against ... for the tank's L: f against L)
//   coil, N: L against N;  l: L against l
std::optional<Chart> DesignChart(const DesignState& state, int width, int height);

}  // namespace tavelin::design
