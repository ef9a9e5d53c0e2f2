// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/session/session.h"

#include <cstdio>
#include <cstdlib>
#include <random>

#include "ui/WindowDescription.h"

namespace tavelin::session {

namespace {

// std::mt19937 is the same generator everywhere; the distributions of the
// standard library are not, so the bounding is done here.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}
  // The bound must be positive, since the remainder by 0 is undefined. Each call takes exactly one
  // number from the engine.
  int Below(int bound) { return static_cast<int>(engine_() % static_cast<std::uint32_t>(bound)); }
  // Both ends are included: Between(1, 5) is 1 + Below(5), so 1 to 5.
  int Between(int least, int most) { return least + Below(most - least + 1); }
  // Returns a reference into the list, which must not be empty and must outlive the use of the
  // result.
  template <typename List>
  const auto& Pick(const List& list) {
    return list[static_cast<std::size_t>(Below(static_cast<int>(std::size(list))))];
  }

 private:
  std::mt19937 engine_;
};

// Typed texts: numbers with prefixes, commas and exponents, stray
// characters from inside and outside Windows-1252 (one beyond the BMP),
// spaces and long runs. No control characters, which the toolkits' fields
// treat each their own way and which no user types into a field.
std::u16string MakeText(Random& random) {
  static const std::u16string_view prefixes[] = {u"T", u"G", u"M", u"K", u"k",
                                                 u"m", u"u", u"n", u"p"};
  // The empty sign is listed twice so that half of the draws have no sign.
  static const std::u16string_view signs[] = {u"", u"", u"+", u"-"};
  static const std::u16string_view foreign[] = {u"ä", u"µ", u"€", u"Ω", u"中", u"😀", u"\u00A0"};
  static const std::u16string_view known[] = {
      u"208n",   u"16p",     u"10m",    u"12m",   u"5",  u"-208n", u"1e6000",   u"0e6000",
      u"1e5000", u"1e-4000", u"1e2466", u"0",     u"-0", u"4k7",   u"2,2n",     u"1,5,3",
      u"ghz",    u"MHZ",     u"uh",     u"[off]", u"Hz", u"H",     u"1e-4950p", u"1.19e4932"};
  const auto digits = [&](int least, int most) {
    std::u16string text;
    for (int n = random.Between(least, most); n > 0; --n)
      text += static_cast<char16_t>(u'0' + random.Below(10));
    return text;
  };
  // Each draw is a statement of its own: the order in which the operands of
  // one expression are evaluated differs between compilers.
  const auto number = [&] {
    std::u16string text(random.Pick(signs));
    text += digits(0, 5);
    if (random.Below(2)) text += u"." + digits(0, 5);
    if (random.Below(3) == 0) {
      text += u"E" + std::u16string(random.Pick(signs));
      // Exponents of 10 to 22 digits are there to go beyond what 32 or 64 bits hold.
      text += random.Below(2) ? digits(1, 4) : digits(10, 22);
    }
    return text;
  };
  // Draws 0 to 10; 10 falls to the default, which is a plain number.
  switch (random.Below(11)) {
    case 0: return {};
    case 1: return std::u16string(static_cast<std::size_t>(random.Between(1, 5)), u' ');
    case 2: {
      std::u16string text = number();
      return text + std::u16string(random.Pick(prefixes));
    }
    case 3: {
      std::u16string text = number();
      // The added 1 allows an insertion at the very end and keeps the bound positive when the
      // number is empty.
      const auto place = static_cast<std::size_t>(random.Below(static_cast<int>(text.size()) + 1));
      text.insert(place, random.Pick(prefixes));
      return text;
    }
    case 4: {
      std::u16string text = number();
      for (char16_t& c : text)
        if (c == u'.') c = u',';
      return text;
    }
    case 5: {
      std::u16string text = number();
      return text + std::u16string(random.Pick(foreign));
    }
    case 6: {
      std::u16string text(random.Pick(foreign));
      return text + number();
    }
    case 7: {
      static const std::u16string_view soup = u"0123456789.,eE+- TGMKkmunpä€";
      std::u16string text;
      for (int n = random.Between(1, 11); n > 0; --n)
        text += soup[static_cast<std::size_t>(random.Below(static_cast<int>(soup.size())))];
      return text;
    }
    case 8:
      if (random.Below(20) == 0) {  // overflows while reading, or reads as zero
        // The lengths lie on both sides of the 80-bit limits: 4932 nines are still below the
        // largest value, about 1.19 × 10^4932, and 4933 nines are above it.
        const auto length = static_cast<std::size_t>(random.Between(4900, 5100));
        return random.Below(2) ? std::u16string(length, u'9')
                               : u"0." + std::u16string(length, u'0') + u"1";
      }
      return number();
    case 9: return std::u16string(random.Pick(known));
    default: return number();
  }
}

// Appends the text in quotes as plain ASCII. The hash covers all units, so two long texts that
// differ only after the first 40 still give different transcript lines, barring a collision.
void AppendText(std::string& out, std::u16string_view text) {
  constexpr std::size_t Shown = 40;
  std::uint64_t hash = 14695981039346656037u;  // FNV-1a over the code units
  for (const char16_t unit : text) {
    // The low byte goes in first, then the high byte, whatever the machine's byte order. The
    // product wraps modulo 2^64, as the hash requires.
    hash = (hash ^ (unit & 0xFF)) * 1099511628211u;
    hash = (hash ^ (unit >> 8)) * 1099511628211u;
  }
  out += '"';
  for (const char16_t unit : text.substr(0, Shown)) {
    // Quotes and backslashes are escaped too, so that typed text cannot be mistaken for the
    // closing quote or for an escape.
    if (unit >= 0x20 && unit < 0x7F && unit != u'"' && unit != u'\\') {
      out += static_cast<char>(unit);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(unit));
      out += escaped;
    }
  }
  out += '"';
  if (text.size() > Shown) {
    char summary[64];
    std::snprintf(summary, sizeof summary, "...[%zu units, %016llx]", text.size(),
                  static_cast<unsigned long long>(hash));
    out += summary;
  }
}

}  // namespace

// A variable that is set but does not start with a number gives seed 0; the default applies when
// it is unset.
std::uint32_t SeedFromEnvironment() {
  const char* seed = std::getenv("TAVELIN_SESSION_SEED");
  return seed != nullptr ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : 20261215;
}

int StepsFromEnvironment() {
  const char* steps = std::getenv("TAVELIN_SESSION_STEPS");
  // Text that is no number reads as 0 and, like a negative count, falls back to 2000.
  const int count = steps != nullptr ? std::atoi(steps) : 0;
  return count > 0 ? count : 2000;
}

std::vector<std::string> RecordedControls() {
  std::vector<std::string> names;
  // Keeps the order of window::Controls and leaves out buttons and controls with a negative tab
  // position.
  for (const window::Control& control : window::Controls)
    if (control.tabPosition >= 0 && control.kind != window::Kind::Button)
      names.emplace_back(control.name);
  return names;
}

std::vector<Step> MakeSession(std::uint32_t seed, int count) {
  // One generator serves the whole session, so adding, removing or reordering a draw anywhere
  // changes all steps after it.
  Random random(seed);
  static const char* const fields[] = {"Edit1", "Edit2", "Edit3", "Edit4",
                                       "Edit5", "Edit6", "Edit7"};
  static const char* const selectors[] = {"ComboBox1", "ComboBox2"};
  std::vector<Step> steps;
  for (int i = 0; i < count; ++i) {
    // Out of 100 steps on average 40 type into a field, 22 click, 13 pick an entry, 12 type into a
    // selector, 7 press Tab and 6 press Enter.
    const int action = random.Below(100);
    if (action < 40) {
      // The elements of a braced list are evaluated from left to right, so the control is drawn
      // before the text with any compiler. A call with parentheses would not promise that.
      steps.push_back({Step::Kind::TypeIntoField, random.Pick(fields), MakeText(random)});
    } else if (action < 62) {
      steps.push_back({Step::Kind::ClickCalc, random.Below(2) ? "Button1" : "Button2", {}});
    } else if (action < 75) {
      const std::string selector = random.Pick(selectors);
      // The selector's list must have entries, because Below needs a positive bound.
      const int entries = static_cast<int>(window::ControlNamed(selector).entries.size());
      steps.push_back({Step::Kind::PickEntry, selector, {}, random.Below(entries)});
    } else if (action < 87) {
      steps.push_back({Step::Kind::TypeIntoSelector, random.Pick(selectors), MakeText(random)});
    } else if (action < 94) {
      steps.push_back({Step::Kind::Tab, {}, {}});
    } else {
      steps.push_back({Step::Kind::Enter, {}, {}});
    }
  }
  return steps;
}

void Record(std::string& transcript, int number, const Step& step, const Snapshot& shown) {
  // Indexed by the value of Step::Kind, so it must keep the order of that enumeration.
  static const char* const kinds[] = {"type into", "type into selector", "pick in", "click", "tab",
                                      "enter"};
  transcript += "step " + std::to_string(number) + ": " + kinds[static_cast<int>(step.kind)];
  if (!step.control.empty()) transcript += " " + step.control;
  if (step.kind == Step::Kind::PickEntry) transcript += " entry " + std::to_string(step.index);
  if (step.kind == Step::Kind::TypeIntoField || step.kind == Step::Kind::TypeIntoSelector) {
    transcript += " ";
    AppendText(transcript, step.text);
  }
  transcript += "\n ";
  // Written in the order the snapshot holds them. Front ends that list the same controls in
  // different orders would get different transcripts.
  for (const auto& [name, text] : shown.texts) {
    transcript += " " + name + "=";
    AppendText(transcript, text);
  }
  for (const auto& [name, index] : shown.selected)
    transcript += " " + name + "#" + std::to_string(index);
  transcript += " focus=" + shown.focus + "\n";
  for (const Box& box : shown.boxes) {
    transcript += std::string("  ") + (box.error ? "error box " : "message box ");
    AppendText(transcript, box.title);
    transcript += " ";
    AppendText(transcript, box.text);
    transcript += "\n";
  }
}

std::string RunSession(const std::function<void(const Step&)>& perform,
                       const std::function<Snapshot()>& take) {
  std::string transcript;
  const std::vector<Step> steps = MakeSession(SeedFromEnvironment(), StepsFromEnvironment());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // The step must be finished, its boxes closed included, when perform returns, because the
    // snapshot is taken right after it. Steps are numbered from 0.
    perform(steps[i]);
    Record(transcript, static_cast<int>(i), steps[i], take());
  }
  return transcript;
}

}  // namespace tavelin::session
