// SPDX-License-Identifier: GPL-3.0-or-later
// One random session of user steps for any front end, and the transcript of
// what the window shows after each step. Each front end performs the same
// seeded steps on its real window; their transcripts must be equal.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tavelin::session {

struct Step {
  enum class Kind {
    TypeIntoField,     // replace the text of `control` (a field)
    TypeIntoSelector,  // replace the text of the entry field of `control`
    PickEntry,         // pick entry `index` from the list of `control`
    ClickCalc,         // click the button `control`
    Tab,               // press Tab on the focused control
    Enter,             // press Enter on the focused control
  };
  Kind kind;
  std::string control;
  std::u16string text;
  int index = -1;
};

// The seed and length from TAVELIN_SESSION_SEED and TAVELIN_SESSION_STEPS,
// or 20261215 and 2000.
std::uint32_t SeedFromEnvironment();
int StepsFromEnvironment();

// `count` steps drawn from `seed`; the same on every platform.
std::vector<Step> MakeSession(std::uint32_t seed, int count);

// What the window shows after a step.
struct Box {
  std::u16string title;
  std::u16string text;
  bool error;  // the error box; otherwise the simple message box
};
struct Snapshot {
  std::vector<std::pair<std::string, std::u16string>> texts;  // every field and selector
  std::vector<std::pair<std::string, int>> selected;          // every selector's entry
  std::string focus;                                          // the control with the focus
  std::vector<Box> boxes;                                     // opened and closed in the step
};

// The fields and selectors a snapshot holds, in this order.
std::vector<std::string> RecordedControls();

// Appends one step and what followed it to `transcript`, as ASCII text; a
// long text appears as its start, its length and a hash of all of it.
void Record(std::string& transcript, int number, const Step& step, const Snapshot& shown);

// Runs the session of the environment's seed and length through a front
// end, which performs each step and then tells what its window shows, and
// returns the transcript.
std::string RunSession(const std::function<void(const Step&)>& perform,
                       const std::function<Snapshot()>& take);

}  // namespace tavelin::session
