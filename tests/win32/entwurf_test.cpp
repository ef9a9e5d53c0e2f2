// SPDX-License-Identifier: GPL-3.0-or-later
// The Win32 Entwurf window as a user meets it, in process under wine: the
// design cases typed into its fields read what tavelin-calc writes; the CSV
// file holds tavelin-calc's bytes; the chart's points sit at the
// geometry's pixels and its cursor says tavelin-calc's text; Tab follows
// the form; the calculator's system menu and Ctrl+E open it with the
// calculator's texts; at any DPI its controls stay apart.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/quantity.h"
#include "tests/design/design_cases.h"
#include "tests/win32/window_driver.h"
#include "ui/design/DesignChart.h"
#include "ui/design/DesignForm.h"
#include "ui/design/DesignView.h"
#include "ui/win32/Utf8.h"
#include "ui/win32/entwurf/Entwurf.h"
#include "ui/win32/entwurf/EntwurfChart.h"

using namespace tavelin;
using namespace tavelin::design;

namespace {

HINSTANCE Instance() { return GetModuleHandleW(nullptr); }

// The messages as the program's loop gives them: keys to the dialog manager.
void PumpAsTheProgram() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (TEntwurf::TakeKeyboardMessage(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

std::unique_ptr<TEntwurf> Open(std::string_view link) {
  auto window = std::make_unique<TEntwurf>(Instance(), link);
  ShowWindow(window->Handle(), SW_SHOWNORMAL);
  SetForegroundWindow(window->Handle());
  Pump();
  return window;
}

std::string Shown(const TEntwurf& window, const std::string& name) {
  return Utf8FromWide(TextOf(window.Child(name)));
}

std::string Cell(HWND list, int row, int column) {
  wchar_t text[256] = {};
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = text;
  item.cchTextMax = 256;
  SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
  return Utf8FromWide(text);
}

// Picks an entry of a drop-down list as a user does, which tells the window.
void Pick(HWND list, int index) {
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
  Pump();
}

// Chooses and types the link's design into an empty window.
void TypeDesign(TEntwurf& window, const DesignState& state) {
  Click(window.Child("question-" + std::string(state.form->command)));
  if (UsesModel(*state.form))
    for (const ModelChoice& choice : ModelChoices())
      if (choice.model == state.model) Click(window.Child("model-" + std::string(choice.name)));
  if (UsesMounting(*state.form))
    Click(window.Child("mount-" + std::string(ChoiceOf(state.mounting).name)));
  const QuestionForm& form = FormOf(state);
  for (int i = 0; i < form.knownCount; ++i)
    Type(window.Child("known-" + std::string(FieldOf(form.knowns[i]).name)),
         WideFromUtf8(state.Text(form.knowns[i])));
  HWND series = window.Child("series");
  Pick(series, state.series ? static_cast<int>(SendMessageW(
                                  series, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>(WideFromUtf8(state.series->name).c_str())))
                            : 0);
  HWND unit = window.Child("unit");
  Pick(unit, state.unit.empty() ? 0
                                : static_cast<int>(SendMessageW(
                                      unit, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>(WideFromUtf8(state.unit).c_str()))));
}

RECT PlaceOf(HWND control) {
  RECT place;
  GetWindowRect(control, &place);
  return place;
}

TEST(Win32Entwurf, TypedDesignsShowWhatTavelinCalcWrites) {
  for (const char* link : DesignCases) {
    SCOPED_TRACE(link);
    const DesignState state = ReadDesignLink(link).state;
    auto window = Open("");
    TypeDesign(*window, state);
    EXPECT_EQ(window->Link(), link);
    const std::vector<std::string> text = Fields(Calc(link).output);
    EXPECT_EQ(Shown(*window, "rescaled"), text[0]);
    EXPECT_EQ(Shown(*window, "raw"), Fields(Calc(link, {"--raw"}).output)[0]);
    const std::string json = Calc(link, {"--format=json"}).output;
    EXPECT_EQ(Shown(*window, "lossless"), JsonMember(json, std::string(SymbolOf(state.form->unknown))));
    const QuestionForm& form = FormOf(state);
    for (int i = 0; i < form.reportCount; ++i) {
      const Extended value = ReadQuantity(JsonMember(json, std::string(SymbolOf(form.reports[i]))),
                                          [](const std::string&) {});
      EXPECT_EQ(Shown(*window, "report-" + std::to_string(i)), Rescaled(form.reports[i], value));
    }
    const std::vector<std::string> words = Words(text);
    for (std::size_t i = 0; i < words.size(); ++i)
      EXPECT_EQ(Shown(*window, "report-" + std::to_string(form.reportCount + i)),
                CaptionOfWord(words[i]));
    HWND neighbours = window->Child("neighbours");
    ASSERT_EQ(IsWindowVisible(neighbours) != FALSE, state.series != nullptr && TakesSeries(form));
    if (IsWindowVisible(neighbours))
      for (int row = 0; row < 2; ++row) {
        const std::string value = Cell(neighbours, row, 1), gives = Cell(neighbours, row, 2);
        EXPECT_EQ((row ? "above=" : "below=") + (gives.empty() ? value : value + " (" + gives + ")"),
                  text[1 + row]);
      }
  }
}

TEST(Win32Entwurf, RejectedKnownsStayBesideTheirFields) {
  BoxCloser closer;
  auto window = Open("q=f&C=1n");
  Type(window->Child("known-L"), L"4x7u");
  EXPECT_EQ(Shown(*window, "rejection-L"), "Error, invalid input data [2] !");
  EXPECT_TRUE(IsWindowVisible(window->Child("rejection-L")));
  EXPECT_FALSE(IsWindowVisible(window->Child("rescaled")));
  Type(window->Child("known-L"), L"4u7");
  EXPECT_FALSE(IsWindowVisible(window->Child("rejection-L")));
  EXPECT_EQ(Shown(*window, "rescaled"), Fields(Calc("q=f&L=4u7&C=1n").output)[0]);
  EXPECT_TRUE(closer.boxes.empty());
}

TEST(Win32Entwurf, SavedCsvHoldsTavelinCalcsBytes) {
  wchar_t folder[MAX_PATH];
  GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + L"tavelin-entwurf-test.csv";
  for (const char* link : {"q=C&f=1M..10M@E6&L=10u&series=E12",
                           "q=N&D=20m&l=20m&L=1,269u&d=1,8m&model=rosa&series=E12"}) {
    SCOPED_TRACE(link);
    auto window = Open(link);
    EXPECT_TRUE(IsWindowEnabled(window->Child("save-csv")));
    ASSERT_TRUE(window->SaveCsv(path));
    std::ifstream file(std::filesystem::path(path), std::ios::binary);
    const std::string saved{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(saved, Calc(link, {"--format=csv"}).output);
  }
  DeleteFileW(path.c_str());
  auto window = Open("q=C&f=1M..10M@E6&L=10u");
  EXPECT_FALSE(window->SaveCsv(std::wstring(folder) + L"missing\\folder\\design.csv"));
  EXPECT_EQ(Shown(*window, "status").rfind("CSV nicht gespeichert: ", 0), 0u);
}

TEST(Win32Entwurf, ChartPointsSitAtTheGeometrysPixels) {
  const char* link = "q=C&f=7,1M&L=10u&series=E12";
  auto window = Open(link);
  const EntwurfChart& chart = window->Chart();
  const SIZE size = chart.LogicalSize();
  const std::optional<Chart> expected = DesignChart(ReadDesignLink(link).state, size.cx, size.cy);
  ASSERT_TRUE(expected && window->ChartShown());
  ASSERT_EQ(window->ChartShown()->standard.size(), expected->standard.size());
  UpdateWindow(chart.Handle());
  HDC dc = GetDC(chart.Handle());
  const double scale = GetDpiForWindow(chart.Handle()) / 96.0;
  const COLORREF accent = GetSysColor(COLOR_HIGHLIGHT);
  for (std::size_t i = 0; i < expected->standard.size(); ++i) {
    const ChartPoint& point = expected->standard[i];
    SCOPED_TRACE(point.at);
    EXPECT_EQ(window->ChartShown()->standard[i].x, point.x);
    EXPECT_EQ(window->ChartShown()->standard[i].y, point.y);
    // The ring around the point, in the accent colour, near its right end.
    bool ring = false;
    const int x = static_cast<int>((point.x + 4) * scale), y = static_cast<int>(point.y * scale);
    for (int dx = -2; dx <= 2 && !ring; ++dx)
      for (int dy = -2; dy <= 2 && !ring; ++dy) ring = GetPixel(dc, x + dx, y + dy) == accent;
    EXPECT_TRUE(ring);
  }
  ReleaseDC(chart.Handle(), dc);
  // The arrow keys step the cursor; its text is tavelin-calc's. The
  // pointer is kept off the chart, whose cursor it would move.
  SetCursorPos(0, 0);
  SetFocus(chart.Handle());
  Press(VK_HOME);
  Press(VK_RIGHT);
  const ChartPoint& second = expected->standard[1];
  EXPECT_EQ(Shown(*window, "chart-cursor"),
            "C = " + second.at + ": f = " + Fields(Calc("q=f&L=10u&C=" + second.at).output)[0]);
  Press(VK_END);
  EXPECT_EQ(window->Cursor(), expected->standard.size() - 1);
  // The chart's values as a list a screen reader reads.
  HWND values = window->Child("chart-values");
  EXPECT_EQ(SendMessageW(values, LVM_GETITEMCOUNT, 0, 0), static_cast<LRESULT>(expected->standard.size()));
  EXPECT_EQ(Cell(values, 1, 1), second.gives);
}

TEST(Win32Entwurf, TabFollowsTheFormAndListsAreNamedByTheirLabels) {
  auto window = Open("q=l&D=10m&N=10&L=1u&series=E12");
  SetFocus(window->Child("question-l"));
  const char* order[] = {"known-D", "known-N", "known-L", "model-simple", "series", "unit"};
  for (const char* name : order) {
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
    PumpAsTheProgram();
    EXPECT_EQ(GetFocus(), window->Child(name)) << name;
  }
  // Enter and Escape in a field leave the design and the clipboard alone.
  const std::string link = window->Link();
  ASSERT_TRUE(OpenClipboard(window->Handle()));
  EmptyClipboard();
  CloseClipboard();
  SetFocus(window->Child("known-N"));
  for (const WPARAM key : {VK_RETURN, VK_ESCAPE}) {
    PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
    PumpAsTheProgram();
  }
  EXPECT_TRUE(IsWindow(window->Handle()));
  EXPECT_EQ(window->Link(), link);
  EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
  // A screen reader names an edit, a selector and a list after the label
  // just before it.
  for (const char* name : {"known-D", "known-N", "known-L", "series", "unit", "rescaled", "raw",
                           "lossless", "neighbours", "chart-values"}) {
    HWND label = GetWindow(window->Child(name), GW_HWNDPREV);
    wchar_t kind[32] = {};
    GetClassNameW(label, kind, 32);
    EXPECT_EQ(_wcsicmp(kind, WC_STATICW), 0) << name;
    EXPECT_FALSE(TextOf(label).empty()) << name;
  }
}

TEST(Win32Entwurf, ControlsStayApartAtAnyDpi) {
  for (const char* link : {"q=Q&D=20m&l=20m&N=10&d=1,8m&f=10M&er=2,25",
                           "q=N&D=10m&l=12m&L=1u&model=nagaoka&series=E12", "q=f&L=4x7u"}) {
    SCOPED_TRACE(link);
    auto window = Open(link);
    std::vector<HWND> shown;
    for (HWND child = GetWindow(window->Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      const auto style = GetWindowLongPtrW(child, GWL_STYLE);
      if (IsWindowVisible(child) && (style & BS_TYPEMASK) != BS_GROUPBOX) shown.push_back(child);
    }
    RECT client;
    GetClientRect(window->Handle(), &client);
    MapWindowPoints(window->Handle(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    for (std::size_t i = 0; i < shown.size(); ++i) {
      RECT a = PlaceOf(shown[i]), within;
      EXPECT_TRUE(IntersectRect(&within, &a, &client) && EqualRect(&within, &a))
          << Utf8FromWide(TextOf(shown[i]));
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        RECT b = PlaceOf(shown[j]), overlap;
        EXPECT_FALSE(IntersectRect(&overlap, &a, &b))
            << Utf8FromWide(TextOf(shown[i])) << " and " << Utf8FromWide(TextOf(shown[j]));
      }
    }
  }
}

TEST(Win32Entwurf, TheCalculatorsSystemMenuAndCtrlEOpenItWithItsTexts) {
  auto form = OpenWindow();
  std::vector<std::string> links;
  form->onEntwurf = [&](const std::string& link) { links.push_back(link); };
  wchar_t entry[64] = {};
  GetMenuStringW(GetSystemMenu(form->Handle(), FALSE), 0x0E10, entry, 64, MF_BYCOMMAND);
  EXPECT_EQ(std::wstring(entry), L"&Entwurf\u2026\tStrg+E");
  Type(form->Child("Edit1"), L"4u7");
  SendMessageW(form->Handle(), WM_SYSCOMMAND, 0x0E10, 0);
  BYTE keys[256];
  GetKeyboardState(keys);
  keys[VK_CONTROL] = 0x80;
  SetKeyboardState(keys);
  SetFocus(form->Child("Edit2"));
  SendMessageW(GetFocus(), WM_KEYDOWN, 'E', 1);
  keys[VK_CONTROL] = 0;
  SetKeyboardState(keys);
  const std::string expected = CalculatorLink(
      "4u7", Utf8FromWide(TextOf(form->Child("Edit2"))), Utf8FromWide(TextOf(form->Child("Edit4"))),
      Utf8FromWide(TextOf(form->Child("Edit5"))), Utf8FromWide(TextOf(form->Child("Edit6"))));
  EXPECT_EQ(links, (std::vector<std::string>{expected, expected}));
  auto window = Open(expected);
  EXPECT_EQ(Shown(*window, "rescaled"),
            Fields(Calc("q=f&L=4u7&C=" + Utf8FromWide(TextOf(form->Child("Edit2")))).output)[0]);
}

}  // namespace
