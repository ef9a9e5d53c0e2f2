// SPDX-License-Identifier: GPL-3.0-or-later
// A long, seeded session of random user steps on one window: typing any
// kind of text into every field and both selectors, clicking both CALC
// buttons, picking units and pressing keys, with every box closed as it
// comes. After each step the window must be idle (no box left open) and each
// result field must hold a text the calculators write, "Error", or what it
// held before the step.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "tests/ui/window_support.h"
#include "ui/qt/Unit1.h"

namespace {

// The texts the calculators write: raw with 12 decimals, rescaled with 3
// decimals and a unit, the exponent form, infinities and NaN.
const QRegularExpression ResultText(QStringLiteral(
    R"(^(-?\d+\.\d{12}|-?\d+\.\d{3} (GHz|MHz|KHz|Hz|pH|nH|uH|mH|H)|[ -]\d\.\dE\+\d{4}( (GHz|MHz|KHz|Hz|pH|nH|uH|mH|H))?|[+-]Inf( (GHz|MHz|KHz|Hz|pH|nH|uH|mH|H))?|Nan( (GHz|MHz|KHz|Hz|pH|nH|uH|mH|H))?|Error)$)"));

// An unset variable, text that is not a number, zero and a negative value all give the default of
// 4000 steps, because qEnvironmentVariableIntValue reads what it cannot parse as 0.
int StepCount() {
  const int fromEnvironment = qEnvironmentVariableIntValue("TAVELIN_SESSION_STEPS");
  return fromEnvironment > 0 ? fromEnvironment : 4000;
}

// Makes the texts to type. It draws from the same generator as the session loop, so one seed
// drives both the actions and the texts; one draw more or less in here shifts the steps that
// follow.
class TextMaker {
 public:
  explicit TextMaker(QRandomGenerator& random) : random_(random) {}

  QString Next() {
    switch (random_.bounded(12)) {
      case 0: return {};
      case 1: return QString(random_.bounded(1, 6), QLatin1Char(' '));
      case 2: return Number() + Pick(Prefixes);
      case 3: return WithInsertedPrefix(Number());
      case 4: return Number().replace(QLatin1Char('.'), QLatin1Char(','));
      case 5: return Pick(Signs) + Digits(1, 4) + QStringLiteral("e") + Pick(Signs) + Exponent();
      case 6: return Soup(random_.bounded(1, 12));
      case 7: return Number() + Pick(Foreign);
      case 8: return Pick(Foreign) + Number();
      case 9: return LongText();
      case 10: return Pick(Known);
      default: return Number();
    }
  }

 private:
  inline static const QStringList Prefixes = {"T", "G", "M", "K", "k", "m", "u", "n", "p"};
  // Two of the four entries are empty, so about half of the picks carry no sign.
  inline static const QStringList Signs = {"", "", "+", "-"};
  inline static const QStringList Foreign = {
      QStringLiteral("ä"),  QStringLiteral("µ"),          QStringLiteral("€"),
      QStringLiteral("Ω"),  QStringLiteral("\U0001F600"), QStringLiteral("中"),
      QStringLiteral("\t"), QStringLiteral("\u00A0")};
  inline static const QStringList Known = {
      "208n",   "16p",    "10m",     "12m",      "5",       "-208n",    "-16p", "1e6000",
      "0e6000", "1e5000", "1e-4000", "-1e-4000", "1e3000",  "1e2466",   "0",    "-0",
      "E5",     "4k7",    "2,2n",    "1,5,3",    "k",       "ghz",      "MHZ",  "uh",
      "[off]",  "Hz",     "H",       "1e-4950p", "1e4932k", "1.19e4932"};

  QString Pick(const QStringList& list) { return list[random_.bounded(list.size())]; }

  // Both bounds are included: `bounded` leaves its upper limit out, hence the + 1. With a least of
  // 0 the result can be empty.
  QString Digits(int least, int most) {
    QString digits;
    for (int n = random_.bounded(least, most + 1); n > 0; --n)
      digits += QChar(u'0' + random_.bounded(10));
    return digits;
  }

  QString Exponent() {
    switch (random_.bounded(4)) {
      case 0: return Digits(1, 2);
      case 1: return Digits(4, 4);  // up to 10^9999
      // The upper limit is left out, so this gives 4900 to 6099.
      case 2: return QString::number(random_.bounded(4900, 6100));
      default: return Digits(10, 25);  // beyond 32 bits
    }
  }

  // Any part can come out empty, so this can yield "", "-", "." or "E5" as well as "-12.5E+3". The
  // callers rely on that to get broken numbers among the good ones.
  QString Number() {
    QString number = Pick(Signs) + Digits(0, 5);
    if (random_.bounded(2)) number += QLatin1Char('.') + Digits(0, 5);
    if (random_.bounded(3) == 0) number += QStringLiteral("E") + Pick(Signs) + Exponent();
    return number;
  }

  // The prefix may land before, inside or after the number, as `size() + 1` allows the place
  // behind the last character: "12.5" with "k" at place 1 becomes "1k2.5".
  QString WithInsertedPrefix(QString number) {
    number.insert(random_.bounded(number.size() + 1), Pick(Prefixes));
    return number;
  }

  QString Soup(int length) {
    // Each character here is a single QChar, so picking by index cannot yield half of a surrogate
    // pair.
    static const QString alphabet = QStringLiteral("0123456789.,eE+- TGMKkmunp\u00E4\u20AC");
    QString soup;
    for (int i = 0; i < length; ++i) soup += alphabet[random_.bounded(alphabet.size())];
    return soup;
  }

  QString LongText() {
    // About half of the long texts use a length of 100,000 and the rest 5000 to 5999; the form
    // with "0." and "1" is three characters longer.
    const int length = random_.bounded(2) ? 100000 : random_.bounded(5000, 6000);
    switch (random_.bounded(3)) {
      case 0: return QString(length, QLatin1Char('9'));  // overflows while reading
      case 1: return QStringLiteral("0.") + QString(length, QLatin1Char('0')) + "1";
      default: return QString(length, QLatin1Char('0'));  // reads as zero
    }
  }

  QRandomGenerator& random_;
};

}  // namespace

class SessionTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TForm1> form;
  std::unique_ptr<ModalBoxCloser> closer;

  // A calculation from the start-up inputs with the raw result kept.
  void CheckStartUpResults() {
    // Earlier steps may have left anything in the inputs, so each one is typed anew. Entry 0 of a
    // selector is [OFF], which keeps the unscaled result: 1 / (2π · √(208n · 16p)) is about 87.24
    // million Hz.
    Type(form->Edit1, "208n");
    Type(form->Edit2, "16p");
    form->ComboBox1->setCurrentIndex(0);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QCOMPARE(form->Edit3->text(), QStringLiteral("87242574.469437922100"));
    // 1 nH · 5² · 10² / 12 = 208.333 nH, which is 0.000000208333 H at 12 decimals.
    Type(form->Edit4, "10m");
    Type(form->Edit5, "12m");
    Type(form->Edit6, "5");
    form->ComboBox2->setCurrentIndex(0);
    QTest::mouseClick(form->Button2, Qt::LeftButton);
    QCOMPARE(form->Edit7->text(), QStringLiteral("0.000000208333"));
  }

 private slots:
  void randomSession() {
    // The closer must exist before the first click: a modal box holds the click until it is
    // closed, and the closer's timer is what closes it.
    closer = std::make_unique<ModalBoxCloser>();
    QVERIFY(OpenWindow(form));

    // A variable that is set but does not parse as an int, also because it is too large for one,
    // gives seed 0, not the default.
    const quint32 seed = qEnvironmentVariableIsSet("TAVELIN_SESSION_SEED")
                             ? qEnvironmentVariableIntValue("TAVELIN_SESSION_SEED")
                             : 20261215;
    QRandomGenerator random(seed);
    TextMaker texts(random);
    QLineEdit* const fields[] = {form->Edit1, form->Edit2, form->Edit3, form->Edit4,
                                 form->Edit5, form->Edit6, form->Edit7};
    QComboBox* const selectors[] = {form->ComboBox1, form->ComboBox2};
    // These two are also among `fields`, so a step can type over a result.
    QLineEdit* const results[] = {form->Edit3, form->Edit7};
    const Qt::Key keys[] = {Qt::Key_Tab,    Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
                            Qt::Key_Escape, Qt::Key_Space,   Qt::Key_Up,     Qt::Key_Down};

    const int steps = StepCount();
    qsizetype failuresSeen = 0;
    for (int step = 0; step < steps; ++step) {
      const QString before[] = {results[0]->text(), results[1]->text()};
      QString typedIntoResult[2];
      // Of 100 draws, 40 type into a field, 25 click a CALC button, 13 press Up or Down in a
      // selector, 10 type into a selector and 12 press a key wherever the focus is.
      const int action = random.bounded(100);
      if (action < 40) {
        QLineEdit* field = fields[random.bounded(7)];
        const QString text = texts.Next();
        Type(field, text);
        // Reads back what the field holds instead of using the drawn text, since a line edit need
        // not keep every character it is sent.
        for (int i = 0; i < 2; ++i)
          if (field == results[i]) typedIntoResult[i] = field->text();
      } else if (action < 65) {
        QTest::mouseClick(random.bounded(2) ? form->Button1 : form->Button2, Qt::LeftButton);
      } else if (action < 78) {
        QComboBox* selector = selectors[random.bounded(2)];
        selector->setFocus();
        QTest::keyClick(selector, random.bounded(2) ? Qt::Key_Up : Qt::Key_Down);
      } else if (action < 88) {
        Type(selectors[random.bounded(2)]->lineEdit(), texts.Next());
      } else {
        // Tab and Backtab move the focus, so later keys reach other controls; Space on a focused
        // button clicks it. With no focus the window itself gets the key.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(target, keys[random.bounded(static_cast<int>(std::size(keys)))]);
      }

      QVERIFY2(QApplication::activeModalWidget() == nullptr, qPrintable(QString::number(step)));
      QVERIFY(form->isVisible());
      for (int i = 0; i < 2; ++i) {
        const QString now = results[i]->text();
        const bool allowed =
            now == before[i] || now == typedIntoResult[i] || ResultText.match(now).hasMatch();
        // The text is cut to 60 characters because a field may hold 100,000. The step number, with
        // the seed, leads back to the failing step.
        QVERIFY2(allowed, qPrintable(QStringLiteral("step %1: %2 holds \"%3\"")
                                         .arg(step)
                                         .arg(results[i]->objectName(), now.left(60))));
      }
      // The list is not cleared during the session, so this is a running total, and a rise means
      // that this step opened a Critical box.
      const qsizetype failures =
          std::count_if(closer->boxes.cbegin(), closer->boxes.cend(),
                        [](const BoxSeen& box) { return box.icon == QMessageBox::Critical; });
      if (failures > failuresSeen) {
        failuresSeen = failures;
        // Shows that a failure does not upset the next calculation. This also puts the start-up
        // inputs back and both selectors on [OFF]; the next step reads `before` afterwards, so
        // these writes do not count as its own.
        CheckStartUpResults();
      }
    }
    qInfo("%d steps, %lld boxes closed, %lld floating-point failures", steps,
          static_cast<long long>(closer->boxes.size()), static_cast<long long>(failuresSeen));
    // A session without a failure has not tried the recovery check, so it does not pass. A step
    // count set by hand must be large enough to meet at least one.
    QVERIFY(failuresSeen > 0);

    // The closer is a plain QObject and would not count as a top-level widget; a window or box
    // left behind would.
    form.reset();
    closer.reset();
    QCOMPARE(QApplication::topLevelWidgets().size(), 0);
  }
};

// Creates the QApplication and runs the slots. The moc file has to be included below because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(SessionTest)
#include "session_test.moc"
