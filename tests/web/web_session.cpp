// SPDX-License-Identifier: GPL-3.0-or-later
// The seeded session for the browser tests, which drive the page with real
// input and so cannot link the session code themselves:
//   web_session steps SEED COUNT
//       prints the steps, one a line: KIND CONTROL INDEX TEXT, the text as
//       UTF-16 code units in hex ("-" for none)
//   web_session transcript SEED COUNT SNAPSHOTS TRANSCRIPT
//       reads what the page showed after each step and writes the
//       transcript, as the desktop windows' session programs do
// SNAPSHOTS holds, for each step, lines "text NAME HEX", "selected NAME N",
// "focus NAME", "box ERROR HEX-TITLE HEX-TEXT", then "end".
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/session/session.h"

namespace {

using tavelin::session::Snapshot;
using tavelin::session::Step;

std::string Hex(std::u16string_view text) {
  if (text.empty()) return "-";
  std::string hex;
  for (const char16_t unit : text) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04x", static_cast<unsigned>(unit));
    hex += digits;
  }
  return hex;
}

std::u16string FromHex(const std::string& hex) {
  std::u16string text;
  if (hex == "-") return text;
  for (std::size_t i = 0; i + 4 <= hex.size(); i += 4)
    text += static_cast<char16_t>(std::stoul(hex.substr(i, 4), nullptr, 16));
  return text;
}

int PrintSteps(std::uint32_t seed, int count) {
  for (const Step& step : tavelin::session::MakeSession(seed, count))
    std::printf("%d %s %d %s\n", static_cast<int>(step.kind),
                step.control.empty() ? "-" : step.control.c_str(), step.index,
                Hex(step.text).c_str());
  return 0;
}

int WriteTranscript(std::uint32_t seed, int count, const char* snapshots, const char* output) {
  std::ifstream in(snapshots);
  std::string transcript;
  const auto steps = tavelin::session::MakeSession(seed, count);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    Snapshot shown;
    std::string line;
    while (std::getline(in, line) && line != "end") {
      std::istringstream words(line);
      std::string what, name, value;
      words >> what >> name >> value;
      if (what == "text") shown.texts.emplace_back(name, FromHex(value));
      if (what == "selected") shown.selected.emplace_back(name, std::stoi(value));
      if (what == "focus") shown.focus = name == "-" ? "" : name;
      if (what == "box") {
        std::string text;
        words >> text;
        shown.boxes.push_back({FromHex(value), FromHex(text), name == "1"});
      }
    }
    if (!in) {
      std::fprintf(stderr, "web_session: no snapshot for step %zu\n", i);
      return 1;
    }
    tavelin::session::Record(transcript, static_cast<int>(i), steps[i], shown);
  }
  std::ofstream out(output, std::ios::binary);
  out << transcript;
  return out ? 0 : 1;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "steps" && argc == 4)
    return PrintSteps(static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)),
                      std::atoi(argv[3]));
  if (mode == "transcript" && argc == 6)
    return WriteTranscript(static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)),
                           std::atoi(argv[3]), argv[4], argv[5]);
  std::fprintf(stderr,
               "usage: web_session steps SEED COUNT | transcript SEED COUNT SNAPSHOTS OUT\n");
  return 2;
}
