// SPDX-License-Identifier: GPL-3.0-or-later
// The Entwurf page written out from the design form's description, at
// build time: its questions, fields, choices and result areas.
#pragma once

#include <string>

namespace tavelin::web {

// The whole entwurf.html.
std::string EntwurfHtml();

}  // namespace tavelin::web
