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
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/design/DesignChart.h"
#include "ui/design/DesignForm.h"
#include "ui/design/DesignSweep.h"
#include "ui/design/DesignView.h"
#include "ui/qt/entwurf/EntwurfChart.h"

using namespace tavelin;
using namespace tavelin::design;

namespace {

QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString Name(std::string_view prefix, std::string_view name) { return Text(prefix) + Text(name); }

// Sets a text only where it differs: most keystrokes leave most texts as
// they are, and each change costs a new layout.
void Show(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}
void Show(QLineEdit* field, const QString& text) {
  if (field->text() != text) field->setText(text);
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

QTableWidget* ReadOnlyTable(const QString& name, int columns) {
  auto* table = new QTableWidget(0, columns);
  table->setObjectName(name);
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

  const LinkReading reading = ReadDesignLink(QueryOfLink(link));
  notesOfLink_ = reading.notes;
  TakeState(reading.state);
  Update();
  connect(questions_, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (!on) return;
    ShowQuestion();
    Update();
  });
  connect(models_, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (!on) return;
    ShowQuestion();
    Update();
  });
  connect(mountings_, &QButtonGroup::idToggled, this, [this](int, bool on) {
    if (on) Update();
  });
  for (const KnownRow& row : knowns_) connect(row.field, &QLineEdit::textChanged, this, &TEntwurf::Update);
  connect(series_, &QComboBox::currentIndexChanged, this, &TEntwurf::Update);
  connect(unit_, &QComboBox::currentIndexChanged, this, &TEntwurf::Update);
  connect(chart_, &EntwurfChart::Resized, this, [this] { ShowChart(State()); });
  connect(chart_, &EntwurfChart::CursorMoved, this, [this](const QString& text) {
    Show(chartCursor_, text);
    chart_->setAccessibleDescription(text);
  });
  new QShortcut(QKeySequence::Close, this, this, &QWidget::close);
}

void TEntwurf::CreateForm(QGridLayout* layout) {
  auto* questionBox = new QGroupBox(QStringLiteral("Gesucht"));
  questionBox->setObjectName(QStringLiteral("questions"));
  auto* questionLayout = new QVBoxLayout(questionBox);
  questions_ = new QButtonGroup(this);
  const auto forms = DesignQuestions();
  for (int i = 0; i < static_cast<int>(forms.size()); ++i) {
    auto* button = new QRadioButton(Text(QuestionCaption(*forms[i])));
    button->setObjectName(Name("question-", forms[i]->command));
    questions_->addButton(button, i);
    questionLayout->addWidget(button);
  }
  layout->addWidget(questionBox, 0, 0, 1, 2);

  auto* knownBox = new QGroupBox(QStringLiteral("Bekannt"));
  knownBox->setObjectName(QStringLiteral("knowns"));
  knownsLayout_ = new QGridLayout(knownBox);
  for (const DesignField& field : DesignFields()) {
    // Children of the box from the start: only the question's fields are
    // in its layout, and the others must go with the window too.
    KnownRow row{field.quantity, new QLabel(Text(FieldLabel(field.quantity)), knownBox),
                 new QLineEdit(knownBox), new QLabel(Text(field.unit), knownBox), new QLabel(knownBox)};
    row.field->setObjectName(Name("known-", field.name));
    row.field->setAccessibleName(row.caption->text());
    if (field.quantity == Quantity::Permittivity) row.field->setPlaceholderText(QStringLiteral("1"));
    row.caption->setBuddy(row.field);
    row.unit->setObjectName(Name("unit-", field.name));
    row.rejection->setObjectName(Name("rejection-", field.name));
    row.rejection->setWordWrap(true);
    knowns_.push_back(row);
  }
  layout->addWidget(knownBox, 1, 0, 1, 2);

  modelBox_ = new QGroupBox(QStringLiteral("Spulenmodell"));
  modelBox_->setObjectName(QStringLiteral("model"));
  auto* modelLayout = new QVBoxLayout(modelBox_);
  models_ = new QButtonGroup(this);
  for (const ModelChoice& choice : ModelChoices()) {
    auto* button = new QRadioButton(Text(choice.caption));
    button->setObjectName(Name("model-", choice.name));
    models_->addButton(button, static_cast<int>(choice.model));
    modelLayout->addWidget(button);
  }
  layout->addWidget(modelBox_, 2, 0, 1, 2);

  mountingBox_ = new QGroupBox(QStringLiteral("Aufbau"));
  mountingBox_->setObjectName(QStringLiteral("mount"));
  auto* mountingLayout = new QVBoxLayout(mountingBox_);
  mountings_ = new QButtonGroup(this);
  for (const MountingChoice& choice : MountingChoices()) {
    auto* button = new QRadioButton(Text(choice.caption));
    button->setObjectName(Name("mount-", choice.name));
    mountings_->addButton(button, static_cast<int>(choice.mounting));
    mountingLayout->addWidget(button);
  }
  layout->addWidget(mountingBox_, 3, 0, 1, 2);

  seriesCaption_ = new QLabel(QStringLiteral("Normreihe"));
  series_ = new QComboBox;
  series_->setObjectName(QStringLiteral("series"));
  series_->addItem(QStringLiteral("keine"));
  for (const Series& series : AllSeries()) series_->addItem(Text(series.name));
  seriesCaption_->setBuddy(series_);
  series_->setAccessibleName(seriesCaption_->text());
  layout->addWidget(seriesCaption_, 4, 0);
  layout->addWidget(series_, 4, 1);

  unitCaption_ = new QLabel(QStringLiteral("Einheit"));
  unit_ = new QComboBox;
  unit_->setObjectName(QStringLiteral("unit"));
  unitCaption_->setBuddy(unit_);
  unit_->setAccessibleName(unitCaption_->text());
  layout->addWidget(unitCaption_, 5, 0);
  layout->addWidget(unit_, 5, 1);
}

QWidget* TEntwurf::CreateResult() {
  auto* result = new QGroupBox(QStringLiteral("Ergebnis"));
  result->setObjectName(QStringLiteral("result"));
  auto* layout = new QVBoxLayout(result);
  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("status"));
  status_->setWordWrap(true);
  status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(status_);

  values_ = new QWidget;
  values_->setObjectName(QStringLiteral("values"));
  auto* valueGrid = new QGridLayout(values_);
  valueGrid->setContentsMargins(0, 0, 0, 0);
  const std::array<std::pair<const char*, const char*>, 5> valueNames = {{
      {"rescaled", "Gerundet"},
      {"raw", "Roh (12 Nachkommastellen)"},
      {"lossless", "Verlustfrei"},
      {"impedance", "Kennwiderstand Z0"},
      {"reactance", "Blindwiderstand X"},
  }};
  for (int i = 0; i < 5; ++i) {
    ValueRow& row = valueRows_[i];
    row.caption = new QLabel(QString::fromUtf8(valueNames[i].second));
    row.value = new QLineEdit;
    row.value->setReadOnly(true);
    row.value->setObjectName(QString::fromUtf8(valueNames[i].first));
    row.value->setAccessibleName(row.caption->text());
    row.caption->setBuddy(row.value);
    valueGrid->addWidget(row.caption, i, 0);
    valueGrid->addWidget(row.value, i, 1);
    if (i < 3) {
      auto* copy = new QPushButton(QStringLiteral("Kopieren"));
      copy->setObjectName(QStringLiteral("copy-") + row.value->objectName());
      copy->setAccessibleName(row.caption->text() + QStringLiteral(" kopieren"));
      connect(copy, &QPushButton::clicked, this,
              [field = row.value] { QApplication::clipboard()->setText(field->text()); });
      valueGrid->addWidget(copy, i, 2);
    }
  }
  for (int i = 0; i < static_cast<int>(reports_.size()); ++i) {
    ValueRow& row = reports_[i];
    row.caption = new QLabel;
    row.value = new QLineEdit;
    row.value->setReadOnly(true);
    row.value->setObjectName(QStringLiteral("report-%1").arg(i));
    row.caption->setBuddy(row.value);
    valueGrid->addWidget(row.caption, 5 + i, 0);
    valueGrid->addWidget(row.value, 5 + i, 1);
  }
  layout->addWidget(values_);

  neighbours_ = ReadOnlyTable(QStringLiteral("neighbours"), 4);
  neighbours_->setAccessibleName(QStringLiteral("Normwerte"));
  neighbours_->setRowCount(2);
  neighbours_->setHorizontalHeaderLabels(
      {QStringLiteral("Wert"), QStringLiteral("ergibt"), QStringLiteral("Abweichung"),
       QStringLiteral("Toleranz")});
  neighbours_->setVerticalHeaderLabels({QStringLiteral("darunter"), QStringLiteral("dar\u00fcber")});
  neighbours_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  neighbours_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  layout->addWidget(neighbours_);

  chart_ = new EntwurfChart;
  chart_->setObjectName(QStringLiteral("chart"));
  chart_->setAccessibleName(QStringLiteral("Diagramm"));
  layout->addWidget(chart_, 1);
  chartCursor_ = new QLabel;
  chartCursor_->setObjectName(QStringLiteral("chart-cursor"));
  layout->addWidget(chartCursor_);
  chartValues_ = ReadOnlyTable(QStringLiteral("chart-values"), 2);
  chartValues_->setAccessibleName(QStringLiteral("Werte des Diagramms"));
  chartValues_->setMaximumHeight(160);
  chartValues_->verticalHeader()->hide();
  layout->addWidget(chartValues_);

  sweepBox_ = new QGroupBox(QStringLiteral("Tabelle"));
  auto* sweepLayout = new QVBoxLayout(sweepBox_);
  sweep_ = ReadOnlyTable(QStringLiteral("sweep-table"), 0);
  sweep_->setAccessibleName(QStringLiteral("Zeilen der Tabelle"));
  sweep_->setMinimumHeight(240);
  sweepLayout->addWidget(sweep_);
  layout->addWidget(sweepBox_, 1);

  notes_ = new QLabel;
  notes_->setObjectName(QStringLiteral("notes"));
  notes_->setWordWrap(true);
  layout->addWidget(notes_);

  auto* actions = new QHBoxLayout;
  auto* copyLink = new QPushButton(QStringLiteral("Link kopieren"));
  copyLink->setObjectName(QStringLiteral("copy-link"));
  connect(copyLink, &QPushButton::clicked, this,
          [this] { QApplication::clipboard()->setText(Text(Link())); });
  saveCsv_ = new QPushButton(QStringLiteral("CSV speichern\u2026"));
  saveCsv_->setObjectName(QStringLiteral("save-csv"));
  connect(saveCsv_, &QPushButton::clicked, this, &TEntwurf::AskToSaveCsv);
  actions->addWidget(copyLink);
  actions->addWidget(saveCsv_);
  actions->addStretch();
  // Takes the room the chart and the sweep leave when neither is shown.
  layout->addStretch(0);
  layout->addLayout(actions);
  return result;
}

void TEntwurf::TakeState(const DesignState& state) {
  const auto forms = DesignQuestions();
  for (int i = 0; i < static_cast<int>(forms.size()); ++i)
    if (forms[i] == state.form) questions_->button(i)->setChecked(true);
  if (questions_->checkedButton() == nullptr) questions_->button(0)->setChecked(true);
  models_->button(static_cast<int>(state.model))->setChecked(true);
  mountings_->button(static_cast<int>(state.mounting))->setChecked(true);
  for (const KnownRow& row : knowns_) row.field->setText(Text(state.Text(row.quantity)));
  series_->setCurrentIndex(state.series ? series_->findText(Text(state.series->name)) : 0);
  ShowQuestion();
  const int unit = unit_->findText(Text(state.unit));
  unit_->setCurrentIndex(state.unit.empty() || unit < 0 ? 0 : unit);
}

DesignState TEntwurf::State() const {
  DesignState state;
  state.form = DesignQuestions()[std::max(questions_->checkedId(), 0)];
  state.model = static_cast<CoilModel>(models_->checkedId());
  state.mounting = static_cast<Mounting>(mountings_->checkedId());
  for (const KnownRow& row : knowns_)
    state.texts[static_cast<int>(row.quantity)] = row.field->text().toStdString();
  state.series = series_->currentIndex() > 0 ? FindSeries(series_->currentText().toStdString())
                                             : nullptr;
  if (unit_->currentIndex() > 0) state.unit = unit_->currentText().toStdString();
  return state;
}

std::string TEntwurf::Link() const { return DesignLink(State()); }

// Shows the fields of the question's knowns in its order, and the model,
// series and units it takes.
void TEntwurf::ShowQuestion() {
  const DesignState state = State();
  const QuestionForm& form = FormOf(state);
  for (const KnownRow& row : knowns_) {
    for (QWidget* widget : {static_cast<QWidget*>(row.caption), static_cast<QWidget*>(row.field),
                            static_cast<QWidget*>(row.unit), static_cast<QWidget*>(row.rejection)}) {
      knownsLayout_->removeWidget(widget);
      widget->hide();
    }
  }
  QWidget* previous = questions_->checkedButton();
  for (int i = 0; i < form.knownCount; ++i) {
    for (const KnownRow& row : knowns_) {
      if (row.quantity != form.knowns[i]) continue;
      knownsLayout_->addWidget(row.caption, 2 * i, 0);
      knownsLayout_->addWidget(row.field, 2 * i, 1);
      knownsLayout_->addWidget(row.unit, 2 * i, 2);
      knownsLayout_->addWidget(row.rejection, 2 * i + 1, 1, 1, 2);
      row.caption->show();
      row.field->show();
      row.unit->show();
      row.rejection->setVisible(!row.rejection->text().isEmpty());
      setTabOrder(previous, row.field);
      previous = row.field;
    }
  }
  modelBox_->setVisible(UsesModel(*state.form));
  mountingBox_->setVisible(UsesMounting(form));
  seriesCaption_->setVisible(TakesSeries(form));
  series_->setVisible(TakesSeries(form));

  const QString kept = unit_->currentIndex() > 0 ? unit_->currentText() : QString();
  {
    const QSignalBlocker blocker(unit_);
    unit_->clear();
    unit_->addItem(QStringLiteral("automatisch"));
    for (const DisplayUnit& unit : DisplayUnits(form.unknown))
      if (!unit.text.empty()) unit_->addItem(Text(unit.text));
    const int index = unit_->findText(kept);
    unit_->setCurrentIndex(kept.isEmpty() || index < 0 ? 0 : index);
  }
  unitCaption_->setVisible(unit_->count() > 1);
  unit_->setVisible(unit_->count() > 1);
  for (int i = 3; i < 5; ++i) {
    valueRows_[i].caption->setVisible(form.tank);
    valueRows_[i].value->setVisible(form.tank);
  }
}

void TEntwurf::Update() {
  const DesignState state = State();
  result_ = ComputeDesign(state);
  ShowResult();
  ShowSweep(state);
  ShowChart(state);
  saveCsv_->setEnabled(result_.solved || (result_.sweep && result_.missing.empty()));
}

void TEntwurf::ShowResult() {
  for (const KnownRow& row : knowns_) {
    QString message;
    for (const Rejected& rejected : result_.rejected)
      if (rejected.quantity == row.quantity) message = Text(rejected.message);
    Show(row.rejection, message);
    row.rejection->setVisible(!message.isEmpty() && row.field->isVisibleTo(this));
    row.field->setAccessibleDescription(message);
  }
  Show(status_, Text(StatusText(result_)));
  const bool solved = result_.solved;
  const std::array<const std::string*, 5> texts = {&result_.rescaled, &result_.raw,
                                                   &result_.lossless, &result_.impedance,
                                                   &result_.reactance};
  values_->setVisible(solved);
  for (int i = 0; i < 5; ++i) Show(valueRows_[i].value, solved ? Text(*texts[i]) : QString());
  for (int i = 0; i < static_cast<int>(reports_.size()); ++i) {
    const bool shown = solved && i < static_cast<int>(result_.reports.size());
    reports_[i].caption->setVisible(shown);
    reports_[i].value->setVisible(shown);
    if (!shown) continue;
    Show(reports_[i].caption, Text(result_.reports[i].caption));
    reports_[i].value->setAccessibleName(reports_[i].caption->text());
    Show(reports_[i].value, Text(result_.reports[i].text));
  }
  neighbours_->setVisible(solved && result_.hasSeries);
  const std::array<const std::optional<Neighbour>*, 2> sides = {&result_.below, &result_.above};
  for (int row = 0; row < 2; ++row) {
    const std::optional<Neighbour>& side = *sides[row];
    const std::array<QString, 4> cells =
        side ? std::array<QString, 4>{Text(side->text), Text(side->gives), Text(side->deviation),
                                      Text(side->verdict)}
             : std::array<QString, 4>{QStringLiteral("keiner"), {}, {}, {}};
    for (int column = 0; column < 4; ++column) SetCell(neighbours_, row, column, cells[column]);
  }
  neighbours_->setFixedHeight(neighbours_->horizontalHeader()->height() + neighbours_->rowHeight(0) +
                              neighbours_->rowHeight(1) + 2 * neighbours_->frameWidth());
  QStringList notes;
  for (const std::string& note : notesOfLink_) notes << Text(note);
  Show(notes_, notes.join(QLatin1Char('\n')));
  notes_->setVisible(!notes.isEmpty());
}

// A sweep is tavelin-calc's table for the design's command.
void TEntwurf::ShowSweep(const DesignState& state) {
  const bool shown = result_.sweep && result_.missing.empty();
  sweepBox_->setVisible(shown);
  if (!shown) return;
  const std::string link = DesignLink(state);
  if (link != sweepLink_) {
    sweepLink_ = link;
    const SweepTable table = DesignSweep(state);
    sweep_->setRowCount(0);
    sweep_->setColumnCount(static_cast<int>(table.columns.size()));
    QStringList header;
    for (const std::string& name : table.columns) header << Text(name);
    sweep_->setHorizontalHeaderLabels(header);
    sweep_->setRowCount(static_cast<int>(table.rows.size()));
    for (std::size_t row = 0; row < table.rows.size(); ++row)
      for (std::size_t column = 0; column < table.rows[row].size(); ++column)
        SetCell(sweep_, static_cast<int>(row), static_cast<int>(column),
                Text(table.rows[row][column]));
    sweepProblem_ = table.problem;
  }
  if (!sweepProblem_.empty()) Show(status_, Text(sweepProblem_));
}

void TEntwurf::ShowChart(const DesignState& state) {
  // Drawn at the chart's size, which it has once the window is shown.
  if (!isVisible()) return;
  std::optional<Chart> chart;
  if (result_.solved) chart = DesignChart(state, chart_->width(), chart_->height());
  const bool shown = chart.has_value();
  chart_->setVisible(shown);
  chartCursor_->setVisible(shown);
  chartValues_->setVisible(shown);
  Show(chartCursor_, QString());
  if (shown) {
    chartValues_->setHorizontalHeaderLabels(
        {Text(chart->horizontal.name.substr(0, chart->horizontal.name.find(" / "))),
         Text(chart->vertical.name.substr(0, chart->vertical.name.find(" / ")))});
    const auto& points = CursorPoints(*chart);
    chartValues_->setRowCount(static_cast<int>(points.size()));
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
      SetCell(chartValues_, i, 0, Text(points[i].at));
      SetCell(chartValues_, i, 1, Text(points[i].gives));
    }
  }
  chart_->SetChart(std::move(chart));
}

bool TEntwurf::SaveCsv(const QString& path) {
  const std::string csv = DesignCsv(State());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(csv.data(), static_cast<qint64>(csv.size())) != static_cast<qint64>(csv.size()) ||
      !file.commit()) {
    Show(status_, QStringLiteral("CSV nicht gespeichert: ") + file.errorString());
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
