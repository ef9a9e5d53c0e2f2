// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/cli/Calculator.h"

#include "app/cli/Invocation.h"
#include "app/cli/RowWriter.h"
#include "app/cli/Usage.h"

#ifndef TAVELIN_VERSION
#define TAVELIN_VERSION "unknown"
#endif

namespace tavelin::calc {
namespace {

constexpr const char* Name = "tavelin-calc: ";

// Computes the rows of one set of knowns and writes them; reports each
// failure on `errors`, after "Zeile N: " for a line of standard input.
class RowRunner {
 public:
  RowRunner(const Invocation& invocation, std::ostream& output, std::ostream& errors)
      : invocation_(invocation), writer_(WriterFor(invocation)), output_(output), errors_(errors) {
    writer_->Header(text_);
    Flush();
  }

  void Run(const std::vector<KnownValue>& knowns, long line) {
    line_ = line;
    if (const std::optional<RowError> error = rows_.Start(knowns)) return Fail(error->message);
    while (rows_.Next()) {
      Compute();
      Flush();
    }
  }

  void Fail(const std::string& message, long line) {
    line_ = line;
    Fail(message);
  }

  bool AnyFailed() const { return anyFailed_; }

 private:
  void Compute() {
    RowOutcome row;
    row.texts = rows_.Texts();
    for (std::size_t i = 0; i < row.texts.size(); ++i)
      row.fromRange[i] = rows_.FromRange(static_cast<int>(i));
    messages_.clear();
    try {
      const std::optional<Answer> knowns =
          ReadKnowns(*invocation_.form, row.texts,
                     [this](const std::string& message) { messages_.push_back(message); });
      if (knowns) {
        row.answer = Solve(*invocation_.form, invocation_.model, *knowns);
        // Text rows show the result alone.
        if (invocation_.form->resonance && invocation_.format != Format::Text)
          AddImpedanceAndReactance(*row.answer);
        if (invocation_.series)
          row.standard = NearestStandardValues(*invocation_.form, invocation_.model,
                                               *invocation_.series, *row.answer);
        writer_->Computed(row, text_);
        return;
      }
      row.failure = messages_.empty() ? "Error" : messages_.front();
    } catch (const FloatingPointFailure& failure) {
      text_.clear();  // what was written of the row
      // The window's error box adds the "." its message lacks.
      messages_.push_back(std::string(failure.what()) + ".");
      row.failure = messages_.back();
      row.floatingPointFailure = true;
      row.answer.reset();
    }
    for (const std::string& message : messages_) Report(message);
    writer_->Failed(row, text_);
  }

  void Fail(const std::string& message) {
    Report(message);
    RowOutcome row;
    row.failure = message;
    writer_->Failed(row, text_);
    Flush();
  }

  void Report(const std::string& message) {
    anyFailed_ = true;
    errors_ << Name;
    if (line_ > 0) errors_ << "Zeile " << line_ << ": ";
    errors_ << message << "\n";
  }

  void Flush() {
    output_.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    text_.clear();
  }

  const Invocation& invocation_;
  std::unique_ptr<RowWriter> writer_;
  std::ostream& output_;
  std::ostream& errors_;
  Rows rows_;
  std::string text_;  // the row being written
  std::vector<std::string> messages_;
  long line_ = 0;
  bool anyFailed_ = false;
};

}  // namespace

int RunCalculator(const std::vector<std::string>& arguments, std::istream& input,
                  std::ostream& output, std::ostream& errors) {
  const auto parsed = ParseCommandLine(arguments);
  if (const auto* error = std::get_if<UsageError>(&parsed)) {
    errors << Name << error->message << "\n" << CalculatorUsageLine;
    return 2;
  }
  if (const auto* request = std::get_if<Request>(&parsed)) {
    output << (*request == Request::Help ? CalculatorUsage : "tavelin-calc " TAVELIN_VERSION "\n");
    return 0;
  }
  const Invocation& invocation = std::get<Invocation>(parsed);
  RowRunner runner(invocation, output, errors);
  if (!invocation.batch) {
    runner.Run(invocation.knowns, 0);
  } else {
    std::string line;
    std::vector<std::string_view> tokens;
    std::vector<KnownValue> knowns;
    for (long number = 1; std::getline(input, line); ++number) {
      SplitLine(line, tokens);
      if (tokens.empty()) continue;
      if (const std::optional<RowError> error = KnownsOf(*invocation.form, tokens, knowns))
        runner.Fail(error->message, number);
      else
        runner.Run(knowns, number);
    }
  }
  return runner.AnyFailed() ? 1 : 0;
}

}  // namespace tavelin::calc
