// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/entwurf/Entwurf.h"

#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/design/DesignForm.h"
#include "ui/design/DesignView.h"
#include "ui/qt/entwurf/EntwurfChart.h"

using namespace tavelin;
using namespace tavelin::design;

namespace {

QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string Name(std::string_view prefix, std::string_view name) {
  return std::string(prefix) + std::string(name);
}

void SetCell(QTableWidget* table, int row, int column, const QString& text) {
  QTableWidgetItem* item = table->item(row, column);
  if (item == nullptr) {
    item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table->setItem(row, column, item);
  }
  if (item->text() != text) item->setText(text);
}

QTableWidget* ReadOnlyTable(int columns) {
  auto* table = new QTableWidget(0, columns);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setTabKeyNavigation(false);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

}  // namespace

TEntwurf::TEntwurf(std::string_view link, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("Entwurf"));
  setWindowTitle(QStringLiteral("Tavelin Entwurf"));

  auto* form = new QWidget;
  auto* formLayout = new QGridLayout(form);
  CreateForm(formLayout);
  auto* columns = new QWidget;
  auto* columnsLayout = new QHBoxLayout(columns);
  columnsLayout->addWidget(form, 0, Qt::AlignTop);
  columnsLayout->addWidget(CreateResult(), 1);
  auto* scroll = new QScrollArea;
  scroll->setWidget(columns);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);  // it follows the focus of the controls it holds
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll);
  resize(1040, 720);

  Open(link);
  connect(questions_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) QuestionChosen(DesignQuestions()[id]->command);
  });
  connect(models_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) ModelChosen(static_cast<CoilModel>(id));
  });
  connect(mountings_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) MountingChosen(static_cast<Mounting>(id));
  });
  for (const KnownRow& row : knowns_)
    connect(static_cast<QLineEdit*>(row.field), &QLineEdit::textChanged, this,
            [this, quantity = row.quantity](const QString& text) {
              KnownEdited(quantity, text.toStdString());
            });
  connect(static_cast<QComboBox*>(Control("series")), &QComboBox::currentIndexChanged, this,
          [this](int index) { SeriesChosen(index); });
  connect(static_cast<QComboBox*>(Control("unit")), &QComboBox::currentIndexChanged, this,
          [this](int index) { UnitChosen(index); });
  connect(chart_, &EntwurfChart::Resized, this, [this] { ChartResized(); });
  connect(chart_, &EntwurfChart::CursorKey, this,
          [this](CursorMove move) { CursorMoved(move); });
  connect(chart_, &EntwurfChart::PointedAt, this,
          [this](double x) { CursorPointedAt(x); });
  new QShortcut(QKeySequence::Close, this, this, &QWidget::close);
}

template <typename Widget>
Widget* TEntwurf::Add(Widget* widget, std::string_view name) {
  widget->setObjectName(Text(name));
  controls_.emplace(std::string(name), widget);
  return widget;
}

QWidget* TEntwurf::Control(std::string_view name) const {
  const auto found = controls_.find(name);
  return found == controls_.end() ? nullptr : found->second;
}

void TEntwurf::CreateForm(QGridLayout* layout) {
  auto* questionBox = Add(new QGroupBox(QStringLiteral("Gesucht")), "questions");
  auto* questionLayout = new QVBoxLayout(questionBox);
  questions_ = new QButtonGroup(this);
  const auto forms = DesignQuestions();
  for (int i = 0; i < static_cast<int>(forms.size()); ++i) {
    auto* button = Add(new QRadioButton(Text(QuestionCaption(*forms[i]))),
                       Name("question-", forms[i]->command));
    questions_->addButton(button, i);
    questionLayout->addWidget(button);
  }
  layout->addWidget(questionBox, 0, 0, 1, 2);

  auto* knownBox = Add(new QGroupBox(QStringLiteral("Bekannt")), "knowns");
  knownsLayout_ = new QGridLayout(knownBox);
  for (const DesignField& field : DesignFields()) {
    // Children of the box from the start: only the question's fields are
    // in its layout, and the others must go with the window too.
    auto* caption = Add(new QLabel(Text(FieldLabel(field.quantity)), knownBox),
                        Name("caption-", field.name));
    auto* edit = Add(new QLineEdit(knownBox), Name("known-", field.name));
    edit->setAccessibleName(caption->text());
    if (field.quantity == Quantity::Permittivity) edit->setPlaceholderText(QStringLiteral("1"));
    caption->setBuddy(edit);
    auto* unit = Add(new QLabel(Text(field.unit), knownBox), Name("unit-", field.name));
    auto* rejection = Add(new QLabel(knownBox), Name("rejection-", field.name));
    rejection->setWordWrap(true);
    knowns_.push_back({field.quantity, caption, edit, unit, rejection});
  }
  layout->addWidget(knownBox, 1, 0, 1, 2);

  const auto choiceBox = [&](const char* caption, std::string_view name, auto choices,
                             QButtonGroup*& group, auto idOf) {
    auto* box = Add(new QGroupBox(QString::fromUtf8(caption)), name);
    auto* boxLayout = new QVBoxLayout(box);
    group = new QButtonGroup(this);
    for (const auto& choice : choices) {
      auto* button = Add(new QRadioButton(Text(choice.caption)), Name(Name(name, "-"), choice.name));
      group->addButton(button, idOf(choice));
      boxLayout->addWidget(button);
    }
    return box;
  };
  layout->addWidget(choiceBox("Spulenmodell", "model", ModelChoices(), models_,
                              [](const ModelChoice& c) { return static_cast<int>(c.model); }),
                    2, 0, 1, 2);
  layout->addWidget(choiceBox("Aufbau", "mount", MountingChoices(), mountings_,
                              [](const MountingChoice& c) { return static_cast<int>(c.mounting); }),
                    3, 0, 1, 2);

  int row = 4;
  for (const auto& [name, caption] : {std::pair{"series", "Normreihe"}, {"unit", "Einheit"}}) {
    auto* label = Add(new QLabel(QString::fromUtf8(caption)), Name(name, "-caption"));
    auto* list = Add(new QComboBox, name);
    label->setBuddy(list);
    list->setAccessibleName(label->text());
    layout->addWidget(label, row, 0);
    layout->addWidget(list, row, 1);
    ++row;
  }
}

QWidget* TEntwurf::CreateResult() {
  auto* result = Add(new QGroupBox(QStringLiteral("Ergebnis")), "result");
  auto* layout = new QVBoxLayout(result);
  auto* status = Add(new QLabel, "status");
  status->setWordWrap(true);
  status->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(status);

  auto* values = Add(new QWidget, "values");
  auto* valueGrid = new QGridLayout(values);
  valueGrid->setContentsMargins(0, 0, 0, 0);
  const std::array<std::pair<const char*, const char*>, 5> valueNames = {{
      {"rescaled", "Gerundet"},
      {"raw", "Roh (12 Nachkommastellen)"},
      {"lossless", "Verlustfrei"},
      {"impedance", "Kennwiderstand Z0"},
      {"reactance", "Blindwiderstand X"},
  }};
  for (int i = 0; i < 5; ++i) {
    auto* caption = Add(new QLabel(QString::fromUtf8(valueNames[i].second)),
                        Name(valueNames[i].first, "-caption"));
    auto* value = Add(new QLineEdit, valueNames[i].first);
    value->setReadOnly(true);
    value->setAccessibleName(caption->text());
    caption->setBuddy(value);
    valueGrid->addWidget(caption, i, 0);
    valueGrid->addWidget(value, i, 1);
    if (i < 3) {
      auto* copy = Add(new QPushButton(QStringLiteral("Kopieren")), Name("copy-", valueNames[i].first));
      copy->setAccessibleName(caption->text() + QStringLiteral(" kopieren"));
      connect(copy, &QPushButton::clicked, this,
              [value] { QApplication::clipboard()->setText(value->text()); });
      valueGrid->addWidget(copy, i, 2);
    }
  }
  for (int i = 0; i < MostReports; ++i) {
    auto* caption = Add(new QLabel, "report-caption-" + std::to_string(i));
    auto* value = Add(new QLineEdit, "report-" + std::to_string(i));
    value->setReadOnly(true);
    caption->setBuddy(value);
    valueGrid->addWidget(caption, 5 + i, 0);
    valueGrid->addWidget(value, 5 + i, 1);
  }
  layout->addWidget(values);

  auto* neighbours = Add(ReadOnlyTable(4), "neighbours");
  neighbours->setAccessibleName(QStringLiteral("Normwerte"));
  neighbours->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  neighbours->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  layout->addWidget(neighbours);

  chart_ = Add(new EntwurfChart, "chart");
  chart_->setAccessibleName(QStringLiteral("Diagramm"));
  layout->addWidget(chart_, 1);
  layout->addWidget(Add(new QLabel, "chart-cursor"));
  auto* chartValues = Add(ReadOnlyTable(2), "chart-values");
  chartValues->setAccessibleName(QStringLiteral("Werte des Diagramms"));
  chartValues->setMaximumHeight(160);
  chartValues->verticalHeader()->hide();
  layout->addWidget(chartValues);

  auto* sweepBox = Add(new QGroupBox(QStringLiteral("Tabelle")), "sweep");
  auto* sweepLayout = new QVBoxLayout(sweepBox);
  auto* sweep = Add(ReadOnlyTable(0), "sweep-table");
  sweep->setAccessibleName(QStringLiteral("Zeilen der Tabelle"));
  sweep->setMinimumHeight(240);
  sweepLayout->addWidget(sweep);
  layout->addWidget(sweepBox, 1);

  auto* notes = Add(new QLabel, "notes");
  notes->setWordWrap(true);
  layout->addWidget(notes);

  auto* actions = new QHBoxLayout;
  auto* copyLink = Add(new QPushButton(QStringLiteral("Link kopieren")), "copy-link");
  connect(copyLink, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(Text(Link())); });
  auto* saveCsv = Add(new QPushButton(QStringLiteral("CSV speichern\u2026")), "save-csv");
  connect(saveCsv, &QPushButton::clicked, this, &TEntwurf::AskToSaveCsv);
  actions->addWidget(copyLink);
  actions->addWidget(saveCsv);
  actions->addStretch();
  // Takes the room the chart and the sweep leave when neither is shown.
  layout->addStretch(0);
  layout->addLayout(actions);
  return result;
}

// Sets a text only where it differs: most keystrokes leave most texts as
// they are, and each change costs a new layout.
void TEntwurf::SetText(std::string_view control, const std::string& text) {
  const QString shown = Text(text);
  QWidget* widget = Control(control);
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    if (label->text() != shown) label->setText(shown);
  } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
    if (field->text() != shown) field->setText(shown);
  }
}

void TEntwurf::SetShown(std::string_view control, bool shown) {
  if (QWidget* widget = Control(control)) widget->setVisible(shown);
}

void TEntwurf::SetChecked(std::string_view control, bool checked) {
  if (auto* button = qobject_cast<QRadioButton*>(Control(control)); button && checked)
    button->setChecked(true);
}

void TEntwurf::SetEnabled(std::string_view control, bool enabled) {
  if (QWidget* widget = Control(control)) widget->setEnabled(enabled);
}

void TEntwurf::SetAccessibleName(std::string_view control, const std::string& text) {
  if (QWidget* widget = Control(control)) widget->setAccessibleName(Text(text));
}

void TEntwurf::SetDescription(std::string_view control, const std::string& text) {
  if (QWidget* widget = Control(control)) widget->setAccessibleDescription(Text(text));
}

void TEntwurf::SetEntries(std::string_view selector, const std::vector<std::string>& entries,
                          int selected) {
  auto* list = qobject_cast<QComboBox*>(Control(selector));
  if (list == nullptr) return;
  bool same = list->count() == static_cast<int>(entries.size());
  for (int i = 0; same && i < list->count(); ++i) same = list->itemText(i) == Text(entries[i]);
  if (!same) {
    list->clear();
    for (const std::string& entry : entries) list->addItem(Text(entry));
  }
  list->setCurrentIndex(selected);
}

void TEntwurf::SetTable(std::string_view name, const std::vector<std::string>& columns,
                        const std::vector<std::vector<std::string>>& rows, bool rowHeads) {
  auto* table = qobject_cast<QTableWidget*>(Control(name));
  if (table == nullptr) return;
  const std::size_t first = rowHeads ? 1 : 0;
  table->setColumnCount(static_cast<int>(columns.size()));
  QStringList header;
  for (const std::string& column : columns) header << Text(column);
  table->setHorizontalHeaderLabels(header);
  table->setRowCount(static_cast<int>(rows.size()));
  QStringList heads;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rowHeads) heads << Text(rows[row][0]);
    for (std::size_t column = first; column < rows[row].size(); ++column)
      SetCell(table, static_cast<int>(row), static_cast<int>(column - first), Text(rows[row][column]));
  }
  if (rowHeads) {
    table->setVerticalHeaderLabels(heads);
    // Its rows all shown, no taller.
    int height = table->horizontalHeader()->height() + 2 * table->frameWidth();
    for (int row = 0; row < table->rowCount(); ++row) height += table->rowHeight(row);
    table->setFixedHeight(height);
  }
}

// The question's fields in its order, in the layout and for Tab.
void TEntwurf::ArrangeKnowns(const std::vector<Quantity>& shown) {
  for (const KnownRow& row : knowns_) {
    for (QWidget* widget : {row.caption, row.field, row.unit, row.rejection}) {
      knownsLayout_->removeWidget(widget);
      widget->hide();
    }
  }
  QWidget* previous = questions_->checkedButton();
  for (int i = 0; i < static_cast<int>(shown.size()); ++i) {
    for (const KnownRow& row : knowns_) {
      if (row.quantity != shown[i]) continue;
      knownsLayout_->addWidget(row.caption, 2 * i, 0);
      knownsLayout_->addWidget(row.field, 2 * i, 1);
      knownsLayout_->addWidget(row.unit, 2 * i, 2);
      knownsLayout_->addWidget(row.rejection, 2 * i + 1, 1, 1, 2);
      row.caption->show();
      row.field->show();
      row.unit->show();
      row.rejection->setVisible(!static_cast<QLabel*>(row.rejection)->text().isEmpty());
      if (previous) setTabOrder(previous, row.field);
      previous = row.field;
    }
  }
}

// The chart is drawn at its size, which it has once the window is shown.
// Until the window's layout has placed the chart, its preferred size stands
// in; the layout's resize draws it anew.
TEntwurf::Room TEntwurf::ChartRoom() const {
  const QSize size = chart_->testAttribute(Qt::WA_Resized) ? chart_->size() : chart_->sizeHint();
  return {size.width(), size.height()};
}

void TEntwurf::DrawChart(const std::optional<Chart>& chart, std::optional<std::size_t> cursor) {
  chart_->SetShapes(chart ? tavelin::design::ChartShapes(*chart, cursor)
                         : std::vector<tavelin::design::ChartShape>{});
}

bool TEntwurf::SaveCsv(const QString& path) {
  const std::string csv = Csv();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size()) ||
      !file.commit()) {
    SetText("status", "CSV nicht gespeichert: " + file.errorString().toStdString());
    return false;
  }
  return true;
}

void TEntwurf::AskToSaveCsv() {
  const QString name = QStringLiteral("tavelin-%1.csv").arg(Text(FormOf(State()).command));
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("CSV speichern"), name,
                                                    QStringLiteral("CSV (*.csv)"));
  if (!path.isEmpty()) SaveCsv(path);
}
