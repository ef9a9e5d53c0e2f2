// SPDX-License-Identifier: GPL-3.0-or-later
// The Entwurf window: the design form and its live result, built from the
// same description as the page's form, and the chart painted from the
// same geometry. Every text it shows is the one tavelin-calc writes.
#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/design/DesignResult.h"

class EntwurfChart;
class QButtonGroup;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TEntwurf : public QWidget {
  Q_OBJECT

 public:
  // Opens in the state of a page's Entwurf link: the whole address or its
  // query, or the first question with empty fields.
  explicit TEntwurf(std::string_view link = {}, QWidget* parent = nullptr);

  // The form's state as the page's link holds it.
  std::string Link() const;
  const tavelin::design::DesignResult& Result() const { return result_; }

  // Writes what tavelin-calc --format=csv writes for the design, byte for
  // byte. False, with the reason in the status line, when it cannot.
  bool SaveCsv(const QString& path);

 private:
  struct KnownRow {
    tavelin::Quantity quantity;
    QLabel* caption;
    QLineEdit* field;
    QLabel* unit;
    QLabel* rejection;
  };
  struct ValueRow {
    QLabel* caption;
    QLineEdit* value;
  };

  void CreateForm(QGridLayout* layout);
  QWidget* CreateResult();
  void TakeState(const tavelin::design::DesignState& state);
  tavelin::design::DesignState State() const;
  void ShowQuestion();
  void Update();
  void ShowResult();
  void ShowSweep(const tavelin::design::DesignState& state);
  void ShowChart(const tavelin::design::DesignState& state);
  void AskToSaveCsv();

  std::vector<KnownRow> knowns_;
  QGridLayout* knownsLayout_ = nullptr;
  QButtonGroup* questions_ = nullptr;
  QButtonGroup* models_ = nullptr;
  QGroupBox* modelBox_ = nullptr;
  QButtonGroup* mountings_ = nullptr;
  QGroupBox* mountingBox_ = nullptr;
  QLabel* seriesCaption_ = nullptr;
  QComboBox* series_ = nullptr;
  QLabel* unitCaption_ = nullptr;
  QComboBox* unit_ = nullptr;

  QLabel* status_ = nullptr;
  QWidget* values_ = nullptr;
  std::array<ValueRow, 5> valueRows_{};  // rescaled, raw, lossless, Z0, X
  std::array<ValueRow, tavelin::design::MaxReports> reports_{};
  QTableWidget* neighbours_ = nullptr;
  EntwurfChart* chart_ = nullptr;
  QLabel* chartCursor_ = nullptr;
  QTableWidget* chartValues_ = nullptr;
  QGroupBox* sweepBox_ = nullptr;
  QTableWidget* sweep_ = nullptr;
  QLabel* notes_ = nullptr;
  QPushButton* saveCsv_ = nullptr;

  tavelin::design::DesignResult result_;
  std::vector<std::string> notesOfLink_;
  std::string sweepLink_;     // the design the sweep's table shows
  std::string sweepProblem_;  // why its knowns cannot be taken
};
