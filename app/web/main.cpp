// SPDX-License-Identifier: GPL-3.0-or-later
// The page's WebAssembly module: one window, started by the page's script
// once the module has loaded, and fed the events of its controls.
#include <emscripten/emscripten.h>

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

}  // extern "C"
