// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit-free part of the window, which both front ends share: the
// text conversion, the description's consistency and the handlers, driven
// through a window of plain strings.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "ui/WindowDescription.h"
#include "ui/WindowHandlers.h"
#include "core/windows1252.h"

namespace tavelin::window {
namespace {

std::string Bytes(std::u16string_view text) { return ToWindows1252(text); }

TEST(Windows1252, ConvertsEachCharacterToOneByte) {
  const struct {
    std::u16string_view text;
    std::string_view bytes;
  } cases[] = {
      {u"", ""},
      {u"2,2n", "2,2n"},
      {u"Länge", "L\xE4nge"},
      {u"µ5",
       "\xB5"
       "5"},
      {u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ", "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"},
      {u"‘’“”•–—˜™š›œžŸ", "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F"},
      {u"\u0081\u008D\u008F\u0090\u009D", "\x81\x8D\x8F\x90\x9D"},  // undefined bytes
      {u"\u0080\u0099", "??"},  // C1 controls whose bytes the code page gives to others
      {u"Ω中\u0100", "???"},
      {u"5😀x", "5?x"},  // one character, two code units
      {u"\xD800"
       u"1\xDC00",
       "?1?"},  // lone surrogates
      {u"\u00A0\u00FF\t", "\xA0\xFF\t"},
  };
  for (const auto& [text, bytes] : cases) {
    SCOPED_TRACE(std::string(bytes));
    EXPECT_EQ(Bytes(text), bytes);
  }
}

TEST(Windows1252, EveryByteComesBackAsItWent) {
  for (int value = 0; value < 256; ++value) {
    const std::string byte(1, static_cast<char>(value));
    const std::u16string text = FromWindows1252(byte);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(ToWindows1252(text), byte) << value;
  }
  EXPECT_EQ(FromWindows1252("\x80 87.243 MHz"), u"€ 87.243 MHz");
}

TEST(WindowDescription, NamesCaptionsAndTabOrderAreConsistent) {
  std::set<std::string_view> names;
  for (const Control& control : Controls) {
    EXPECT_TRUE(names.insert(control.name).second) << control.name;
    if (!control.captionLabel.empty()) {
      EXPECT_EQ(ControlNamed(control.captionLabel).kind, Kind::CaptionLabel) << control.name;
    }
    const bool focusable = control.kind == Kind::InputField || control.kind == Kind::ResultField ||
                           control.kind == Kind::Button || control.kind == Kind::Selector;
    EXPECT_EQ(control.tabPosition >= 0, focusable) << control.name;
    EXPECT_EQ(control.accessibleName.empty(), !focusable && control.kind != Kind::Picture)
        << control.name;
  }
  std::vector<std::string_view> order;
  for (const Control* control : TabOrder()) order.push_back(control->name);
  EXPECT_EQ(order, (std::vector<std::string_view>{"Edit1", "Edit2", "Edit3", "Button1", "ComboBox1",
                                                  "Edit4", "Edit5", "Edit6", "Button2", "ComboBox2",
                                                  "Edit7"}));
  EXPECT_EQ(ControlNamed(StartFocus).kind, Kind::InputField);
}

TEST(WindowDescription, SectionsHoldEveryFocusableControlOnce) {
  std::vector<std::string_view> stacked;
  for (const Section& section : Sections) {
    for (int i = 0; i < section.rowCount; ++i) {
      const SectionRow& row = section.rows[i];
      stacked.push_back(row.control);
      EXPECT_GE(ControlNamed(row.control).tabPosition, 0) << row.control;
      if (!row.unitLabel.empty()) {
        EXPECT_EQ(ControlNamed(row.unitLabel).kind, Kind::UnitLabel);
      }
    }
  }
  EXPECT_EQ(stacked, (std::vector<std::string_view>{"Edit4", "Edit5", "Edit6", "Edit7", "ComboBox2",
                                                    "Button2", "Edit1", "Edit2", "Edit3",
                                                    "ComboBox1", "Button1"}));
  EXPECT_EQ(AccessibleNameOf(ControlNamed("Button1")), u"CALC Frequenz berechnen");
  EXPECT_EQ(AccessibleNameOf(ControlNamed("Edit4")), u"Durchmesser in Meter");
}

TEST(WindowDescription, SelectorsListTheCoresUnitsAndMatchTypedTexts) {
  const Control& frequency = ControlNamed("ComboBox1");
  ASSERT_EQ(frequency.entries.size(), FrequencyUnits.size());
  for (std::size_t i = 0; i < FrequencyUnits.size(); ++i)
    EXPECT_EQ(frequency.entries[i], FrequencyUnits[i].entry);
  EXPECT_EQ(frequency.entries[frequency.startIndex], "Mhz");
  EXPECT_EQ(ControlNamed("ComboBox2").entries.size(), InductanceUnits.size());

  const struct {
    std::u16string_view text;
    int index;
  } cases[] = {{u"ghz", 1}, {u"MHZ", 2},   {u"[off]", 0},    {u"Hz", 4}, {u"GHz ", -1},
               {u"", -1},   {u"ghzx", -1}, {u"\u212AHz", -1}};  // Kelvin sign is no K
  for (const auto& [text, index] : cases) EXPECT_EQ(EntryMatching(frequency, text), index);
}

TEST(ApplicationTitle, IsTheFileNameWithoutItsLastExtension) {
  EXPECT_EQ(ApplicationTitleFromFileName(u"Tavelin.exe"), u"Tavelin");
  EXPECT_EQ(ApplicationTitleFromFileName(u"Tavelin"), u"Tavelin");
  EXPECT_EQ(ApplicationTitleFromFileName(u"Spulen.Rechner.bin"), u"Spulen.Rechner");
}

// A window of plain strings: what the handlers write and show is recorded.
class FakeWindow : public WindowHandlers {
 public:
  std::map<std::string_view, std::u16string> texts;
  std::map<std::string_view, int> selected;
  std::vector<std::u16string> messages;  // "simple: ..." or "error: ..."
  std::string_view focus;

  std::u16string Text(std::string_view control) const override { return texts.at(control); }
  void SetText(std::string_view control, std::u16string_view text) override {
    texts[control] = text;
  }
  int SelectedIndex(std::string_view selector) const override { return selected.at(selector); }
  void Select(std::string_view selector, int index, bool keepText) override {
    selected[selector] = index;
    const Control& control = ControlNamed(selector);
    if (!keepText) texts[selector] = index < 0 ? u"" : FromWindows1252(control.entries[index]);
  }
  void FocusWithTextSelected(std::string_view field) override { focus = field; }
  void ShowSimpleMessage(std::u16string_view message) override {
    messages.push_back(u"simple: " + std::u16string(message));
  }
  void ShowErrorBox(std::u16string_view message) override {
    messages.push_back(u"error: " + std::u16string(message));
  }
};

TEST(WindowHandlers, StartCalculateRejectAndFail) {
  FakeWindow window;
  window.FormCreate();
  EXPECT_EQ(window.texts["Edit3"], u"87.243 MHz");
  EXPECT_EQ(window.texts["ComboBox2"], u"uH");
  EXPECT_EQ(window.focus, "Edit1");

  window.texts["Edit1"] = u"4,7u";
  window.texts["Edit2"] = u"2,2n";
  window.Button1Click();
  EXPECT_EQ(window.texts["Edit3"], u"1.565 MHz");

  window.texts["Edit4"] = u"1ä";
  window.Button2Click();
  EXPECT_EQ(window.texts["Edit7"], u"Error");

  window.texts["Edit1"] = u"-208n";
  window.Button1Click();
  EXPECT_EQ(window.texts["Edit3"], u"1.565 MHz");
  EXPECT_EQ(window.messages,
            (std::vector<std::u16string>{u"simple: Error, invalid input data [2] !",
                                         u"error: Ungültige Gleitkommaoperation."}));
}

TEST(WindowHandlers, TypedSelectorTextSelectsTheMatchingEntryAndKeepsTheText) {
  FakeWindow window;
  window.FormCreate();
  window.texts["ComboBox1"] = u"khz";
  window.SelectorTextEdited("ComboBox1");
  EXPECT_EQ(window.selected["ComboBox1"], 3);
  EXPECT_EQ(window.texts["ComboBox1"], u"khz");
  EXPECT_EQ(window.texts["Edit3"], u"87243.000 KHz");

  window.texts["ComboBox1"] = u"[OFF]";  // leaves the result alone
  window.SelectorTextEdited("ComboBox1");
  EXPECT_EQ(window.selected["ComboBox1"], 0);
  EXPECT_EQ(window.texts["Edit3"], u"87243.000 KHz");
}

}  // namespace
}  // namespace tavelin::window
