// SPDX-License-Identifier: GPL-3.0-or-later
// The Entwurf window used as a user uses it: the design cases typed into
// its fields read what tavelin-calc writes; rejections stay beside their
// fields; the CSV file holds tavelin-calc's bytes; the chart's points sit
// at the geometry's pixels and its cursor says tavelin-calc's text; Ctrl+E
// in the calculator opens it with the calculator's texts.
#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtMath>
#include <QTemporaryDir>

#include "core/quantity.h"
#include "tests/design/design_cases.h"
#include "tests/ui/contrast_support.h"
#include "tests/ui/window_support.h"
#include "ui/design/DesignChart.h"
#include "ui/design/DesignForm.h"
#include "ui/design/DesignView.h"
#include "ui/qt/entwurf/Entwurf.h"
#include "ui/qt/entwurf/EntwurfChart.h"

using namespace tavelin;
using namespace tavelin::design;

namespace {

QString Q(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

template <typename Widget>
Widget* Child(const QWidget& window, const QString& name) {
  auto* widget = window.findChild<Widget*>(name);
  if (widget == nullptr) qFatal("no control %s", qPrintable(name));
  return widget;
}

std::string Shown(const QWidget& window, const char* name) {
  return Child<QLineEdit>(window, QString::fromLatin1(name))->text().toStdString();
}

// Chooses and types the link's design into an empty window, as a user does.
void TypeDesign(TEntwurf& window, const DesignState& state) {
  Child<QRadioButton>(window, Q("question-") + Q(state.form->command))->click();
  if (UsesModel(*state.form)) {
    for (const ModelChoice& choice : ModelChoices())
      if (choice.model == state.model) Child<QRadioButton>(window, Q("model-") + Q(choice.name))->click();
  }
  if (UsesMounting(*state.form))
    Child<QRadioButton>(window, Q("mount-") + Q(ChoiceOf(state.mounting).name))->click();
  const QuestionForm& form = FormOf(state);
  for (int i = 0; i < form.knownCount; ++i)
    Type(Child<QLineEdit>(window, Q("known-") + Q(FieldOf(form.knowns[i]).name)),
         Q(state.Text(form.knowns[i])));
  auto* series = Child<QComboBox>(window, QStringLiteral("series"));
  series->setCurrentIndex(state.series ? series->findText(Q(state.series->name)) : 0);
  auto* unit = Child<QComboBox>(window, QStringLiteral("unit"));
  unit->setCurrentIndex(state.unit.empty() ? 0 : unit->findText(Q(state.unit)));
}

// Where a widget draws its text, in the window's coordinates: inside the
// frame of a field or button, beside a radio button's circle.
QRect TextArea(const QWidget& window, const QWidget* widget) {
  const QRect area(widget->mapTo(&window, QPoint(0, 0)), widget->size());
  if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPushButton*>(widget))
    return area.adjusted(4, 4, -4, -4);
  if (qobject_cast<const QRadioButton*>(widget)) return area.adjusted(22, 0, 0, 0);
  return area;
}

int Distance(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
         std::abs(a.blue() - b.blue());
}

std::string Cell(const QTableWidget* table, int row, int column) {
  const QTableWidgetItem* item = table->item(row, column);
  return item ? item->text().toStdString() : std::string();
}

}  // namespace

class EntwurfTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { UseDarkApplicationPaletteIfAsked(); }

  // Run once per desktop theme, as the calculator window's contrast test
  // is: every text, the chart's labels included, at 4.5 : 1 at least.
  void everyTextIsReadable() {
    TEntwurf window("q=N&D=10m&l=12m&L=1u&model=nagaoka&series=E12");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Child<QPushButton>(window, QStringLiteral("save-csv"))->setFocus();
    // The whole form, also what lies outside the scrolled view.
    QWidget& content = *window.findChild<QScrollArea*>()->widget();
    const QImage shown = content.grab().toImage();
    QList<QPair<QString, QRect>> areas;
    for (QWidget* widget : content.findChildren<QWidget*>()) {
      if (!widget->isVisible()) continue;
      QString text;
      if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
      if (auto* field = qobject_cast<QLineEdit*>(widget)) text = field->text();
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) text = button->text();
      if (!text.isEmpty()) areas.append({text, TextArea(content, widget)});
    }
    const auto* neighbours = Child<QTableWidget>(window, QStringLiteral("neighbours"));
    const QRect cell = neighbours->visualItemRect(neighbours->item(0, 0));
    areas.append({QStringLiteral("neighbour"),
                  QRect(neighbours->viewport()->mapTo(&content, cell.topLeft()), cell.size())});
    const auto* chart = Child<EntwurfChart>(window, QStringLiteral("chart"));
    for (const ChartTick& tick : window.ChartShown()->horizontal.ticks)
      areas.append({Q(tick.label), QRect(chart->mapTo(&content, QPoint(qRound(tick.at) - 12,
                                                                        qRound(window.ChartShown()->bottom) + 4)),
                                         QSize(24, 14))});
    for (const ChartCurve& curve : window.ChartShown()->curves)
      areas.append({Q(curve.name), QRect(chart->mapTo(&content, QPoint(qRound(window.ChartShown()->right) - 90,
                                                                        qRound(window.ChartShown()->top) + 6)),
                                         QSize(80, 32))});
    QVERIFY(areas.size() > 30);
    for (const auto& [text, area] : areas) {
      const Measurement measured = Measure(shown, area);
      QVERIFY2(measured.ratio >= 4.5,
               qPrintable(QStringLiteral("%1: %2 on %3, %4 : 1")
                              .arg(text, QColor(measured.text).name(),
                                   QColor(measured.background).name())
                              .arg(measured.ratio, 0, 'f', 2)));
    }
  }

  void typedDesignsShowWhatTavelinCalcWrites() {
    for (const char* link : DesignCases) {
      const DesignState state = ReadDesignLink(link).state;
      TEntwurf window;
      TypeDesign(window, state);
      QCOMPARE(window.Link(), std::string(link));
      const std::vector<std::string> text = Fields(Calc(link).output);
      QCOMPARE(Shown(window, "rescaled"), text[0]);
      QCOMPARE(Shown(window, "raw"), Fields(Calc(link, {"--raw"}).output)[0]);
      const std::string json = Calc(link, {"--format=json"}).output;
      QCOMPARE(Shown(window, "lossless"), JsonMember(json, std::string(SymbolOf(state.form->unknown))));
      const QuestionForm& form = FormOf(state);
      for (int i = 0; i < form.reportCount; ++i) {
        const Quantity quantity = form.reports[i];
        const Extended value = ReadQuantity(JsonMember(json, std::string(SymbolOf(quantity))),
                                            [](const std::string&) {});
        QCOMPARE(Shown(window, QStringLiteral("report-%1").arg(i).toLatin1().constData()),
                 Rescaled(quantity, value));
      }
      const std::vector<std::string> words = Words(text);
      for (int i = 0; i < static_cast<int>(words.size()); ++i)
        QCOMPARE(Shown(window, QStringLiteral("report-%1").arg(form.reportCount + i).toLatin1().constData()),
                 CaptionOfWord(words[i]));
      const auto* neighbours = Child<QTableWidget>(window, QStringLiteral("neighbours"));
      QCOMPARE(neighbours->isVisibleTo(&window), state.series != nullptr && TakesSeries(form));
      if (neighbours->isVisibleTo(&window)) {
        for (int row = 0; row < 2; ++row) {
          const std::string value = Cell(neighbours, row, 0), gives = Cell(neighbours, row, 1);
          QCOMPARE((row ? "above=" : "below=") + (gives.empty() ? value : value + " (" + gives + ")"),
                   text[1 + row]);
        }
      }
    }
  }

  void rejectedKnownsStayBesideTheirFields() {
    ModalBoxCloser closer;
    TEntwurf window("q=f&C=1n");
    window.show();
    Type(Child<QLineEdit>(window, QStringLiteral("known-L")), QStringLiteral("4x7u"));
    const auto* rejection = Child<QLabel>(window, QStringLiteral("rejection-L"));
    QCOMPARE(rejection->text(), QStringLiteral("Error, invalid input data [2] !"));
    QVERIFY(rejection->isVisible());
    QCOMPARE(Child<QLineEdit>(window, QStringLiteral("known-L"))->accessibleDescription(),
             rejection->text());
    QVERIFY(!Child<QWidget>(window, QStringLiteral("values"))->isVisible());
    Type(Child<QLineEdit>(window, QStringLiteral("known-L")), QStringLiteral("4u7"));
    QVERIFY(!rejection->isVisible());
    QCOMPARE(Shown(window, "rescaled"), Fields(Calc("q=f&L=4u7&C=1n").output)[0]);
    QTest::qWait(20);
    QVERIFY(closer.boxes.isEmpty());
  }

  void savedCsvHoldsTavelinCalcsBytes() {
    QTemporaryDir directory;
    for (const char* link : {"q=C&f=1M..10M@E6&L=10u&series=E12",
                             "q=Q&D=20m&l=20m&N=10&d=1,8m&f=1M..100M@E3&er=2,25",
                             "q=N&D=20m&l=20m&L=1,269u&d=1,8m&model=rosa&series=E12"}) {
      TEntwurf window(link);
      QVERIFY(Child<QPushButton>(window, QStringLiteral("save-csv"))->isEnabled());
      const QString path = directory.filePath(QStringLiteral("design.csv"));
      QVERIFY(window.SaveCsv(path));
      QFile file(path);
      QVERIFY(file.open(QIODevice::ReadOnly));
      QCOMPARE(file.readAll().toStdString(), Calc(link, {"--format=csv"}).output);
    }
    TEntwurf window("q=C&f=1M..10M@E6&L=10u");
    QVERIFY(!window.SaveCsv(directory.filePath(QStringLiteral("missing/design.csv"))));
    QVERIFY(Child<QLabel>(window, QStringLiteral("status"))->text().startsWith(
        QStringLiteral("CSV nicht gespeichert: ")));
  }

  void chartPointsSitAtTheGeometrysPixels() {
    const char* link = "q=C&f=7,1M&L=10u&series=E12";
    TEntwurf window(link);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* chart = Child<EntwurfChart>(window, QStringLiteral("chart"));
    const std::optional<Chart> expected =
        DesignChart(ReadDesignLink(link).state, chart->width(), chart->height());
    QVERIFY(expected && window.ChartShown());
    QCOMPARE(window.ChartShown()->standard.size(), expected->standard.size());
    const QImage image = chart->grab().toImage();
    const QColor accent = chart->palette().color(QPalette::Highlight);
    for (std::size_t i = 0; i < expected->standard.size(); ++i) {
      const ChartPoint& point = expected->standard[i];
      QCOMPARE(window.ChartShown()->standard[i].x, point.x);
      QCOMPARE(window.ChartShown()->standard[i].y, point.y);
      // The ring around the point is painted in the accent colour; its top
      // is looked at, well off the curve that runs through the point. Where
      // it crosses a pixel's edge, antialiasing mixes it with the
      // background, so the pixel of the ring is the one most like the
      // accent, and it must be nearer the accent than the background.
      QColor ring = chart->palette().color(QPalette::Window);
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
          const QColor pixel = image.pixelColor(qFloor(point.x) + dx, qFloor(point.y - 4) + dy);
          if (Distance(pixel, accent) < Distance(ring, accent)) ring = pixel;
        }
      QVERIFY2(Distance(ring, accent) < Distance(ring, chart->palette().color(QPalette::Window)),
               qPrintable(QStringLiteral("%1 at %2,%3: %4 against %5")
                              .arg(Q(point.at))
                              .arg(point.x)
                              .arg(point.y)
                              .arg(ring.name(), accent.name())));
    }
    // The arrow keys step the cursor from point to point; its text is
    // tavelin-calc's for that point.
    chart->setFocus();
    QTest::keyClick(chart, Qt::Key_Right);
    QTest::keyClick(chart, Qt::Key_Right);
    const ChartPoint& second = expected->standard[1];
    const QString cursor = Child<QLabel>(window, QStringLiteral("chart-cursor"))->text();
    QCOMPARE(cursor.toStdString(),
             "C = " + second.at + ": f = " + Fields(Calc("q=f&L=10u&C=" + second.at).output)[0]);
    QTest::keyClick(chart, Qt::Key_End);
    QCOMPARE(window.Cursor().value_or(-1), expected->standard.size() - 1);
    QTest::mouseMove(chart, QPoint(qRound(second.x), qRound(second.y)));
    QCOMPARE(window.Cursor().value_or(-1), std::size_t{1});
    // The chart's values as a table a screen reader reads.
    const auto* values = Child<QTableWidget>(window, QStringLiteral("chart-values"));
    QCOMPARE(values->rowCount(), static_cast<int>(expected->standard.size()));
    QCOMPARE(Cell(values, 1, 1), second.gives);
  }

  void ctrlEInTheCalculatorOpensEntwurfWithItsTexts() {
    std::unique_ptr<TForm1> form;
    QVERIFY(OpenWindow(form));
    Type(form->Edit1, QStringLiteral("4u7"));
    Type(form->Edit2, QStringLiteral("2,2n"));
    QSignalSpy requested(form.get(), &TForm1::EntwurfRequested);
    QTest::keyClick(form->Edit1, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(requested.count(), 1);
    const std::string link = requested.first().first().toString().toStdString();
    QCOMPARE(link, CalculatorLink("4u7", "2,2n", form->Edit4->text().toStdString(),
                                  form->Edit5->text().toStdString(),
                                  form->Edit6->text().toStdString()));
    TEntwurf window(link);
    QCOMPARE(Shown(window, "rescaled"), Fields(Calc("q=f&L=4u7&C=2,2n").output)[0]);
    // The coil's texts are there for its questions.
    Child<QRadioButton>(window, QStringLiteral("question-coil"))->click();
    QCOMPARE(Shown(window, "known-D"), form->Edit4->text().toStdString());
    QVERIFY(!Shown(window, "rescaled").empty());
  }

  void everyControlHasAnAccessibleName() {
    TEntwurf window("q=N&D=20m&l=20m&L=1,269u&d=1,8m&model=rosa&series=E12");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int controls = 0;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
      if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus) continue;
      if (qobject_cast<QAbstractScrollArea*>(widget) && !qobject_cast<QTableWidget*>(widget)) continue;
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
      QVERIFY(accessible);
      QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
      ++controls;
    }
    QVERIFY(controls > 20);
  }
};

QTEST_MAIN(EntwurfTest)
#include "entwurf_test.moc"
