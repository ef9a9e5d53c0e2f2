// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the seeded session of user steps on the Qt window and writes what the
// window showed after each step:
//   session_transcript FILE
// The Win32 window runs the same steps; the two transcripts must be equal.
#include <QComboBox>
#include <QFile>
#include <QInputMethodEvent>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "tests/session/session.h"
#include "tests/ui/window_support.h"
#include "ui/qt/Controls.h"

using tavelin::session::Step;

namespace {

// Replaces the text as a user does: select all, delete, then the new text
// arrives at once, committed by an input method, which inserts it as it is.
void CommitText(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  if (text.isEmpty()) return;
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(edit, &commit);
}

class QtSession {
 public:
  QtSession() { OpenWindow(form_); }

  void Perform(const Step& step) {
    const QString name = QString::fromStdString(step.control);
    switch (step.kind) {
      case Step::Kind::TypeIntoField:
        CommitText(form_->findChild<QLineEdit*>(name), ToQString(step.text));
        break;
      case Step::Kind::TypeIntoSelector:
        CommitText(form_->findChild<QComboBox*>(name)->lineEdit(), ToQString(step.text));
        break;
      case Step::Kind::PickEntry: {
        auto* selector = form_->findChild<QComboBox*>(name);
        selector->setCurrentIndex(step.index);
        emit selector->activated(step.index);
        break;
      }
      case Step::Kind::ClickCalc:
        QTest::mouseClick(form_->findChild<QPushButton*>(name), Qt::LeftButton);
        break;
      case Step::Kind::Tab: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); break;
      case Step::Kind::Enter: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); break;
    }
    // After a message box closes, the window system makes the window active
    // again; the offscreen platform leaves that to the program.
    if (!form_->isActiveWindow()) {
      form_->activateWindow();
      if (!QTest::qWaitForWindowActive(form_.get())) std::abort();
    }
  }

  tavelin::session::Snapshot Take() {
    tavelin::session::Snapshot shown;
    for (const std::string& name : tavelin::session::RecordedControls()) {
      QWidget* control = form_->findChild<QWidget*>(QString::fromStdString(name));
      if (auto* selector = qobject_cast<QComboBox*>(control)) {
        shown.texts.emplace_back(name, FromQString(selector->lineEdit()->text()));
        shown.selected.emplace_back(name, selector->currentIndex());
      } else {
        shown.texts.emplace_back(name, FromQString(qobject_cast<QLineEdit*>(control)->text()));
      }
    }
    QWidget* focus = QApplication::focusWidget();
    while (focus != nullptr && focus->parentWidget() != form_.get()) focus = focus->parentWidget();
    shown.focus = focus != nullptr ? focus->objectName().toStdString() : "";
    for (const BoxSeen& box : closer_.boxes)
      shown.boxes.push_back(
          {FromQString(box.title), FromQString(box.text), box.icon == QMessageBox::Critical});
    closer_.boxes.clear();
    return shown;
  }

 private:
  ModalBoxCloser closer_;
  std::unique_ptr<TForm1> form_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 2) return 2;
  QtSession session;
  const std::string transcript =
      tavelin::session::RunSession([&session](const Step& step) { session.Perform(step); },
                                   [&session] { return session.Take(); });
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(transcript.data(), static_cast<qint64>(transcript.size())) !=
          static_cast<qint64>(transcript.size()))
    return 1;
  return 0;
}
