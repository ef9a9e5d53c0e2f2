// SPDX-License-Identifier: GPL-3.0-or-later
// The site's WebAssembly module: the calculator page's window, started by
// the page's script once the module has loaded and fed the events of its
// controls; and the Entwurf page's design form, solved for a link's state.
#include <emscripten/emscripten.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/cli/Calculator.h"
#include "ui/design/DesignChart.h"
#include "ui/design/DesignResult.h"
#include "ui/web/WebWindow.h"

namespace {

tavelin::web::WebWindow& Form1() {
  static tavelin::web::WebWindow form;
  return form;
}

// tavelin-calc's streams for the page: no input, output kept as text.
class NoInput : public tavelin::calc::ByteInput {
 public:
  std::ptrdiff_t Read(char*, std::size_t) override { return 0; }
};

class TextOutput : public tavelin::calc::ByteOutput {
 public:
  bool Write(std::string_view bytes) override {
    text.append(bytes);
    return true;
  }
  std::string text;
};

TextOutput calcOutput, calcErrors;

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

// tavelin-calc run for the page, for its sweeps: the arguments (UTF-8)
// one per line. Gives the exit status; tavelin_calc_output and
// tavelin_calc_errors then give what it wrote, until the next run.
EMSCRIPTEN_KEEPALIVE int tavelin_calc(const char* lines) {
  std::vector<std::string> arguments;
  std::istringstream stream(lines);
  for (std::string argument; std::getline(stream, argument);) arguments.push_back(argument);
  NoInput input;
  calcOutput.text.clear();
  calcErrors.text.clear();
  return tavelin::calc::RunCalculator(arguments, input, calcOutput, calcErrors);
}

EMSCRIPTEN_KEEPALIVE const char* tavelin_calc_output() { return calcOutput.text.c_str(); }
EMSCRIPTEN_KEEPALIVE const char* tavelin_calc_errors() { return calcErrors.text.c_str(); }

}  // extern "C"
