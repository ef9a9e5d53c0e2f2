// SPDX-License-Identifier: GPL-3.0-or-later
// The Entwurf page written out from the design form's description, at
// build time: its questions, fields, choices and result areas.
#pragma once

#include <string>
#include <string_view>

namespace tavelin::web {

// The id of the block of a known's caption, field and unit, which the page
// shows, hides and orders as a whole.
inline std::string KnownFieldId(std::string_view name) { return "field-" + std::string(name); }

// The whole entwurf.html.
std::string EntwurfHtml();

}  // namespace tavelin::web
