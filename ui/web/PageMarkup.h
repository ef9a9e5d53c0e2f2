// SPDX-License-Identifier: GPL-3.0-or-later
// The web page's window written out from the window's description: the
// markup of every control, the style sheet that places and colours them,
// and the web app manifest. Built at build time, so that the page shows the
// window before its WebAssembly module has loaded.
#pragma once

#include <string>
#include <string_view>

namespace tavelin::web {

// The families the site ships as web fonts, tried before the description's
// own: the window looks the same on every system.
inline constexpr std::string_view ShippedMonoFamily = "Liberation Mono";
inline constexpr std::string_view ShippedSansFamily = "Liberation Sans";

// The scaled window keeps every text at least this high and every control
// that takes the focus at least this wide and high (WCAG 2.2's target size),
// down to the width where its smallest text and control would fall below
// them; narrower screens get the touch layout, which stacks the controls.
// With the window's 16-px fonts and 26-px fields that is below 801 px:
//   TouchLayoutQuery() -> "(max-width: 800.98px)"
inline constexpr int LeastTextPixels = 12;
inline constexpr int LeastControlPixels = 24;
std::string TouchLayoutQuery();

// Every page's content security policy: everything from this origin only,
// the module compiled without eval.
inline constexpr std::string_view SecurityPolicy =
    "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; "
    "img-src 'self'; font-src 'self'; connect-src 'self'; manifest-src 'self'; "
    "worker-src 'self'; object-src 'none'; base-uri 'none'; form-action 'none'";

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
//   u"Länge:" -> "L\xC3\xA4nge:"
std::string Utf8(std::u16string_view text);

// Text and attribute values with &, <, > and " escaped.
//   u"a<b" -> "a&lt;b"
std::string Escaped(std::u16string_view text);
std::string Escaped(std::string_view utf8);

// The whole index.html. `fontFiles` are the web fonts' file names, mono
// first, which the page preloads.
std::string IndexHtml(std::string_view monoFontFile, std::string_view sansFontFile);

// The style sheet: the window, every control at its place, the fonts,
// colours, the combobox list and the message boxes.
std::string StyleSheet(std::string_view monoFontFile, std::string_view sansFontFile);

// The web app manifest, in the window's caption and colours.
std::string Manifest();

}  // namespace tavelin::web
