// SPDX-License-Identifier: GPL-3.0-or-later
// The site's WebAssembly module: the calculator page's window, started by
// the page's script once the module has loaded and fed the events of its
// controls; and the Entwurf page's form, fed the events of its elements.
#include <emscripten/emscripten.h>

#include <string>

#include "ui/web/WebEntwurf.h"
#include "ui/web/WebWindow.h"

namespace {

tavelin::web::WebWindow& Form1() {
  static tavelin::web::WebWindow form;
  return form;
}

tavelin::web::WebEntwurf& Entwurf() {
  static tavelin::web::WebEntwurf form;
  return form;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tavelin_form_create() { Form1().FormCreate(); }

EMSCRIPTEN_KEEPALIVE void tavelin_event(int control, int event) {
  Form1().Dispatch(control, static_cast<tavelin::web::Event>(event));
}

// The Entwurf page's form for a link's query (UTF-8), its result area
// `width` pixels wide, and the page's events by element id. Each answers
// the operations that show the form (WebEntwurf.h), a text that stays
// until the next call.
EMSCRIPTEN_KEEPALIVE const char* tavelin_entwurf_open(const char* link, int width) {
  static std::string ops;
  ops = Entwurf().OpenPage(link, width);
  return ops.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* tavelin_entwurf_event(const char* id, const char* value) {
  static std::string ops;
  ops = Entwurf().Event(id, value);
  return ops.c_str();
}

// What tavelin-calc --format=csv writes for the form's design.
EMSCRIPTEN_KEEPALIVE const char* tavelin_entwurf_csv() {
  static std::string csv;
  csv = Entwurf().Csv();
  return csv.c_str();
}

}  // extern "C"
