// SPDX-License-Identifier: GPL-3.0-or-later
// One random session of user steps in Entwurf, for the Qt window, the Win32
// window and the page, and the transcript of what the form shows after each
// step. Each front end performs the same seeded steps on its real controls
// and reads them back; their transcripts must be equal.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavelin::session {

struct EntwurfStep {
  enum class Kind {
    Choose,     // click the radio button `control`
    Type,       // replace the text of the field `control` with `text`
    Pick,       // pick entry `index` of the selector `control`
    MoveCursor  // press `text` ("ArrowRight", "Home", ...) on the chart, where it is shown
  };
  Kind kind;
  std::string control;
  std::string text;  // UTF-8
  int index = -1;
};

// The seed and length from TAVELIN_SESSION_SEED and TAVELIN_ENTWURF_STEPS,
// or 20270101 and 300.
std::uint32_t EntwurfSeedFromEnvironment();
int EntwurfStepsFromEnvironment();

// `count` steps drawn from `seed`, each on a control the form shows then:
// the knowns of the question chosen, the model and mounting where it
// takes them, the series and units within their lists.
std::vector<EntwurfStep> MakeEntwurfSession(std::uint32_t seed, int count);

// A step as one line of the steps file the page's test reads:
//   KIND<TAB>CONTROL<TAB>INDEX<TAB>TEXT
std::string StepLine(const EntwurfStep& step);

// What a front end reads back from its form, by control. A text is
// recorded where its control is shown; a selector by its entry; a radio
// group by the name of its checked button; a table by its rows' texts, a
// row head first.
class EntwurfReader {
 public:
  virtual ~EntwurfReader() = default;
  virtual bool Shown(const std::string& control) = 0;
  virtual std::string Text(const std::string& control) = 0;
  virtual int Selected(const std::string& selector) = 0;
  virtual bool Checked(const std::string& radio) = 0;
  virtual std::vector<std::vector<std::string>> Rows(const std::string& table) = 0;
};

// Appends one step and what the form shows after it to `transcript`.
void RecordEntwurf(std::string& transcript, int number, const EntwurfStep& step,
                   EntwurfReader& form);

// Runs the session of the environment's seed and length through a front
// end, which performs each step, and returns the transcript.
std::string RunEntwurfSession(const std::function<void(const EntwurfStep&)>& perform,
                              EntwurfReader& form);

}  // namespace tavelin::session
