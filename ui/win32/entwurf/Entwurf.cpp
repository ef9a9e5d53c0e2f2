// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/win32/entwurf/Entwurf.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>

#include "ui/design/DesignChart.h"
#include "ui/design/DesignForm.h"
#include "ui/design/DesignSweep.h"
#include "ui/design/DesignView.h"
#include "ui/win32/Annotation.h"
#include "ui/win32/Resources.h"
#include "ui/win32/entwurf/EntwurfChart.h"
#include "ui/win32/Utf8.h"
#include "ui/win32/WideText.h"

using namespace tavelin;
using namespace tavelin::design;

namespace {

constexpr wchar_t ClassName[] = L"TEntwurf";
constexpr int FirstId = 100;
constexpr int ChartId = 99;

std::vector<TEntwurf*> openWindows;

// Lengths in device-independent pixels.
constexpr int Margin = 8, Row = 26, Gap = 4, FormWidth = 310, CaptionWidth = 190;

std::wstring WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Sets a text only where it differs: each change repaints the control.
void Show(HWND control, const std::string& utf8) {
  const std::wstring text = WideFromUtf8(utf8);
  if (WindowText(control) != text) SetWindowTextW(control, text.c_str());
}

void AddColumns(HWND list, const std::vector<std::string>& names) {
  while (SendMessageW(list, LVM_DELETECOLUMN, 0, 0)) {
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    std::wstring name = WideFromUtf8(names[i]);
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.cx = 120;
    column.pszText = name.data();
    SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
}

void SetCell(HWND list, int row, int column, const std::string& utf8) {
  std::wstring text = WideFromUtf8(utf8);
  LVITEMW item{};
  item.iSubItem = column;
  item.pszText = text.data();
  SendMessageW(list, LVM_SETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

// The rows of a list, each cell set, the columns as wide as their texts.
void SetRows(HWND list, const std::vector<std::vector<std::string>>& rows) {
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(row);
    std::wstring first = rows[row].empty() ? std::wstring() : WideFromUtf8(rows[row][0]);
    item.pszText = first.data();
    SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
    for (std::size_t column = 1; column < rows[row].size(); ++column)
      SetCell(list, static_cast<int>(row), static_cast<int>(column), rows[row][column]);
  }
  const int columns = static_cast<int>(SendMessageW(
      reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0)), HDM_GETITEMCOUNT, 0, 0));
  // Each column as wide as its widest text or its header.
  for (int column = 0; column < columns; ++column) {
    SendMessageW(list, LVM_SETCOLUMNWIDTH, column, LVSCW_AUTOSIZE);
    const LRESULT cells = SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0);
    SendMessageW(list, LVM_SETCOLUMNWIDTH, column, LVSCW_AUTOSIZE_USEHEADER);
    const LRESULT header = SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0);
    const int padding = MulDiv(12, static_cast<int>(GetDpiForWindow(list)), 96);
    SendMessageW(list, LVM_SETCOLUMNWIDTH, column, std::max(cells, header) + padding);
  }
  // The last column to the list's right edge.
  if (columns > 0) SendMessageW(list, LVM_SETCOLUMNWIDTH, columns - 1, LVSCW_AUTOSIZE_USEHEADER);
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
}

void CopyToClipboard(HWND owner, const std::wstring& text) {
  if (!OpenClipboard(owner)) return;
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
    std::copy_n(text.c_str(), text.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
    GlobalUnlock(memory);
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
  }
  CloseClipboard();
}

// The common save dialog, from comdlg32 loaded when asked, so that the
// program imports only the libraries every Windows has at start.
std::wstring AskForPath(HWND owner, const std::wstring& suggested) {
  HMODULE dialogs = LoadLibraryW(L"comdlg32.dll");
  if (dialogs == nullptr) return {};
  using Ask = BOOL(WINAPI*)(LPOPENFILENAMEW);
  const auto ask = reinterpret_cast<Ask>(reinterpret_cast<void*>(GetProcAddress(dialogs, "GetSaveFileNameW")));
  std::wstring path = suggested;
  path.resize(MAX_PATH * 4, L'\0');
  OPENFILENAMEW choice{};
  choice.lStructSize = sizeof choice;
  choice.hwndOwner = owner;
  choice.lpstrFilter = L"CSV (*.csv)\0*.csv\0";
  choice.lpstrFile = path.data();
  choice.nMaxFile = static_cast<DWORD>(path.size());
  choice.lpstrTitle = L"CSV speichern";
  choice.lpstrDefExt = L"csv";
  choice.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
  const bool chosen = ask != nullptr && ask(&choice);
  FreeLibrary(dialogs);
  if (!chosen) return {};
  path.resize(path.find(L'\0'));
  return path;
}

// Writes `bytes` beside `path`, then puts the file in its place, so that
// a failed write leaves what was there.
bool WriteWhole(const std::wstring& path, const std::string& bytes, std::wstring& why) {
  const std::wstring partial = path + L".part";
  HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  const bool whole = file != INVALID_HANDLE_VALUE &&
                     WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                     written == bytes.size() && FlushFileBuffers(file);
  const DWORD error = GetLastError();
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  if (whole && MoveFileExW(partial.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) return true;
  const DWORD failure = whole ? GetLastError() : error;
  DeleteFileW(partial.c_str());
  wchar_t* message = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, failure, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  why = message != nullptr ? message : L"Fehler " + std::to_wstring(failure);
  LocalFree(message);
  while (!why.empty() && (why.back() == L'\n' || why.back() == L'\r')) why.pop_back();
  return false;
}

void RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  if (GetClassInfoExW(instance, ClassName, &windowClass)) return;
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.lpfnWndProc = DefWindowProcW;  // replaced per window at creation
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(TAVELIN_PROGRAM_ICON));
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = ClassName;
  RegisterClassExW(&windowClass);
}

}  // namespace

TEntwurf::TEntwurf(HINSTANCE instance, std::string_view link) : instance_(instance) {
  const INITCOMMONCONTROLSEX lists = {sizeof lists, ICC_LISTVIEW_CLASSES | ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&lists);
  RegisterWindowClass(instance);
  const UINT dpi = GetDpiForSystem();
  window_ = CreateWindowExW(0, ClassName, L"Tavelin Entwurf", WS_OVERLAPPEDWINDOW,
                            CW_USEDEFAULT, CW_USEDEFAULT, MulDiv(1040, dpi, 96), MulDiv(760, dpi, 96),
                            nullptr, nullptr, instance, nullptr);
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WindowProcedure));
  CreateFonts(GetDpiForWindow(window_));
  CreateControls();
  chart_->OnKey([this](CursorMove move) { CursorMoved(move); });
  chart_->OnPointer([this](double x) { CursorPointedAt(x); });
  EntwurfPresenter::Open(link);
  openWindows.push_back(this);
}

TEntwurf::~TEntwurf() {
  std::erase(openWindows, this);
  if (IsWindow(window_)) DestroyWindow(window_);
  DeleteObject(font_);
}

TEntwurf* TEntwurf::Open(HINSTANCE instance, std::string_view link, int showState) {
  auto* entwurf = new TEntwurf(instance, link);
  entwurf->ownsItself_ = true;
  ShowWindow(entwurf->window_, showState);
  return entwurf;
}

bool TEntwurf::TakeKeyboardMessage(MSG& message) {
  for (TEntwurf* entwurf : openWindows)
    if (message.hwnd == entwurf->window_ || IsChild(entwurf->window_, message.hwnd))
      return IsDialogMessageW(entwurf->window_, &message);
  return false;
}

void TEntwurf::CreateFonts(UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi);
  font_ = CreateFontIndirectW(&metrics.lfMessageFont);
}

HWND TEntwurf::Make(const wchar_t* windowClass, std::wstring_view text, DWORD style, std::string name,
                    DWORD extendedStyle) {
  HWND control = CreateWindowExW(extendedStyle, windowClass, std::wstring(text).c_str(),
                                 WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, window_,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(FirstId + named_.size())),
                                 instance_, nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  named_.emplace_back(std::move(name), control);
  return control;
}

// In tab order. A screen reader names an edit, a selector or a list after
// the label just before it; a button by its text.
void TEntwurf::CreateControls() {
  const DWORD label = WS_VISIBLE | SS_LEFT | SS_NOPREFIX;
  const DWORD tabStop = WS_VISIBLE | WS_TABSTOP;
  questionBox_ = Make(WC_BUTTONW, L"Gesucht", WS_VISIBLE | BS_GROUPBOX, "questions");
  for (const QuestionForm* form : DesignQuestions())
    questions_.push_back(Make(WC_BUTTONW, WideFromUtf8(QuestionCaption(*form)),
                              WS_VISIBLE | BS_AUTORADIOBUTTON | (questions_.empty() ? WS_GROUP | WS_TABSTOP : 0),
                              "question-" + std::string(form->command)));
  knownBox_ = Make(WC_BUTTONW, L"Bekannt", WS_VISIBLE | BS_GROUPBOX, "knowns");
  for (const DesignField& field : DesignFields()) {
    KnownRow row{};
    row.quantity = field.quantity;
    row.caption = Make(WC_STATICW, WideFromUtf8(FieldLabel(field.quantity)), label | WS_GROUP,
                       "caption-" + std::string(field.name));
    row.field = Make(WC_EDITW, L"", tabStop | ES_AUTOHSCROLL, "known-" + std::string(field.name),
                     WS_EX_CLIENTEDGE);
    if (field.quantity == Quantity::Permittivity) SendMessageW(row.field, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(L"1"));
    row.unit = Make(WC_STATICW, WideFromUtf8(field.unit), label, "unit-" + std::string(field.name));
    row.rejection = Make(WC_STATICW, L"", label, "rejection-" + std::string(field.name));
    knowns_.push_back(row);
  }
  modelBox_ = Make(WC_BUTTONW, L"Spulenmodell", WS_VISIBLE | BS_GROUPBOX | WS_GROUP, "model");
  for (const ModelChoice& choice : ModelChoices())
    models_.push_back(Make(WC_BUTTONW, WideFromUtf8(choice.caption),
                           WS_VISIBLE | BS_AUTORADIOBUTTON | (models_.empty() ? WS_GROUP | WS_TABSTOP : 0),
                           "model-" + std::string(choice.name)));
  mountingBox_ = Make(WC_BUTTONW, L"Aufbau", WS_VISIBLE | BS_GROUPBOX | WS_GROUP, "mount");
  for (const MountingChoice& choice : MountingChoices())
    mountings_.push_back(Make(WC_BUTTONW, WideFromUtf8(choice.caption),
                              WS_VISIBLE | BS_AUTORADIOBUTTON |
                                  (mountings_.empty() ? WS_GROUP | WS_TABSTOP : 0),
                              "mount-" + std::string(choice.name)));
  seriesCaption_ = Make(WC_STATICW, L"Normreihe", label | WS_GROUP, "series-caption");
  series_ = Make(WC_COMBOBOXW, L"", tabStop | CBS_DROPDOWNLIST | WS_VSCROLL, "series");
  SendMessageW(series_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"keine"));
  for (const Series& series : AllSeries())
    SendMessageW(series_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromUtf8(series.name).c_str()));
  unitCaption_ = Make(WC_STATICW, L"Einheit", label | WS_GROUP, "unit-caption");
  unit_ = Make(WC_COMBOBOXW, L"", tabStop | CBS_DROPDOWNLIST | WS_VSCROLL, "unit");

  status_ = Make(WC_STATICW, L"", label | WS_GROUP, "status");
  const std::array<std::pair<const char*, const wchar_t*>, 5> valueNames = {{
      {"rescaled", L"Gerundet"},
      {"raw", L"Roh (12 Nachkommastellen)"},
      {"lossless", L"Verlustfrei"},
      {"impedance", L"Kennwiderstand Z0"},
      {"reactance", L"Blindwiderstand X"},
  }};
  for (std::size_t i = 0; i < values_.size(); ++i) {
    ValueRow& row = values_[i];
    row.caption = Make(WC_STATICW, valueNames[i].second, label, std::string(valueNames[i].first) + "-caption");
    row.value = Make(WC_EDITW, L"", tabStop | ES_AUTOHSCROLL | ES_READONLY, valueNames[i].first,
                     WS_EX_CLIENTEDGE);
    if (i < 3) {
      row.copy = Make(WC_BUTTONW, L"Kopieren", tabStop | BS_PUSHBUTTON,
                      "copy-" + std::string(valueNames[i].first));
      AnnotateWhenAsked(row.copy, FromWide(valueNames[i].second) + u" kopieren", u"");
    }
  }
  for (std::size_t i = 0; i < reports_.size(); ++i) {
    reports_[i].caption = Make(WC_STATICW, L"", label, "report-caption-" + std::to_string(i));
    reports_[i].value = Make(WC_EDITW, L"", tabStop | ES_AUTOHSCROLL | ES_READONLY,
                             "report-" + std::to_string(i), WS_EX_CLIENTEDGE);
  }
  const DWORD list = tabStop | LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | LVS_SHOWSELALWAYS;
  neighboursCaption_ = Make(WC_STATICW, L"Normwerte", label, "neighbours-caption");
  neighbours_ = Make(WC_LISTVIEWW, L"", list, "neighbours", WS_EX_CLIENTEDGE);
  AddColumns(neighbours_, {"", "Wert", "ergibt", "Abweichung", "Toleranz"});
  chart_ = std::make_unique<EntwurfChart>(window_, ChartId, instance_);
  SendMessageW(chart_->Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  named_.emplace_back("chart", chart_->Handle());
  AnnotateWhenAsked(chart_->Handle(), u"Diagramm",
                    u"Die Pfeiltasten bewegen den Zeiger; die Werte stehen in der Liste darunter.");
  chartCursor_ = Make(WC_STATICW, L"", label, "chart-cursor");
  chartValuesCaption_ = Make(WC_STATICW, L"Werte des Diagramms", label, "chart-values-caption");
  chartValues_ = Make(WC_LISTVIEWW, L"", list, "chart-values", WS_EX_CLIENTEDGE);
  sweepCaption_ = Make(WC_STATICW, L"Tabelle", label, "sweep-caption");
  sweep_ = Make(WC_LISTVIEWW, L"", list, "sweep-table", WS_EX_CLIENTEDGE);
  notes_ = Make(WC_STATICW, L"", label, "notes");
  copyLink_ = Make(WC_BUTTONW, L"Link kopieren", tabStop | BS_PUSHBUTTON, "copy-link");
  saveCsv_ = Make(WC_BUTTONW, L"CSV speichern\u2026", tabStop | BS_PUSHBUTTON, "save-csv");
  // The group boxes under the controls they frame, which paint themselves;
  // they take no focus, so Tab does not mind where they stand.
  for (HWND box : {questionBox_, knownBox_, modelBox_, mountingBox_})
    SetWindowPos(box, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  for (HWND lists : {neighbours_, chartValues_, sweep_})
    SendMessageW(lists, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
                 LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
}

HWND TEntwurf::Child(std::string_view name) const {
  for (const auto& [controlName, control] : named_)
    if (controlName == name) return control;
  return nullptr;
}

void TEntwurf::SetText(std::string_view control, const std::string& text) {
  if (HWND found = Child(control)) Show(found, text);
}

void TEntwurf::SetShown(std::string_view control, bool shown) {
  if (shown)
    hidden_.erase(std::string(control));
  else
    hidden_.insert(std::string(control));
}

void TEntwurf::SetChecked(std::string_view control, bool checked) {
  if (HWND found = Child(control))
    SendMessageW(found, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void TEntwurf::SetEnabled(std::string_view control, bool enabled) {
  if (HWND found = Child(control)) EnableWindow(found, enabled);
}

// A control is named by the label before it, or by its annotation.
void TEntwurf::SetAccessibleName(std::string_view, const std::string&) {}
void TEntwurf::SetDescription(std::string_view, const std::string&) {}

void TEntwurf::SetEntries(std::string_view selector, const std::vector<std::string>& entries,
                          int selected) {
  HWND list = Child(selector);
  if (list == nullptr) return;
  bool same = SendMessageW(list, CB_GETCOUNT, 0, 0) == static_cast<LRESULT>(entries.size());
  for (std::size_t i = 0; same && i < entries.size(); ++i) {
    std::wstring text(static_cast<std::size_t>(SendMessageW(list, CB_GETLBTEXTLEN, i, 0)) + 1, L'\0');
    SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
    text.resize(text.size() - 1);
    same = text == WideFromUtf8(entries[i]);
  }
  if (!same) {
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    for (const std::string& entry : entries)
      SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideFromUtf8(entry).c_str()));
  }
  SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

// A list's row heads stand in its first column, whose header is empty.
void TEntwurf::SetTable(std::string_view name, const std::vector<std::string>& columns,
                        const std::vector<std::vector<std::string>>& rows, bool rowHeads) {
  HWND list = Child(name);
  if (list == nullptr) return;
  std::vector<std::string> headers;
  if (rowHeads) headers.emplace_back();
  headers.insert(headers.end(), columns.begin(), columns.end());
  AddColumns(list, headers);
  SetRows(list, rows);
}

// The fields in the question's order, also for Tab, which follows the order
// of the windows.
void TEntwurf::ArrangeKnowns(const std::vector<Quantity>& shown) {
  knownOrder_ = shown;
  HWND after = questions_.back();
  for (const Quantity quantity : shown)
    for (const KnownRow& row : knowns_)
      if (row.quantity == quantity)
        for (HWND control : {row.caption, row.field, row.unit, row.rejection}) {
          SetWindowPos(control, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
          after = control;
        }
}

// At the size the layout gives the chart now.
TEntwurf::Room TEntwurf::ChartRoom() const {
  Layout();
  const SIZE size = chart_->LogicalSize();
  return {static_cast<int>(size.cx), static_cast<int>(size.cy)};
}

void TEntwurf::DrawChart(const std::optional<tavelin::design::Chart>& chart,
                         std::optional<std::size_t> cursor) {
  chart_->SetShapes(chart ? tavelin::design::ChartShapes(*chart, cursor)
                         : std::vector<tavelin::design::ChartShape>{});
}

// Two columns: the form on the left, the result on the right, whose chart
// and tables take the height that is left.
void TEntwurf::Layout() const {
  const UINT dpi = GetDpiForWindow(window_);
  const auto px = [dpi](int length) { return MulDiv(length, static_cast<int>(dpi), 96); };
  RECT client;
  GetClientRect(window_, &client);
  HDWP moves = BeginDeferWindowPos(static_cast<int>(named_.size()));
  const auto place = [&](HWND control, bool shown, int x, int y, int width, int height) {
    moves = DeferWindowPos(moves, control, nullptr, px(x), px(y), px(width), px(height),
                           SWP_NOZORDER | SWP_NOACTIVATE | (shown ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  };
  int y = Margin;
  const int questionsHeight = 22 + Row * static_cast<int>(questions_.size());
  place(questionBox_, true, Margin, y, FormWidth, questionsHeight);
  for (std::size_t i = 0; i < questions_.size(); ++i)
    place(questions_[i], true, Margin + 10, y + 20 + Row * static_cast<int>(i), FormWidth - 20, Row - 4);
  y += questionsHeight + Gap;

  int knownsHeight = 22;
  for (const KnownRow& row : knowns_) {
    const bool shown = std::find(knownOrder_.begin(), knownOrder_.end(), row.quantity) != knownOrder_.end();
    if (!shown) {
      for (HWND control : {row.caption, row.field, row.unit, row.rejection}) place(control, false, 0, 0, 0, 0);
    }
  }
  for (const Quantity quantity : knownOrder_) {
    for (const KnownRow& row : knowns_) {
      if (row.quantity != quantity) continue;
      const int top = y + knownsHeight;
      place(row.caption, true, Margin + 10, top + 3, 150, Row - 6);
      place(row.field, true, Margin + 162, top, 100, Row - 4);
      place(row.unit, true, Margin + 268, top + 3, FormWidth - 278, Row - 6);
      const bool rejected = GetWindowTextLengthW(row.rejection) > 0;
      place(row.rejection, rejected, Margin + 10, top + Row, FormWidth - 20, 2 * (Row - 8));
      knownsHeight += Row + (rejected ? 2 * (Row - 8) : 0);
    }
  }
  knownsHeight += 6;
  place(knownBox_, true, Margin, y, FormWidth, knownsHeight);
  y += knownsHeight + Gap;

  const bool usesModel = Shown("model");
  const int modelHeight = 22 + Row * static_cast<int>(models_.size());
  place(modelBox_, usesModel, Margin, y, FormWidth, modelHeight);
  for (std::size_t i = 0; i < models_.size(); ++i)
    place(models_[i], usesModel, Margin + 10, y + 20 + Row * static_cast<int>(i), FormWidth - 20, Row - 4);
  if (usesModel) y += modelHeight + Gap;
  const bool usesMounting = Shown("mount");
  const int mountingHeight = 22 + Row * static_cast<int>(mountings_.size());
  place(mountingBox_, usesMounting, Margin, y, FormWidth, mountingHeight);
  for (std::size_t i = 0; i < mountings_.size(); ++i)
    place(mountings_[i], usesMounting, Margin + 10, y + 20 + Row * static_cast<int>(i),
          FormWidth - 20, Row - 4);
  if (usesMounting) y += mountingHeight + Gap;
  const bool takesSeries = Shown("series");
  place(seriesCaption_, takesSeries, Margin, y + 3, 150, Row - 6);
  place(series_, takesSeries, Margin + 162, y, FormWidth - 162, 200);
  if (takesSeries) y += Row + Gap;
  const bool hasUnits = Shown("unit");
  place(unitCaption_, hasUnits, Margin, y + 3, 150, Row - 6);
  place(unit_, hasUnits, Margin + 162, y, FormWidth - 162, 240);

  // The result's column.
  const int left = Margin + FormWidth + 12;
  const int width = std::max(300, MulDiv(client.right, 96, static_cast<int>(dpi)) - left - Margin);
  const int bottom = MulDiv(client.bottom, 96, static_cast<int>(dpi)) - Margin;
  y = Margin;
  const bool hasStatus = GetWindowTextLengthW(status_) > 0;
  place(status_, hasStatus, left, y, width, 2 * (Row - 8));
  if (hasStatus) y += 2 * (Row - 8) + Gap;
  constexpr std::array<std::string_view, 5> valueNames = {"rescaled", "raw", "lossless",
                                                          "impedance", "reactance"};
  for (std::size_t i = 0; i < values_.size(); ++i) {
    const bool shown = Shown("values") && Shown(valueNames[i]);
    place(values_[i].caption, shown, left, y + 3, CaptionWidth - 6, Row - 6);
    place(values_[i].value, shown, left + CaptionWidth, y, width - CaptionWidth - (i < 3 ? 96 : 0), Row - 4);
    if (i < 3) place(values_[i].copy, shown, left + width - 90, y, 90, Row - 4);
    if (shown) y += Row;
  }
  for (std::size_t i = 0; i < reports_.size(); ++i) {
    const bool shown = Shown("report-" + std::to_string(i));
    place(reports_[i].caption, shown, left, y + 3, CaptionWidth - 6, Row - 6);
    place(reports_[i].value, shown, left + CaptionWidth, y, width - CaptionWidth - 96, Row - 4);
    if (shown) y += Row;
  }
  const bool hasNeighbours = Shown("neighbours");
  place(neighboursCaption_, hasNeighbours, left, y + Gap, width, Row - 8);
  place(neighbours_, hasNeighbours, left, y + Gap + Row - 8, width, 3 * 20 + 8);
  if (hasNeighbours) y += Gap + Row - 8 + 3 * 20 + 8 + Gap;

  const int actionsTop = bottom - (Row - 2);
  place(copyLink_, true, left, actionsTop, 120, Row - 2);
  place(saveCsv_, true, left + 126, actionsTop, 140, Row - 2);
  const bool hasNotes = GetWindowTextLengthW(notes_) > 0;
  const int notesTop = actionsTop - (hasNotes ? 2 * (Row - 8) + Gap : 0);
  place(notes_, hasNotes, left, notesTop, width, 2 * (Row - 8));
  const int room = notesTop - Gap - y;

  const int valuesHeight = std::min(150, std::max(60, room / 4));
  const int chartHeight = std::max(120, room - valuesHeight - 2 * (Row - 6) - Gap);
  const bool charted = Shown("chart");
  place(chart_->Handle(), charted, left, y, width, chartHeight);
  place(chartCursor_, charted, left, y + chartHeight, width, Row - 6);
  place(chartValuesCaption_, charted, left, y + chartHeight + Row - 6, width, Row - 8);
  place(chartValues_, charted, left, y + chartHeight + 2 * (Row - 6), width,
        room - chartHeight - 2 * (Row - 6));
  const bool hasSweep = Shown("sweep");
  place(sweepCaption_, hasSweep, left, y, width, Row - 8);
  place(sweep_, hasSweep, left, y + Row - 8, width, room - (Row - 8));
  EndDeferWindowPos(moves);
}

LRESULT CALLBACK TEntwurf::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* entwurf = reinterpret_cast<TEntwurf*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (entwurf == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return entwurf->HandleMessage(message, wParam, lParam);
}

LRESULT TEntwurf::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return 0;
    case WM_SIZE: {
      const SIZE before = chart_->LogicalSize();
      Layout();
      const SIZE after = chart_->LogicalSize();
      if (before.cx != after.cx || before.cy != after.cy) ChartResized();
      return 0;
    }
    case WM_GETMINMAXINFO: {
      const UINT dpi = GetDpiForWindow(window_);
      auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
      limits->ptMinTrackSize = {MulDiv(720, static_cast<int>(dpi), 96), MulDiv(620, static_cast<int>(dpi), 96)};
      return 0;
    }
    case WM_DPICHANGED: {
      const HFONT old = font_;
      CreateFonts(HIWORD(wParam));
      for (const auto& [name, control] : named_)
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
      DeleteObject(old);
      const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_GETFONT: return reinterpret_cast<LRESULT>(font_);
    case WM_DESTROY:
      if (quitWhenClosed_) PostQuitMessage(0);
      break;
    case WM_NCDESTROY: {
      HWND window = window_;
      SetWindowLongPtrW(window, GWLP_USERDATA, 0);
      window_ = nullptr;
      const LRESULT result = DefWindowProcW(window, message, wParam, lParam);
      if (ownsItself_) delete this;
      return result;
    }
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

void TEntwurf::Command(HWND control, WORD notification) {
  if (notification == BN_CLICKED) {
    for (std::size_t i = 0; i < questions_.size(); ++i)
      if (control == questions_[i])
        return QuestionChosen(DesignQuestions()[i]->command);
    for (std::size_t i = 0; i < models_.size(); ++i)
      if (control == models_[i]) return ModelChosen(ModelChoices()[i].model);
    for (std::size_t i = 0; i < mountings_.size(); ++i)
      if (control == mountings_[i])
        return MountingChosen(MountingChoices()[i].mounting);
  }
  if (notification == EN_CHANGE) {
    for (const KnownRow& row : knowns_)
      if (row.field == control)
        return KnownEdited(row.quantity, Utf8FromWide(WindowText(control)));
    return;
  }
  if (notification == CBN_SELCHANGE && (control == series_ || control == unit_)) {
    const int index = static_cast<int>(SendMessageW(control, CB_GETCURSEL, 0, 0));
    return control == series_ ? SeriesChosen(index) : UnitChosen(index);
  }
  // Enter and Escape reach the window as IDOK and IDCANCEL, from no control.
  if (notification != BN_CLICKED || control == nullptr) return;
  for (const ValueRow& row : values_)
    if (control == row.copy) CopyToClipboard(window_, WindowText(row.value));
  if (control == copyLink_) CopyToClipboard(window_, WideFromUtf8(Link()));
  if (control == saveCsv_) AskToSaveCsv();
}

bool TEntwurf::SaveCsv(const std::wstring& path) {
  std::wstring why;
  if (WriteWhole(path, Csv(), why)) return true;
  SetText("status", "CSV nicht gespeichert: " + Utf8FromWide(why));
  Layout();
  return false;
}

void TEntwurf::AskToSaveCsv() {
  const std::wstring path =
      AskForPath(window_, L"tavelin-" + WideFromUtf8(FormOf(State()).command) + L".csv");
  if (!path.empty()) SaveCsv(path);
}
