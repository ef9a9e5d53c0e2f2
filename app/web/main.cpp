// SPDX-License-Identifier: GPL-3.0-or-later
// The site's WebAssembly module: the calculator page's window, started by
// the page's script once the module has loaded and fed the events of its
// controls; and the Entwurf page's design form, solved for a link's state,
// with its chart, its table and its csv.
#include <emscripten/emscripten.h>

#include <string>

#include "ui/design/DesignChart.h"
#include "ui/design/DesignResult.h"
#include "ui/design/DesignSweep.h"
#include "ui/web/WebWindow.h"

namespace {

tavelin::web::WebWindow& Form1() {
  static tavelin::web::WebWindow form;
  return form;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tavelin_form_create() { Form1().FormCreate(); }

EMSCRIPTEN_KEEPALIVE void tavelin_event(int control, int event) {
  Form1().Dispatch(control, static_cast<tavelin::web::Event>(event));
}

// The design form's result for a link's query (UTF-8), as JSON; the text
// stays until the next call.
EMSCRIPTEN_KEEPALIVE const char* tavelin_design(const char* query) {
  static std::string json;
  const tavelin::design::LinkReading reading = tavelin::design::ReadDesignLink(query);
  json = tavelin::design::DesignResultJson(tavelin::design::ComputeDesign(reading.state), reading);
  return json.c_str();
}

// The design's chart for a link's query, `width` × `height` pixels, as JSON
// ("null" where the design is not solved); the text stays until the next call.
EMSCRIPTEN_KEEPALIVE const char* tavelin_chart(const char* query, int width, int height) {
  static std::string json;
  const std::optional<tavelin::design::Chart> chart =
      tavelin::design::DesignChart(tavelin::design::ReadDesignLink(query).state, width, height);
  json = chart ? tavelin::design::ChartJson(*chart) : "null";
  return json.c_str();
}

// The design's table for a link's query, as JSON; and what tavelin-calc
// --format=csv writes for it. Each text stays until the next call.
EMSCRIPTEN_KEEPALIVE const char* tavelin_sweep(const char* query) {
  static std::string json;
  json = tavelin::design::SweepJson(
      tavelin::design::DesignSweep(tavelin::design::ReadDesignLink(query).state));
  return json.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tavelin_csv(const char* query) {
  static std::string csv;
  csv = tavelin::design::DesignCsv(tavelin::design::ReadDesignLink(query).state);
  return csv.c_str();
}

}  // extern "C"
