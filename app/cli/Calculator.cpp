// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/Calculator.h"

#include "app/cli/Invocation.h"
#include "app/cli/LineReader.h"
#include "app/cli/Usage.h"
#include "core/escaped_text.h"
#include "core/field_text.h"

#ifndef TAVELIN_VERSION
#define TAVELIN_VERSION "unknown"
#endif

namespace tavelin::calc {
namespace {

constexpr std::string_view Name = "tavelin-calc: ";
constexpr std::size_t OutputBlock = 64 * 1024;

// Computes the rows of one set of knowns and writes them through one
// buffer; reports each failure on `errors` in one write. A write error
// stops everything: `Stopped()`.
class RowRunner {
 public:
  RowRunner(const Invocation& invocation, ByteOutput& output, ByteOutput& errors)
      : invocation_(invocation),
        request_{invocation.mounting, invocation.series, invocation.format != Format::Text},
        layout_{invocation.form, invocation.series, invocation.unit, invocation.raw,
                invocation.format},
        writer_(WriterFor(layout_)),
        output_(output),
        errors_(errors) {
    text_.reserve(2 * OutputBlock);
    writer_->Header(text_);
  }

  void Run(const std::vector<KnownValue>& knowns, long line) {
    line_ = line;
    if (const std::optional<RowError> error = rows_.Start(knowns))
      return Fail(error->message, knowns);
    while (!stopped_ && rows_.Next()) {
      std::array<bool, Rows::MaxKnowns> fromRange{};
      for (std::size_t i = 0; i < rows_.Texts().size(); ++i)
        fromRange[i] = rows_.FromRange(static_cast<int>(i));
      Compute(rows_.Texts(), rows_.Typed(), fromRange);
      if (text_.size() >= OutputBlock) Flush();
    }
  }

  // A row of field texts as they stand, the knowns in the command's order.
  void RunPlain(std::span<const std::string_view> texts, long line) {
    line_ = line;
    Compute(texts, texts, {});
    if (text_.size() >= OutputBlock) Flush();
  }

  void Fail(const std::string& message, long line, const std::vector<KnownValue>& knowns = {}) {
    line_ = line;
    Fail(message, knowns);
  }

  // Writes what the buffer holds.
  void Flush() {
    if (stopped_ || text_.empty()) return;
    if (!output_.Write(text_)) Stop("Fehler beim Schreiben der Ausgabe: " + output_.error);
    text_.clear();
  }

  // Ends the run with one last message.
  void Stop(const std::string& message) {
    if (stopped_) return;
    line_ = 0;  // about the run, not a row
    rangeKnowns_.clear();
    Report(message);
    stopped_ = true;
  }

  // The input whose rows come next: a file's name, or empty for standard
  // input; and as a read error names it: "in.txt: ".
  void NameInput(std::string name) { input_ = std::move(name); }
  std::string InputName() const { return input_.empty() ? "" : input_ + ": "; }

  bool Stopped() const { return stopped_; }
  bool AnyFailed() const { return anyFailed_; }

 private:
  void Compute(std::span<const std::string_view> texts, std::span<const std::string_view> typed,
               const std::array<bool, Rows::MaxKnowns>& fromRange) {
    RowOutcome& row = row_;  // kept, so that its strings keep their room
    row.texts = texts;
    row.typed = typed;
    row.fromRange = fromRange;
    row.standard.reset();
    row.failure.clear();
    row.floatingPointFailure = false;
    // The knowns from ranges, which its messages name: "C=4,7n L=10u".
    rangeKnowns_.clear();
    AppendRangeKnowns(*invocation_.form, row, " ", rangeKnowns_);
    ComputeRow(*invocation_.form, texts, request_, result_);
    if (result_.solved) {
      const std::size_t rowStart = text_.size();
      row.standard = result_.standard;
      row.answer = &result_.answer;
      try {
        writer_->Computed(row, text_);
        row.answer = nullptr;
        return;
      } catch (const FloatingPointFailure& failure) {
        text_.resize(rowStart);  // what was written of the row
        row.answer = nullptr;
        // The window's error box adds the "." its message lacks.
        row.failure = std::string(failure.what()) + ".";
        row.floatingPointFailure = true;
        Report(row.failure);
        writer_->Failed(row, text_);
        return;
      }
    }
    ReportRejections(result_.rejections);
    result_.AppendMessage(row.failure);
    row.floatingPointFailure = result_.failure.has_value();
    if (result_.failure || result_.refusal || result_.rejections.count == 0) Report(row.failure);
    writer_->Failed(row, text_);
  }

  void ReportRejections(const Rejections& rejections) {
    for (int i = 0; i < rejections.count; ++i) {
      const Rejection& rejection = rejections.list[i];
      rejection_.clear();
      AppendRejectionMessage(rejection.position, rejection_);
      Report(rejection_, SymbolOf(invocation_.form->knowns[rejection.known]));
    }
  }

  // A row that could not be read or walked, with the knowns it was given
  // (a range as typed).
  void Fail(const std::string& message, const std::vector<KnownValue>& knowns = {}) {
    rangeKnowns_.clear();
    Report(message);
    std::array<std::string_view, Rows::MaxKnowns> texts, typed;
    for (std::size_t i = 0; i < knowns.size(); ++i) {
      if (const auto* text = std::get_if<KnownText>(&knowns[i])) {
        texts[i] = text->field;
        typed[i] = text->typed;
      } else {
        texts[i] = typed[i] = std::get<KnownRange>(knowns[i]).typed;
      }
    }
    RowOutcome row;
    row.texts = std::span(texts.data(), knowns.size());
    row.typed = std::span(typed.data(), knowns.size());
    row.failure = message;
    writer_->Failed(row, text_);
  }

  // One line on standard error, in one write, about the row (its line of
  // input and its knowns from ranges) and its `subject` when there is one:
  //   "tavelin-calc: Zeile 3, f=1G: f: oberhalb der Eigenresonanz"
  void Report(std::string_view message, std::string_view subject = {}) {
    anyFailed_ = true;
    report_.assign(Name);
    if (line_ > 0 && !input_.empty()) {
      AppendEscapedText(input_, report_);
      report_.append(", ");
    }
    if (line_ > 0) report_.append("Zeile ").append(std::to_string(line_));
    if (line_ > 0 && !rangeKnowns_.empty()) report_.append(", ");
    report_.append(rangeKnowns_);
    if (line_ > 0 || !rangeKnowns_.empty()) report_.append(": ");
    if (!subject.empty()) report_.append(subject).append(": ");
    AppendEscapedText(message, report_);
    report_ += '\n';
    errors_.Write(report_);
  }

  const Invocation& invocation_;
  const RowRequest request_;  // text rows show the result alone
  const RowLayout layout_;
  std::unique_ptr<RowWriter> writer_;
  ByteOutput& output_;
  ByteOutput& errors_;
  Rows rows_;
  std::string text_;         // the rows not yet written
  std::string report_;       // the message being written
  std::string rejection_;    // a rejected known's message, kept for its room
  std::string rangeKnowns_;  // the row's, for its messages
  std::string input_;        // the file the rows come from, empty for standard input
  RowOutcome row_;           // the row being written
  RowResult result_;         // and computed
  long line_ = 0;
  bool anyFailed_ = false, stopped_ = false;
};

// Whether a row's value in the command's order ends with its known's unit,
// which only KnownsOf reads.
bool AnyEndsWithUnit(const QuestionForm& form, const std::vector<std::string_view>& tokens) {
  for (std::size_t i = 0; i < tokens.size(); ++i)
    if (EndsWithUnit(tokens[i], form.knowns[i])) return true;
  return false;
}

void RunBatch(const Invocation& invocation, ByteInput& input, RowRunner& runner) {
  LineReader lines(input, [&] { runner.Flush(); });
  std::string_view line;
  std::vector<std::string_view> tokens;
  std::vector<KnownValue> knowns;
  for (long number = 1; !runner.Stopped(); ++number) {
    switch (lines.Next(line)) {
      case LineReader::Outcome::End: return;
      case LineReader::Outcome::ReadError:
        runner.Flush();
        runner.Stop("Fehler beim Lesen der Eingabe: " + runner.InputName() + input.error);
        return;
      case LineReader::Outcome::TooLong:
        runner.Fail("Zeile zu lang (h\u00f6chstens 65536 Bytes)", number);
        continue;
      case LineReader::Outcome::Line: break;
    }
    const bool plain = SplitLine(line, tokens);
    if (tokens.empty()) continue;
    if (plain && static_cast<int>(tokens.size()) == invocation.form->knownCount &&
        !AnyEndsWithUnit(*invocation.form, tokens))
      runner.RunPlain(tokens, number);
    else if (const std::optional<RowError> error = KnownsOf(*invocation.form, tokens, knowns))
      runner.Fail(error->message, number, knowns);
    else
      runner.Run(knowns, number);
  }
}

}  // namespace

int RunCalculator(const std::vector<std::string>& arguments, ByteInput& input, ByteOutput& output,
                  ByteOutput& errors) {
  const auto parsed = ParseCommandLine(arguments);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    std::string report(Name);
    AppendEscapedText(error->message, report);
    errors.Write(report + "\n" + CalculatorUsageLine);
    return 2;
  }
  if (const auto* request = std::get_if<Request>(&parsed)) {
    const bool written = output.Write(*request == Request::Help
                                          ? std::string_view(CalculatorUsage())
                                          : std::string_view("tavelin-calc " TAVELIN_VERSION "\n"));
    if (written) return 0;
    errors.Write(std::string(Name) + "Fehler beim Schreiben der Ausgabe: " + output.error + "\n");
    return 1;
  }
  const Invocation& invocation = std::get<Invocation>(parsed);
  // The calculation's floating-point settings, loaded once for all rows
  // rather than by every step of every row.
  fpu::Scope calculation;
  RowRunner runner(invocation, output, errors);
  if (!invocation.batch) runner.Run(invocation.knowns, 0);
  // The inputs in order; a row's messages name its file where there is
  // more than standard input.
  for (const std::string& name : invocation.inputs) {
    if (runner.Stopped()) break;
    runner.NameInput(name == "-" ? "" : name);
    if (name == "-") {
      RunBatch(invocation, input, runner);
      continue;
    }
    std::string error;
    const std::unique_ptr<ByteInput> file = OpenInputFile(name, error);
    if (!file) {
      runner.Flush();
      runner.Stop("Fehler beim Lesen der Eingabe: " + name + ": " + error);
      break;
    }
    RunBatch(invocation, *file, runner);
  }
  runner.Flush();
  return runner.AnyFailed() || runner.Stopped() ? 1 : 0;
}

namespace {

class NoInput final : public ByteInput {
 public:
  std::ptrdiff_t Read(char*, std::size_t) override { return 0; }
};

class TextOutput final : public ByteOutput {
 public:
  explicit TextOutput(std::string& text) : text_(text) {}
  bool Write(std::string_view bytes) override {
    text_.append(bytes);
    return true;
  }

 private:
  std::string& text_;
};

}  // namespace

CalculatorRun RunCalculator(const std::vector<std::string>& arguments) {
  CalculatorRun run{};
  NoInput input;
  TextOutput output(run.output), errors(run.errors);
  run.status = RunCalculator(arguments, input, output, errors);
  return run;
}

}  // namespace tavelin::calc
