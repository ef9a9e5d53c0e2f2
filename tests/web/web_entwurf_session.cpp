// SPDX-License-Identifier: GPL-3.0-or-later
// The transcript of the seeded Entwurf session as the page showed it, for
// the browser test, which drives the page with real input and so cannot
// link the session code itself:
//   web_entwurf_session READS TRANSCRIPT
// READS holds, for each step, a line per element of the page,
//   "element ID SHOWN CHECKED SELECTED =TEXT"
// and a line per row of each table, "row ID =CELL =CELL ...", then "end";
// the texts percent-encoded as encodeURIComponent writes them.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/session/entwurf_session.h"

namespace {

using tavelin::session::EntwurfStep;

std::string Decoded(const std::string& word) {
  std::string text;
  for (std::size_t i = 1; i < word.size(); ++i) {  // after the "="
    if (word[i] == '%' && i + 2 < word.size()) {
      text += static_cast<char>(std::stoi(word.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      text += word[i];
    }
  }
  return text;
}

struct Element {
  bool shown = false, checked = false;
  int selected = -1;
  std::string text;
};

// What the page showed after a step.
class PageReads final : public tavelin::session::EntwurfReader {
 public:
  // Reads one step's lines; false where there are none.
  bool Read(std::istream& in) {
    elements_.clear();
    rows_.clear();
    std::string line;
    while (std::getline(in, line)) {
      if (line == "end") return true;
      std::istringstream words(line);
      std::string what, id;
      words >> what >> id;
      if (what == "element") {
        Element& element = elements_[id];
        std::string text;
        words >> element.shown >> element.checked >> element.selected >> text;
        element.text = Decoded(text);
      } else if (what == "row") {
        std::vector<std::string>& cells = rows_[id].emplace_back();
        for (std::string cell; words >> cell;) cells.push_back(Decoded(cell));
      }
    }
    return false;
  }

  bool Shown(const std::string& control) override { return Of(control).shown; }
  std::string Text(const std::string& control) override { return Of(control).text; }
  int Selected(const std::string& selector) override { return Of(selector).selected; }
  bool Checked(const std::string& radio) override { return Of(radio).checked; }
  std::vector<std::vector<std::string>> Rows(const std::string& table) override {
    return rows_[table];
  }

 private:
  const Element& Of(const std::string& id) { return elements_[id]; }

  std::map<std::string, Element> elements_;
  std::map<std::string, std::vector<std::vector<std::string>>> rows_;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: web_entwurf_session READS TRANSCRIPT\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  PageReads page;
  std::string transcript;
  const auto steps =
      tavelin::session::MakeEntwurfSession(tavelin::session::EntwurfSeedFromEnvironment(),
                                           tavelin::session::EntwurfStepsFromEnvironment());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (!page.Read(in)) {
      std::fprintf(stderr, "web_entwurf_session: no reads for step %zu\n", i);
      return 1;
    }
    tavelin::session::RecordEntwurf(transcript, static_cast<int>(i), steps[i], page);
  }
  std::ofstream out(argv[2], std::ios::binary);
  out << transcript;
  return out ? 0 : 1;
}
