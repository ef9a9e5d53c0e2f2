// SPDX-License-Identifier: GPL-3.0-or-later
// The Entwurf window: the design form and its live result as Qt widgets,
// over the presenter that decides what they show, and the chart painted
// from the shared geometry. Every text it shows is the one tavelin-calc
// writes.
#pragma once

#include <QWidget>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/design/EntwurfPresenter.h"

class EntwurfChart;
class QButtonGroup;
class QGridLayout;

class TEntwurf : public QWidget, public tavelin::design::EntwurfPresenter {
  Q_OBJECT

 public:
  // Opens in the state of a page's Entwurf link: the whole address or its
  // query, or the first question with empty fields.
  explicit TEntwurf(std::string_view link = {}, QWidget* parent = nullptr);

  // Writes what tavelin-calc --format=csv writes for the design, byte for
  // byte. False, with the reason in the status line, when it cannot.
  bool SaveCsv(const QString& path);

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

 private:
  struct KnownRow {
    tavelin::Quantity quantity;
    QWidget *caption, *field, *unit, *rejection;
  };

  void CreateForm(QGridLayout* layout);
  QWidget* CreateResult();
  template <typename Widget>
  Widget* Add(Widget* widget, std::string_view name);
  QWidget* Control(std::string_view name) const;
  void AskToSaveCsv();

  std::map<std::string, QWidget*, std::less<>> controls_;
  std::vector<KnownRow> knowns_;
  QGridLayout* knownsLayout_ = nullptr;
  QButtonGroup *questions_ = nullptr, *models_ = nullptr, *mountings_ = nullptr;
  EntwurfChart* chart_ = nullptr;
};
