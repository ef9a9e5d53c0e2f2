// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 window as a user meets it, in process with its real controls:
// what the Qt window tests check, read back with the controls' own messages.
// Run with TAVELIN_EXPECTED_DPI=192 on a screen of 192 pixels per inch, it
// checks the same window scaled, with the artwork painted for 2x; with
// TAVELIN_ARTWORK_PIXELS naming the raw pixels the native build painted for
// that DPI, it compares the shown artwork with them pixel for pixel.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/win32/window_driver.h"
#include "ui/WindowDescription.h"
#include "ui/win32/MessageBoxes.h"

namespace {

using tavelin::window::Controls;

// Opens a new form for each test, acts on it through the window driver and reads the real controls
// back. SetUp creates the form; TearDown destroys it and compares the number of recorded boxes
// with `expectedBoxes`, so an unannounced box fails the test. Expected lengths go through Scaled,
// whose DPI comes from the environment and is 96 when the variable is unset. The calculations run
// as a table of parameters, while the other tests cover appearance, keyboard, mouse and error
// paths.
UINT ExpectedDpi() {
  const char* dpi = std::getenv("TAVELIN_EXPECTED_DPI");
  return dpi != nullptr ? static_cast<UINT>(std::atoi(dpi)) : 96;
}

// MulDiv rounds to the nearest integer: 867 stays 867 at 96 DPI, becomes 1734 at 192 and 1084
// (from 1083.75) at 120.
int Scaled(int length) { return MulDiv(length, static_cast<int>(ExpectedDpi()), 96); }

RECT PlaceInClient(HWND control) {
  RECT place;
  GetWindowRect(control, &place);
  // GetWindowRect answers in screen coordinates. A RECT is laid out as two points, so one call
  // maps both corners into the parent's client area.
  MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

std::string Narrow(const std::wstring& text) {
  // A UTF-16 unit needs at most three UTF-8 bytes, and a surrogate pair needs four for its two
  // units, so the buffer cannot be too small. Empty text converts to zero bytes and stays empty.
  std::string bytes(text.size() * 3, '\0');
  bytes.resize(static_cast<std::size_t>(
      WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                          static_cast<int>(bytes.size()), nullptr, nullptr)));
  return bytes;
}

class Win32Window : public testing::Test {
 protected:
  void SetUp() override { form = OpenWindow(); }

  void TearDown() override {
    // The form goes first and the queue is drained, so a box opened while closing would be counted
    // as well.
    form.reset();
    Pump();
    EXPECT_EQ(closer.boxes.size(), expectedBoxes);
  }

  HWND Child(const char* name) const { return form->Child(name); }
  std::wstring Text(const char* name) const { return TextOf(Child(name)); }

  BoxCloser closer;  // records and closes every box that opens
  // A test that provokes boxes sets this before it ends. The default of zero makes any box a
  // failure.
  std::size_t expectedBoxes = 0;
  std::unique_ptr<TForm1> form;
};

TEST_F(Win32Window, StartUpState) {
  HWND window = form->Handle();
  EXPECT_EQ(TextOf(window), L"Tavelin");
  RECT client;
  // A client rectangle starts at 0,0, so right and bottom are the width and height.
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, Scaled(867));
  EXPECT_EQ(client.bottom, Scaled(614));
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & WS_THICKFRAME);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_MINIMIZEBOX);

  const wchar_t* texts[] = {L"208n", L"16p", L"87.243 MHz", L"10m", L"12m", L"5", L"0.208 uH"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Text(("Edit" + std::to_string(i + 1)).c_str()), texts[i]);
  EXPECT_EQ(Text("ComboBox1"), L"Mhz");
  // [OFF] is entry 0 and GHz entry 1, which puts Mhz at 2.
  EXPECT_EQ(SendMessageW(Child("ComboBox1"), CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(Text("ComboBox2"), L"uH");
  EXPECT_EQ(SendMessageW(Child("ComboBox2"), CB_GETCURSEL, 0, 0), 3);

  EXPECT_EQ(Focused(), Child("Edit1"));
  // Preset to values that differ from the expected 0 and 4, so an unanswered message cannot pass.
  // The 4 is the length of "208n", meaning the whole text is selected.
  DWORD start = 1, end = 0;
  SendMessageW(Child("Edit1"), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 4u);
  // The default limit of an edit control is well below this, so the form must have raised it.
  EXPECT_GT(SendMessageW(Child("Edit1"), EM_GETLIMITTEXT, 0, 0), 100000);
}

TEST_F(Win32Window, ColoursComeInPairs) {
  // What each control is drawn with: background and text together.
  HDC dc = GetDC(form->Handle());
  const struct {
    const char* name;
    UINT message;
    COLORREF background;
  } cases[] = {{"Label1", WM_CTLCOLORSTATIC, RGB(0xF7, 0xF4, 0xF0)},
               {"Label4", WM_CTLCOLORSTATIC, RGB(0xF8, 0xF8, 0xF1)},
               {"Edit1", WM_CTLCOLOREDIT, RGB(0xFF, 0xFF, 0xFF)},
               {"Edit3", WM_CTLCOLOREDIT, RGB(0xEE, 0xFD, 0xC1)},
               {"Edit7", WM_CTLCOLOREDIT, RGB(0xEE, 0xFD, 0xC1)}};
  for (const auto& [name, message, background] : cases) {
    SCOPED_TRACE(name);
    // Loads colours that no control uses, so the checks below pass only if handling the message
    // sets both.
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkColor(dc, RGB(4, 5, 6));
    // The reply to a WM_CTLCOLOR message is the background brush, so zero would mean that none was
    // given.
    ASSERT_NE(SendMessageW(form->Handle(), message, reinterpret_cast<WPARAM>(dc),
                           reinterpret_cast<LPARAM>(Child(name))),
              0);
    EXPECT_EQ(GetBkColor(dc), background);
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  }
  // The selector's entry field is not a named control, so its handle is fetched and the message
  // goes straight to the form. The background still holds the colour from Edit7, which makes the
  // expected white a real change.
  SetTextColor(dc, RGB(1, 2, 3));
  SendMessageW(form->Handle(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(EntryField(Child("ComboBox1"))));
  EXPECT_EQ(GetBkColor(dc), RGB(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
  ReleaseDC(form->Handle(), dc);
}

TEST_F(Win32Window, ControlsStandWhereTheDescriptionPutsThem) {
  for (const auto& control : Controls) {
    SCOPED_TRACE(std::string(control.name));
    HWND handle = Child(std::string(control.name).c_str());
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(GetParent(handle), form->Handle());
    const RECT place = PlaceInClient(handle);
    EXPECT_EQ(place.left, Scaled(control.geometry.left));
    EXPECT_EQ(place.top, Scaled(control.geometry.top));
    // Width is scaled by itself, not taken from two scaled edges, which can differ by a pixel. At
    // 120 DPI, left 1 and width 1 must give a width of 1, while the edges 1 and 2 would scale to 1
    // and 3.
    EXPECT_EQ(place.right - place.left, Scaled(control.geometry.width));
    EXPECT_EQ(place.bottom - place.top, Scaled(control.geometry.height));
    if (!control.caption.empty()) {
      EXPECT_EQ(TextOf(handle), std::wstring(control.caption.begin(), control.caption.end()));
    }
  }
  // A default button would take the Enter pressed in other controls, but Enter in a field must
  // compute nothing.
  EXPECT_FALSE(SendMessageW(Child("Button1"), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
}

TEST_F(Win32Window, SelectorsListTheUnits) {
  // Joins the entries with a space after each, so one comparison checks their texts, order and
  // number.
  const auto entries = [](HWND selector) {
    std::wstring all;
    for (LRESULT i = 0; i < SendMessageW(selector, CB_GETCOUNT, 0, 0); ++i) {
      // CB_GETLBTEXT is given no buffer size, so an entry must fit in 31 characters and the null.
      wchar_t entry[32] = {};
      SendMessageW(selector, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry));
      all += entry;
      all += L' ';
    }
    return all;
  };
  EXPECT_EQ(entries(Child("ComboBox1")), L"[OFF] GHz Mhz KHz Hz ");
  EXPECT_EQ(entries(Child("ComboBox2")), L"[OFF] pH nH uH mH H ");
}

TEST_F(Win32Window, ScreenReadersNameEachControlAfterTheLabelBeforeIt) {
  for (const auto& control : Controls) {
    if (control.captionLabel.empty()) continue;
    SCOPED_TRACE(std::string(control.name));
    // Standard edit and combo box controls take their accessible name from the static just before
    // them in z-order, so the label must be the direct predecessor.
    HWND label = GetWindow(Child(std::string(control.name).c_str()), GW_HWNDPREV);
    EXPECT_EQ(label, Child(std::string(control.captionLabel).c_str()));
  }
  // The picture lies under everything.
  EXPECT_EQ(GetWindow(Child("Image2"), GW_HWNDNEXT), nullptr);
}

TEST_F(Win32Window, ArtworkIsThePaintersPictureAtTheWindowsDpi) {
  auto* artwork =
      reinterpret_cast<HBITMAP>(SendMessageW(Child("Image2"), STM_GETIMAGE, IMAGE_BITMAP, 0));
  ASSERT_NE(artwork, nullptr);
  BITMAP bitmap{};
  GetObjectW(artwork, sizeof bitmap, &bitmap);
  EXPECT_EQ(bitmap.bmWidth, Scaled(867));
  EXPECT_EQ(bitmap.bmHeight, Scaled(612));
  HDC dc = CreateCompatibleDC(nullptr);
  // GetPixel reads from a device context, so the bitmap is selected into a memory one.
  const HGDIOBJ old = SelectObject(dc, artwork);
  const struct {
    POINT place;
    COLORREF colour;
  } pixels[] = {
      {{5, 5}, RGB(0xEF, 0xEF, 0xEF)},      // surround
      {{30, 580}, RGB(0xFF, 0xFF, 0xFF)},   // sheet
      {{700, 300}, RGB(0xF7, 0xF4, 0xF0)},  // panel
      {{261, 200}, RGB(0xE8, 0xE6, 0xCC)},  // panel border
      {{500, 316}, RGB(0x40, 0x40, 0x40)},  // rule between the sections
  };
  // The sample points are given for 96 DPI and scaled like the picture: 700,300 is read at
  // 1400,600 at 192 DPI.
  for (const auto& [place, colour] : pixels)
    EXPECT_EQ(GetPixel(dc, Scaled(place.x), Scaled(place.y)), colour) << place.x << "," << place.y;
  // GetDIBits requires that the bitmap is not selected into a device context, so it is taken out
  // before the comparison below.
  SelectObject(dc, old);

  // Every pixel as the native build's painter painted it for this DPI.
  const char* painted = std::getenv("TAVELIN_ARTWORK_PIXELS");
  if (painted != nullptr) {
    std::ifstream file(painted, std::ios::binary);
    const std::vector<char> expected((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = bitmap.bmWidth;
    format.bmiHeader.biHeight = -bitmap.bmHeight;  // top row first, as painted
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<char> shown(expected.size());
    // Four bytes per pixel: 867 x 612 at 96 DPI makes 2122416. This also stops on an unreadable
    // file, which leaves `expected` empty, before GetDIBits writes a whole picture into the
    // buffer.
    ASSERT_EQ(shown.size(), std::size_t{4} * bitmap.bmWidth * bitmap.bmHeight);
    ASSERT_EQ(GetDIBits(dc, artwork, 0, static_cast<UINT>(bitmap.bmHeight), shown.data(), &format,
                        DIB_RGB_COLORS),
              bitmap.bmHeight);
    // Only the three colour bytes are compared, as the fourth byte of a 32-bit BI_RGB pixel
    // carries no colour.
    for (std::size_t i = 0; i < shown.size(); i += 4)
      ASSERT_TRUE(std::equal(&shown[i], &shown[i] + 3, &expected[i])) << "pixel " << i / 4;
  }
  DeleteDC(dc);
}

// One row of the table. Fields not listed keep their start-up text, and `name` becomes part of the
// test name, so it must be unique and made of letters and digits.
struct Calculation {
  const char* name;
  std::vector<std::pair<const char*, const wchar_t*>> fields;
  const char* button;
  const char* resultField;
  const wchar_t* result;
};

class Win32Calculation : public Win32Window, public testing::WithParamInterface<Calculation> {};

TEST_P(Win32Calculation, ClickingCalcWritesTheResult) {
  const Calculation& calculation = GetParam();
  // Type does not click anything, so the result can come only from the button below.
  for (const auto& [field, text] : calculation.fields) Type(Child(field), text);
  Click(Child(calculation.button));
  EXPECT_EQ(Text(calculation.resultField), calculation.result);
}

// The resonance rows agree with 1 / (2 pi sqrt(L C)): 208n and 16p give 87.243 MHz. The coil rows
// agree with D * D * N * N / length in uH: 0.05 * 0.05 * 100 * 100 / 0.1 = 250. "2n2" is read as
// 2.2n, a comma works as the decimal mark, and 1e6000 is taken as infinite.
INSTANTIATE_TEST_SUITE_P(
    Table, Win32Calculation,
    testing::Values(
        Calculation{"ResonanceAtStart", {}, "Button1", "Edit3", L"87.243 MHz"},
        Calculation{"Resonance2n2And4p7",
                    {{"Edit1", L"2n2"}, {"Edit2", L"4,7p"}},
                    "Button1",
                    "Edit3",
                    L"1565.164 MHz"},
        Calculation{"ResonanceInfiniteL", {{"Edit1", L"1e6000"}}, "Button1", "Edit3", L"0.000 MHz"},
        Calculation{"CoilAtStart", {}, "Button2", "Edit7", L"0.208 uH"},
        Calculation{"Coil50m100m100",
                    {{"Edit4", L"50m"}, {"Edit5", L"100m"}, {"Edit6", L"100"}},
                    "Button2",
                    "Edit7",
                    L"250.000 uH"},
        Calculation{"CoilNegativeLength", {{"Edit5", L"-12m"}}, "Button2", "Edit7", L"-0.208 uH"},
        Calculation{"CoilInfiniteTurns", {{"Edit6", L"1e6000"}}, "Button2", "Edit7", L"+Inf uH"}),
    [](const testing::TestParamInfo<Calculation>& row) { return std::string(row.param.name); });

TEST_F(Win32Window, RawResultWithSelectorOff) {
  // Changes the selection without a notification, so the new unit first shows when the button is
  // clicked. With [OFF] the result appears in the base unit with twelve decimals.
  SendMessageW(Child("ComboBox1"), CB_SETCURSEL, 0, 0);
  Click(Child("Button1"));
  EXPECT_EQ(Text("Edit3"), L"87242574.469437922100");
  SendMessageW(Child("ComboBox2"), CB_SETCURSEL, 0, 0);
  Click(Child("Button2"));
  EXPECT_EQ(Text("Edit7"), L"0.000000208333");
}

TEST_F(Win32Window, RejectedFieldsShowMessagesThenError) {
  // The number in the message is the position of the first bad character: an empty field fails at
  // 1, and "10 p" at 3, where the space stands.
  Type(Child("Edit1"), L"");
  Type(Child("Edit2"), L"10 p");
  closer.closeKey = VK_ESCAPE;
  // One click checks both fields and opens a box for each bad one. The call returns after both
  // have been closed.
  Click(Child("Button1"));
  expectedBoxes = 2;
  ASSERT_EQ(closer.boxes.size(), 2u);
  EXPECT_EQ(closer.boxes[0].text, L"Error, invalid input data [1] !");
  EXPECT_EQ(closer.boxes[1].text, L"Error, invalid input data [3] !");
  const BoxSeen& box = closer.boxes[0];
  EXPECT_EQ(box.title, ApplicationTitle());
  EXPECT_FALSE(box.icon);
  EXPECT_EQ(box.buttons, std::vector<std::wstring>{L"OK"});
  // Modal to the window, centred on the screen.
  EXPECT_EQ(box.owner, form->Handle());
  EXPECT_FALSE(box.ownerEnabled);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(form->Handle(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  // Halving integers can lose half a pixel on either side, hence the tolerance of 1.
  EXPECT_NEAR((box.frame.left + box.frame.right) / 2,
              (monitor.rcWork.left + monitor.rcWork.right) / 2, 1);
  EXPECT_NEAR((box.frame.top + box.frame.bottom) / 2,
              (monitor.rcWork.top + monitor.rcWork.bottom) / 2, 1);
  EXPECT_EQ(Text("Edit3"), L"Error");
  // The owner was disabled while the box was open and must accept input again.
  EXPECT_TRUE(IsWindowEnabled(form->Handle()));
}

TEST_F(Win32Window, NonAsciiCharactersAreRejectedWhereTheyStand) {
  // The 5 is accepted and the micro sign after it is the first bad character, so the position is
  // 2.
  Type(Child("Edit6"), L"5µ€\U0001F600x");
  Click(Child("Button2"));
  expectedBoxes = 1;
  ASSERT_EQ(closer.boxes.size(), 1u);
  EXPECT_EQ(closer.boxes[0].text, L"Error, invalid input data [2] !");
  EXPECT_EQ(Text("Edit7"), L"Error");
}

TEST_F(Win32Window, FloatingPointFailureShowsErrorBoxAndKeepsFields) {
  // A negative inductance puts a negative number under the square root. That raises a
  // floating-point error, not an input error, so the box has an icon and the result field keeps
  // its old text.
  Type(Child("Edit1"), L"-208n");
  Click(Child("Button1"));
  expectedBoxes = 1;
  ASSERT_EQ(closer.boxes.size(), 1u);
  EXPECT_EQ(Narrow(closer.boxes[0].text), "Ungültige Gleitkommaoperation.");
  EXPECT_TRUE(closer.boxes[0].icon);
  EXPECT_EQ(closer.boxes[0].title, ApplicationTitle());
  EXPECT_EQ(closer.boxes[0].buttons, std::vector<std::wstring>{L"OK"});
  EXPECT_EQ(closer.boxes[0].owner, form->Handle());
  EXPECT_EQ(Text("Edit3"), L"87.243 MHz");

  // The stored result is untouched and the next calculation starts clean.
  SendMessageW(Child("ComboBox1"), CB_SETCURSEL, 0, 0);
  SetFocus(EntryField(Child("ComboBox1")));
  // Down moves from [OFF] to GHz and rescales the stored result: 87.243 MHz is 0.087 GHz.
  Press(VK_DOWN);
  EXPECT_EQ(Text("Edit3"), L"0.087 GHz");
  Type(Child("Edit1"), L"208n");
  Click(Child("Button1"));
  EXPECT_EQ(Text("Edit3"), L"0.087 GHz");
}

TEST_F(Win32Window, OverflowInRescalingKeepsRawText) {
  // With D and length both 1m the coil is 1e4929 uH, or 1e4923 H, which still fits an 80-bit
  // float. In pH it would be 1e4935, beyond the limit of about 1.19e4932, so rescaling overflows
  // after the raw text has been written.
  Type(Child("Edit6"), L"1e2466");
  Type(Child("Edit4"), L"1m");
  Type(Child("Edit5"), L"1m");
  SendMessageW(Child("ComboBox2"), CB_SETCURSEL, 1, 0);
  Click(Child("Button2"));
  expectedBoxes = 1;
  ASSERT_EQ(closer.boxes.size(), 1u);
  EXPECT_EQ(Narrow(closer.boxes[0].text), "Gleitkommaüberlauf.");
  EXPECT_EQ(Text("Edit7"), L" 1.0E+4923");
}

TEST_F(Win32Window, PickingAUnitWithTheKeysRescalesWithoutCalculating) {
  SetFocus(EntryField(Child("ComboBox1")));
  // The rescaling starts from the stored, rounded result. A new calculation would show 87242.574
  // KHz instead of 87243.000.
  Press(VK_DOWN);  // KHz
  EXPECT_EQ(Text("Edit3"), L"87243.000 KHz");
  Press(VK_DOWN);  // Hz
  EXPECT_EQ(Text("Edit3"), L"87243000.000 Hz");
  SetFocus(EntryField(Child("ComboBox2")));
  Press(VK_UP);  // nH
  EXPECT_EQ(Text("Edit7"), L"208.333 nH");
  // Here too the stored value counts: 0.000000208333 H gives 208333.000 pH, while a new
  // calculation would end in .333.
  Press(VK_UP);  // pH
  EXPECT_EQ(Text("Edit7"), L"208333.000 pH");
  Press(VK_UP);  // [OFF] leaves the field alone
  EXPECT_EQ(Text("Edit7"), L"208333.000 pH");
}

TEST_F(Win32Window, PickingAUnitFromTheListWithTheMouse) {
  HWND selector = Child("ComboBox2");
  SendMessageW(selector, CB_SHOWDROPDOWN, TRUE, 0);
  Pump();
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  GetComboBoxInfo(selector, &info);
  ASSERT_TRUE(IsWindowVisible(info.hwndList));
  RECT nanoHenry;
  // Item 2 is nH, after [OFF] and pH. The rectangle is in the list's client coordinates, which the
  // mouse messages use as well.
  SendMessageW(info.hwndList, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&nanoHenry));
  const POINT middle = {(nanoHenry.left + nanoHenry.right) / 2,
                        (nanoHenry.top + nanoHenry.bottom) / 2};
  // A real pointer moves over the entry before the button goes down.
  SendMessageW(info.hwndList, WM_MOUSEMOVE, 0, MAKELPARAM(middle.x, middle.y));
  Click(info.hwndList, middle);
  EXPECT_FALSE(IsWindowVisible(info.hwndList));
  EXPECT_EQ(Text("ComboBox2"), L"nH");
  EXPECT_EQ(Text("Edit7"), L"208.333 nH");
}

TEST_F(Win32Window, TypingIntoASelectorSelectsTheMatchingEntry) {
  HWND entry = EntryField(Child("ComboBox1"));
  SetFocus(entry);
  // Selects the start text "Mhz" so that the first typed character replaces it.
  SendMessageW(entry, EM_SETSEL, 0, -1);
  TypeKeys(L"ghz");
  // The match ignores case, and the field keeps the text as typed instead of taking the entry's
  // spelling.
  EXPECT_EQ(SendMessageW(Child("ComboBox1"), CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(Text("ComboBox1"), L"ghz");
  EXPECT_EQ(Text("Edit3"), L"0.087 GHz");

  TypeKeys(L"x");  // "ghzx" matches nothing: the field stays
  EXPECT_EQ(SendMessageW(Child("ComboBox1"), CB_GETCURSEL, 0, 0), -1);
  EXPECT_EQ(Text("ComboBox1"), L"ghzx");
  EXPECT_EQ(Text("Edit3"), L"0.087 GHz");
  // With no entry selected the result is written raw, just as with [OFF].
  Click(Child("Button1"));
  EXPECT_EQ(Text("Edit3"), L"87242574.469437922100");
  // The typed texts were not added to the list.
  EXPECT_EQ(SendMessageW(Child("ComboBox1"), CB_GETCOUNT, 0, 0), 5);
}

TEST_F(Win32Window, SettingTheSelectionFromTheProgramComputesNothing) {
  // CB_SETCURSEL sends the form no CBN_SELCHANGE, unlike a choice made by the user, so nothing is
  // rescaled.
  SendMessageW(Child("ComboBox1"), CB_SETCURSEL, 1, 0);
  SendMessageW(Child("ComboBox2"), CB_SETCURSEL, 2, 0);
  Pump();
  EXPECT_EQ(Text("Edit3"), L"87.243 MHz");
  EXPECT_EQ(Text("Edit7"), L"0.208 uH");
}

TEST_F(Win32Window, TabOrderSelectsWholeTexts) {
  // Edit1 has the focus at the start, so the round begins at Edit2 and wraps back to Edit1 at the
  // end.
  const char* order[] = {"Edit2", "Edit3",   "Button1",   "ComboBox1", "Edit4", "Edit5",
                         "Edit6", "Button2", "ComboBox2", "Edit7",     "Edit1"};
  for (const char* expected : order) {
    SCOPED_TRACE(expected);
    Press(VK_TAB);
    HWND focus = Focused();
    // For a selector the focus is on its inner entry field, whose parent is the named control.
    EXPECT_TRUE(focus == Child(expected) || GetParent(focus) == Child(expected));
    if (std::string(expected).starts_with("Edit")) {
      DWORD start = 1, end = 0;
      SendMessageW(focus, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
      EXPECT_EQ(start, 0u);
      // The end must equal the text length, so a partial selection fails.
      EXPECT_EQ(end, static_cast<DWORD>(TextOf(focus).size()));
    }
  }
  Press(VK_TAB, true);  // Shift+Tab goes back
  EXPECT_EQ(Focused(), Child("Edit7"));
}

TEST_F(Win32Window, ClickingIntoAFieldDoesNotSelect) {
  Click(Child("Edit5"), {5, 10});
  EXPECT_EQ(Focused(), Child("Edit5"));
  DWORD start = 0, end = 0;
  SendMessageW(Child("Edit5"), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  // Equal ends mean a bare caret; the click must not select the whole text as Tab does.
  EXPECT_EQ(start, end);
}

TEST_F(Win32Window, EnterOnAFocusedButtonPressesIt) {
  // L times C is a million times that of the row with 2n2 and 4,7p, so the frequency is a thousand
  // times lower: 1.565 MHz instead of 1565.164.
  Type(Child("Edit1"), L"4,7u");
  Type(Child("Edit2"), L"2,2n");
  SetFocus(Child("Button1"));
  Press(VK_RETURN);
  EXPECT_EQ(Text("Edit3"), L"1.565 MHz");
}

TEST_F(Win32Window, EnterAndEscapeInFieldsComputeNothing) {
  // Had Enter started a calculation, 1n with 16p would show about 1258 MHz, and the 6 turns below
  // 0.300 uH. The start-up results must remain instead.
  Type(Child("Edit1"), L"1n");
  Press(VK_RETURN);
  Press(VK_ESCAPE);
  SetFocus(EntryField(Child("ComboBox1")));
  Press(VK_RETURN);
  Type(Child("Edit6"), L"6");
  Press(VK_RETURN);
  EXPECT_EQ(Text("Edit3"), L"87.243 MHz");
  EXPECT_EQ(Text("Edit7"), L"0.208 uH");
  EXPECT_EQ(Text("Edit1"), L"1n");
  // Escape must not have closed the window.
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
}

}  // namespace
