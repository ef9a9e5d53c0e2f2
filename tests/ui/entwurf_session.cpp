// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the seeded Entwurf session on the Qt window and writes what the form
// showed after each step, and the steps for the page's test:
//   entwurf_session TRANSCRIPT [STEPS]
// The Win32 window and the page run the same steps; the transcripts must
// be equal.
#include "tests/session/entwurf_session.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "tests/ui/window_support.h"
#include "ui/qt/entwurf/Entwurf.h"
#include "ui/qt/entwurf/EntwurfChart.h"

using tavelin::session::EntwurfStep;

namespace {

std::string Std(const QString& text) { return text.toStdString(); }

class QtEntwurf final : public tavelin::session::EntwurfReader {
 public:
  QtEntwurf() : window_("") {}

  bool Open() {
    window_.show();
    window_.activateWindow();
    return QTest::qWaitForWindowActive(&window_);
  }

  void Perform(const EntwurfStep& step) {
    switch (step.kind) {
      case EntwurfStep::Kind::Choose: Find<QRadioButton>(step.control)->click(); break;
      case EntwurfStep::Kind::Type:
        Type(Find<QLineEdit>(step.control), QString::fromStdString(step.text));
        break;
      case EntwurfStep::Kind::Pick:
        Find<QComboBox>(step.control)->setCurrentIndex(step.index);
        break;
      case EntwurfStep::Kind::MoveCursor: {
        auto* chart = Find<EntwurfChart>("chart");
        if (!chart->isVisibleTo(&window_)) break;
        static const std::pair<const char*, Qt::Key> keys[] = {
            {"ArrowRight", Qt::Key_Right}, {"ArrowLeft", Qt::Key_Left}, {"ArrowUp", Qt::Key_Up},
            {"ArrowDown", Qt::Key_Down},   {"Home", Qt::Key_Home},      {"End", Qt::Key_End}};
        chart->setFocus();
        for (const auto& [name, key] : keys)
          if (step.text == name) QTest::keyClick(chart, key);
        break;
      }
    }
  }

  bool Shown(const std::string& control) override {
    const QWidget* widget = Find<QWidget>(control);
    return widget != nullptr && widget->isVisibleTo(&window_);
  }

  std::string Text(const std::string& control) override {
    if (auto* label = Find<QLabel>(control)) return Std(label->text());
    if (auto* field = Find<QLineEdit>(control)) return Std(field->text());
    return {};
  }

  int Selected(const std::string& selector) override {
    return Find<QComboBox>(selector)->currentIndex();
  }

  bool Checked(const std::string& radio) override { return Find<QRadioButton>(radio)->isChecked(); }

  std::vector<std::vector<std::string>> Rows(const std::string& name) override {
    const auto* table = Find<QTableWidget>(name);
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < table->rowCount(); ++row) {
      std::vector<std::string>& cells = rows.emplace_back();
      if (const QTableWidgetItem* head = table->verticalHeaderItem(row))
        cells.push_back(Std(head->text()));
      for (int column = 0; column < table->columnCount(); ++column) {
        const QTableWidgetItem* item = table->item(row, column);
        cells.push_back(item ? Std(item->text()) : std::string());
      }
    }
    return rows;
  }

 private:
  template <typename Widget>
  Widget* Find(const std::string& name) const {
    return window_.findChild<Widget*>(QString::fromStdString(name));
  }

  TEntwurf window_;
};

bool Write(const char* path, const std::string& text) {
  QFile file(QString::fromLocal8Bit(path));
  return file.open(QIODevice::WriteOnly) &&
         file.write(text.data(), static_cast<qint64>(text.size())) ==
             static_cast<qint64>(text.size());
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2 && argc != 3) return 2;
  QApplication application(argc, argv);
  QtEntwurf form;
  if (!form.Open()) return 1;
  const std::string transcript = tavelin::session::RunEntwurfSession(
      [&form](const EntwurfStep& step) { form.Perform(step); }, form);
  std::string steps;
  for (const EntwurfStep& step :
       tavelin::session::MakeEntwurfSession(tavelin::session::EntwurfSeedFromEnvironment(),
                                            tavelin::session::EntwurfStepsFromEnvironment()))
    steps += tavelin::session::StepLine(step) + '\n';
  return Write(argv[1], transcript) && (argc == 2 || Write(argv[2], steps)) ? 0 : 1;
}
