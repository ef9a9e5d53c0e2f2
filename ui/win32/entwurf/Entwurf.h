// SPDX-License-Identifier: GPL-3.0-or-later
// The Entwurf window in Win32: the design form and its live result as
// Win32 controls over the presenter that decides what they show, and the
// chart painted with GDI from the shared geometry. A resizable top-level
// window that follows its DPI; it deletes itself when closed.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui/design/EntwurfPresenter.h"

class EntwurfChart;

class TEntwurf : public tavelin::design::EntwurfPresenter {
 public:
  // Creates the window, hidden, in the state of a page's Entwurf link:
  // the whole address or its query, or the first question.
  TEntwurf(HINSTANCE instance, std::string_view link);
  ~TEntwurf();
  TEntwurf(const TEntwurf&) = delete;
  TEntwurf& operator=(const TEntwurf&) = delete;

  // Opens a window that deletes itself once closed.
  static TEntwurf* Open(HINSTANCE instance, std::string_view link, int showState = SW_SHOWNORMAL);
  // Gives an Entwurf window's keyboard messages to the dialog manager:
  // Tab, Shift+Tab and the arrows in a group. True when it took `message`.
  static bool TakeKeyboardMessage(MSG& message);

  HWND Handle() const { return window_; }
  // A control by its name: "known-f", "rescaled", "question-C", "chart", ...
  HWND Child(std::string_view name) const;
  const EntwurfChart& Chart() const { return *chart_; }
  // Writes what tavelin-calc --format=csv writes, byte for byte; false,
  // with the reason in the status line, when it cannot.
  bool SaveCsv(const std::wstring& path);
  // The program ends its message loop when this window is closed.
  void QuitWhenClosed() { quitWhenClosed_ = true; }

 protected:
  void SetText(std::string_view control, const std::string& text) override;
  void SetShown(std::string_view control, bool shown) override;
  void SetChecked(std::string_view control, bool checked) override;
  void SetEnabled(std::string_view control, bool enabled) override;
  void SetAccessibleName(std::string_view control, const std::string& text) override;
  void SetDescription(std::string_view control, const std::string& text) override;
  void SetEntries(std::string_view selector, const std::vector<std::string>& entries,
                  int selected) override;
  void SetTable(std::string_view table, const std::vector<std::string>& columns,
                const std::vector<std::vector<std::string>>& rows, bool rowHeads) override;
  void ArrangeKnowns(const std::vector<tavelin::Quantity>& shown) override;
  Room ChartRoom() const override;
  void DrawChart(const std::optional<tavelin::design::Chart>& chart,
                 std::optional<std::size_t> cursor) override;
  // Places the controls as they are now shown.
  void Changed() override { Layout(); }

 private:
  struct KnownRow {
    tavelin::Quantity quantity;
    HWND caption, field, unit, rejection;
  };
  struct ValueRow {
    HWND caption, value, copy;
  };

  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  HWND Make(const wchar_t* windowClass, std::wstring_view text, DWORD style, std::string name,
            DWORD extendedStyle = 0);
  void CreateControls();
  void CreateFonts(UINT dpi);
  bool Shown(std::string_view control) const { return !hidden_.contains(control); }
  void Layout() const;
  void Command(HWND control, WORD notification);
  void AskToSaveCsv();

  HINSTANCE instance_;
  HWND window_ = nullptr;
  HFONT font_ = nullptr;
  std::vector<std::pair<std::string, HWND>> named_;
  std::vector<HWND> questions_, models_, mountings_;
  std::vector<KnownRow> knowns_;
  HWND questionBox_, knownBox_, modelBox_, mountingBox_, seriesCaption_, series_, unitCaption_, unit_;
  HWND status_;
  std::array<ValueRow, 5> values_{};  // rescaled, raw, lossless, Z0, X
  std::array<ValueRow, tavelin::design::MostReports> reports_{};
  HWND neighboursCaption_, neighbours_;
  std::unique_ptr<EntwurfChart> chart_;
  HWND chartCursor_, chartValuesCaption_, chartValues_;
  HWND sweepCaption_, sweep_;
  HWND notes_, copyLink_, saveCsv_;

  std::set<std::string, std::less<>> hidden_;  // as the presenter says
  std::vector<tavelin::Quantity> knownOrder_;  // the question's fields
  bool quitWhenClosed_ = false;
  bool ownsItself_ = false;
};
