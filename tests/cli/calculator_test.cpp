// SPDX-License-Identifier: GPL-3.0-or-later
// tavelin-calc between its streams: the window's digits, every question,
// the formats, ranges, batches with bad rows and the exit statuses.
#include "app/cli/Calculator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/cli/Usage.h"
#include "core/calculators.h"
#include "core/quantity.h"
#include "tests/core/window_examples.h"

namespace tavelin::calc {
namespace {

struct Result {
  int status;
  std::string output, errors;
};

// Input from a string, in pieces of at most `piece` bytes, then a read
// error where `failAtEnd` is set.
class TextInput : public ByteInput {
 public:
  explicit TextInput(std::string text, std::size_t piece = 4096, bool failAtEnd = false)
      : text_(std::move(text)), piece_(piece), failAtEnd_(failAtEnd) {}
  std::ptrdiff_t Read(char* buffer, std::size_t size) override {
    if (text_.empty() && failAtEnd_) {
      error = "Is a directory";
      return -1;
    }
    const std::size_t count = std::min({size, piece_, text_.size()});
    std::copy_n(text_.data(), count, buffer);
    text_.erase(0, count);
    ++reads;
    return static_cast<std::ptrdiff_t>(count);
  }
  int reads = 0;

 private:
  std::string text_;
  std::size_t piece_;
  bool failAtEnd_;
};

// Output into a string, each write kept apart; full after `room` bytes.
class TextOutput : public ByteOutput {
 public:
  explicit TextOutput(std::size_t room = std::string::npos) : room_(room) {}
  bool Write(std::string_view bytes) override {
    if (bytes.size() > room_) {
      error = "No space left on device";
      return false;
    }
    if (room_ != std::string::npos) room_ -= bytes.size();
    writes.emplace_back(bytes);
    text.append(bytes);
    return true;
  }
  std::string text;
  std::vector<std::string> writes;

 private:
  std::size_t room_;
};

Result Calc(const std::vector<std::string>& arguments, const std::string& input = "") {
  TextInput in(input);
  TextOutput out, err;
  const int status = RunCalculator(arguments, in, out, err);
  return {status, out.text, err.text};
}

// A known the window computes with and tavelin-calc refuses: a negative
// one ("-208n") or one read as infinity ("1e6000").
bool Refused(const std::vector<std::string>& knowns) {
  return std::any_of(knowns.begin() + 1, knowns.end(), [](const std::string& known) {
    try {
      fpu::Scope scope;
      const Extended value = ReadQuantityValue(known.substr(known.find('=') + 1)).value;
      return value < 0 || value == Infinity;
    } catch (const FloatingPointFailure&) {
      return false;
    }
  });
}

TEST(Calculator, WritesTheWindowsTextsForItsExamples) {
  for (const examples::Resonance& row : examples::ResonanceRows) {
    const std::vector<std::string> knowns = {"f", std::string("L=") + row.inductance,
                                             std::string("C=") + row.capacitance};
    SCOPED_TRACE(knowns[1] + " " + knowns[2]);
    std::vector<std::string> raw = {"--raw"};
    raw.insert(raw.end(), knowns.begin(), knowns.end());
    if (Refused(knowns)) {
      EXPECT_EQ(Calc(raw).output, "Error\n");
      continue;
    }
    EXPECT_EQ(Calc(raw).output, row.written[0] + "\n");
    if (row.written.size() < 2) continue;
    std::vector<std::string> unit = {"--unit=" + std::string(FrequencyUnits[row.unit].entry)};
    unit.insert(unit.end(), knowns.begin(), knowns.end());
    EXPECT_EQ(Calc(unit).output, row.written[1] + "\n");
  }
  for (const examples::Coil& row : examples::CoilRows) {
    const std::vector<std::string> knowns = {"coil", std::string("D=") + row.diameter,
                                             std::string("l=") + row.length,
                                             std::string("N=") + row.turns};
    SCOPED_TRACE(knowns[1] + " " + knowns[2] + " " + knowns[3]);
    std::vector<std::string> raw = {"--raw"};
    raw.insert(raw.end(), knowns.begin(), knowns.end());
    if (Refused(knowns)) {
      EXPECT_EQ(Calc(raw).output, "Error\n");
      continue;
    }
    EXPECT_EQ(Calc(raw).output, row.written[0] + "\n");
    if (row.written.size() < 2) continue;
    std::vector<std::string> unit = {"--unit", std::string(InductanceUnits[row.unit].entry)};
    unit.insert(unit.end(), knowns.begin(), knowns.end());
    EXPECT_EQ(Calc(unit).output, row.written[1] + "\n");
  }
}

TEST(Calculator, AnswersEveryQuestion) {
  struct Row {
    std::vector<std::string> arguments;
    const char* output;
  };
  const Row rows[] = {
      {{"f", "L=4,7u", "C=2,2n"}, "1.565 MHz\n"},
      {{"f", "C=2,2n", "L=4,7u"}, "1.565 MHz\n"},
      {{"f", "4,7u", "2,2n"}, "1.565 MHz\n"},
      {{"C", "f=7,1M", "L=10u"}, "50.249 pF\n"},
      {{"L", "f=1M", "C=100p"}, "253.303 uH\n"},
      {{"coil", "D=10m", "l=12m", "N=5"}, "208.333 nH\n"},
      {{"--model=nagaoka", "coil", "D=10m", "l=12m", "N=5"}, "149.455 nH\n"},
      {{"N", "D=10m", "l=12m", "L=4,7u"}, "23.749 Wnd\n"},
      {{"N", "D=10m", "l=12m", "L=4,7u", "--model", "nagaoka"}, "28.039 Wnd\n"},
      {{"l", "D=10m", "N=20", "L=4,7u"}, "8.511 mm\n"},
      {{"l", "D=10m", "N=20", "L=4,7u", "--model=nagaoka"}, "3.927 mm\n"},
      {{"--unit=kHz", "f", "L=4,7u", "C=2,2n"}, "1565.164 KHz\n"},
      {{"--series=E12", "C", "f=7,1M", "L=10u"},
       "50.249 pF  below=47p (7.341 MHz)  above=56p (6.726 MHz)\n"},
      {{"--series=E24", "N", "D=10m", "l=12m", "L=4,7u"},
       "23.749 Wnd  below=23 (4.408 uH)  above=24 (4.800 uH)\n"},
      {{"--series=E6", "coil", "D=10m", "l=12m", "N=5"}, "208.333 nH  below=150n  above=220n\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments[0] + " " + row.arguments[1]);
    const Result result = Calc(row.arguments);
    EXPECT_EQ(result.output, row.output);
    EXPECT_EQ(result.status, result.errors.empty() ? 0 : 1);
  }
}

// Values as datasheets print them: µ for u, and the known's own unit after
// the value, with or without a space; a length's m only after a prefix.
TEST(Calculator, TakesValuesAsDatasheetsPrintThem) {
  const struct {
    std::vector<std::string> arguments;
    std::string input, output;
  } rows[] = {
      {{"f", "L=4,7\xC2\xB5", "C=2,2n"}, "", "1.565 MHz\n"},    // micro sign
      {{"f", "L=4,7\xCE\xBCH", "C=2,2nF"}, "", "1.565 MHz\n"},  // Greek mu
      {{"f", "4,7uH", "2,2 nF"}, "", "1.565 MHz\n"},
      {{"f", "L=4,7", "\xC2\xB5H", "C=2,2", "nF"}, "", "1.565 MHz\n"},  // unit as its own word
      {{"C", "f=7,1MHz", "L=10 uH"}, "", "50.249 pF\n"},
      {{"C", "f=7,1Mhz", "L=10u"}, "", "50.249 pF\n"},
      {{"f", "L=4,7uh", "C=2,2nf"}, "", "1.565 MHz\n"},  // the unit in any case
      {{"--unit=\xC2\xB5H", "L", "f=1M", "C=100p"}, "", "253.303 uH\n"},
      {{"coil", "D=10mm", "l=12 mm", "N=5"}, "", "208.333 nH\n"},
      {{"coil", "D=10m", "l=12m", "N=5"}, "", "208.333 nH\n"},  // 10 milli, as the window reads
      {{"--model=rosa", "coil", "D=20mm", "l=20mm", "N=10", "d=1800um"},
       "",
       "1.269 uH  model=rosa\n"},
      {{"f", "L=1u", "C=1nF..2,2nF@E3"}, "", "C=1n  5.033 MHz\nC=2,2n  3.393 MHz\n"},
      {{"f", "-"},
       "4,7\xC2\xB5H 2,2nF\nL=4,7 uH;C=2,2 nF\n4,7uH 2,2nF\n",
       "1.565 MHz\n1.565 MHz\n1.565 MHz\n"},
      // Not a unit of the known, or m with no prefix: the reader's refusal.
      {{"f", "L=4,7uF", "C=2,2n"}, "", "Error\n"},
      {{"coil", "D=10 m", "l=12m", "N=5"}, "", "Error\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.arguments[1]);
    EXPECT_EQ(Calc(row.arguments, row.input).output, row.output);
  }
  EXPECT_EQ(Calc({"f", "L=4,7uF", "C=2,2n"}).errors,
            "tavelin-calc: L: Error, invalid input data [4] !\n");
}

TEST(Calculator, MachineFormatsLoseNothing) {
  EXPECT_EQ(Calc({"--format=json", "f", "L=4n7", "C=2,2n"}).output,
            "{\"L\":\"4.6999999999999999996e-9\",\"C\":\"2.2e-9\",\"f\":\"49494832.88837733544\","
            "\"Z0\":\"1.4616304718921388044\",\"X\":\"1.4616304718921388044\"}\n");
  EXPECT_EQ(Calc({"--format=tsv", "--series=E12", "N", "D=10m", "l=12m", "L=4,7u"}).output,
            "D\tl\tL\tN\tbelow.N\tbelow.L\tabove.N\tabove.L\terror\n"
            "0.01\t0.011999999999999999999\t0.0000047\t23.748684174075834468\t23\t"
            "0.000004408333333333333334\t24\t0.0000048000000000000000003\t\n");
  EXPECT_EQ(Calc({"--format=json", "--series=E6", "coil", "D=10m", "l=12m", "N=5"}).output,
            "{\"D\":\"0.01\",\"l\":\"0.011999999999999999999\",\"N\":\"5\","
            "\"L\":\"2.0833333333333333335e-7\",\"below\":{\"L\":\"1.5e-7\"},"
            "\"above\":{\"L\":\"2.2e-7\"}}\n");
  // A failed row keeps its knowns: as read, or as given where they read as
  // none; its message names the known.
  EXPECT_EQ(Calc({"--format=csv", "f", "L=0", "C=1"}).output,
            "L,C,f,Z0,X,error\n0,1,,,,\"L: Error, invalid input data [0] !\"\n");
  EXPECT_EQ(Calc({"--format=json", "f", "L=1e4000", "C=1e4000"}).output,
            "{\"L\":\"1.00000000000000000006e+4000\",\"C\":\"1.00000000000000000006e+4000\","
            "\"error\":\"Gleitkommaüberlauf.\"}\n");
}

// Values beyond the range follow one rule in every format: an infinite
// known is refused by name, a report fails only where its true value
// leaves the range, a range cannot reach infinity.
TEST(Calculator, ValuesBeyondTheRangeFollowOneRule) {
  const struct {
    std::vector<std::string> arguments;
    std::string output, errors;
    int status;
  } rows[] = {
      {{"--format=json", "f", "L=1e6000", "C=16p"},
       "{\"L\":\"1e6000\",\"C\":\"1.6e-11\",\"error\":\"L: unendlich, nur endliche Werte sind "
       "m\u00f6glich\"}\n",
       "tavelin-calc: L: unendlich, nur endliche Werte sind m\u00f6glich\n",
       1},
      {{"coil", "D=1e6000", "l=1", "N=1"},
       "Error\n",
       "tavelin-calc: D: unendlich, nur endliche Werte sind m\u00f6glich\n",
       1},
      {{"--format=tsv", "f", "L=1e4000", "C=1e-4000"},
       "L\tC\tf\tZ0\tX\terror\n1.00000000000000000006e+4000\t1e-4000\t0.15915494309189533577\t"
       "1.00000000000000000006e+4000\t1.00000000000000000006e+4000\t\n",
       "",
       0},
      {{"--format=json", "C", "f=1e-2000", "L=1e-900"},
       "{\"f\":\"1e-2000\",\"L\":\"1e-900\",\"C\":\"2.5330295910584442862e+4898\","
       "\"Z0\":\"6.2831853071795864764e-2900\",\"X\":\"6.283185307179586477e-2900\"}\n",
       "",
       0},
      {{"coil", "D=1e-4000", "l=1", "N=1"},
       "Error\n",
       "tavelin-calc: L: kleiner als jede Zahl des Zahlenbereichs (unter 3,6e-4951)\n",
       1},
      {{"f", "L=1u", "C=1n..1e6000@E3"},
       "",
       "tavelin-calc: C: der Bereich \u00bb1n..1e6000\u00ab reicht bis unendlich; eine Reihe hat "
       "nur endliche Werte\n",
       2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.arguments[1]);
    const Result result = Calc(row.arguments);
    EXPECT_EQ(result.output, row.output);
    EXPECT_EQ(result.errors.substr(0, result.errors.find('\n') + 1), row.errors);
    EXPECT_EQ(result.status, row.status);
  }
}

TEST(Calculator, RangesGiveARowForEveryCombination) {
  const Result e12 = Calc({"f", "L=10u", "C=1n..10n@E12"});
  EXPECT_EQ(e12.status, 0);
  EXPECT_EQ(e12.output.substr(0, e12.output.find('\n', 40)),
            "C=1n  1.592 MHz\nC=1,2n  1.453 MHz\nC=1,5n  1.299 MHz");
  EXPECT_EQ(std::count(e12.output.begin(), e12.output.end(), '\n'), 13);

  EXPECT_EQ(Calc({"f", "L=1u..2,2u@E3", "C=1n..1,5n@e6"}).output,
            "L=1u  C=1n  5.033 MHz\n"
            "L=1u  C=1,5n  4.109 MHz\n"
            "L=2,2u  C=1n  3.393 MHz\n"
            "L=2,2u  C=1,5n  2.771 MHz\n");
  const Result empty = Calc({"f", "L=10u", "C=1,1n..1,15n@E12"});
  EXPECT_EQ(empty.status, 1);
  EXPECT_EQ(empty.output, "Error\n");
  EXPECT_EQ(empty.errors,
            "tavelin-calc: C: der Bereich »1,1n..1,15n« enthält keinen Wert der Reihe E12\n");
}

// A row of a sweep that fails still says which knowns it had, in every
// format and on the error stream.
TEST(Calculator, FailedRowsKeepTheirKnowns) {
  const std::vector<std::string> sweep = {"Q", "D=20m", "l=20m", "N=10", "d=1,8m", "f=100M..1G@E3"};
  const auto with = [&](const std::string& format) {
    std::vector<std::string> arguments = {"--format=" + format};
    arguments.insert(arguments.end(), sweep.begin(), sweep.end());
    const std::string output = Calc(arguments).output;
    return output.substr(output.rfind('\n', output.size() - 2) + 1);
  };
  const Result text = Calc(sweep);
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.output.substr(text.output.find('\n') + 1),
            "f=220M  Error\nf=470M  Error\nf=1G  Error\n");
  EXPECT_EQ(text.errors.substr(0, text.errors.find('\n') + 1),
            "tavelin-calc: f=220M: f: oberhalb der Eigenresonanz\n");
  EXPECT_EQ(with("csv"),
            "0.02,0.02,10,0.0017999999999999999999,1000000000,1,,,,,,,,,,,"
            "f: oberhalb der Eigenresonanz\n");
  EXPECT_EQ(with("json"),
            "{\"D\":\"0.02\",\"l\":\"0.02\",\"N\":\"10\","
            "\"d\":\"0.0017999999999999999999\",\"f\":\"1000000000\",\"er\":\"1\","
            "\"error\":\"f: oberhalb der Eigenresonanz\"}\n");
  // A reversed range in a row is told as on the command line.
  EXPECT_EQ(Calc({"f", "-"}, "L=10u C=10n..1n@E6\n").errors,
            "tavelin-calc: Zeile 1: C: der Bereich \u00bb10n..1n\u00ab ist umgekehrt: erst das "
            "kleinere Ende\n");
  // A row that cannot be read keeps the knowns it gave.
  EXPECT_EQ(Calc({"--format=csv", "f", "-"}, "L=1u\n").output,
            "L,C,f,Z0,X,error\n0.000001,,,,,es fehlt \u00bbC\u00ab (erwartet: L C)\n");
  const Result overflow = Calc({"f", "L=1e4000", "C=1e3999..1,5e3999@E6"});
  EXPECT_EQ(overflow.output,
            "C=1e3999  Gleitkomma\u00fcberlauf.\nC=1,5e3999  Gleitkomma\u00fcberlauf.\n");
  EXPECT_EQ(overflow.errors.substr(0, overflow.errors.find('\n') + 1),
            "tavelin-calc: C=1e3999: Gleitkomma\u00fcberlauf.\n");
}

TEST(Calculator, BatchRowsKeepGoingAfterBadOnes) {
  const std::string input =
      "# L C\n"
      "4,7u 2,2n\n"
      "\n"
      "C=16p;L=208n   # named, in any order\n"
      "4,7u 0\n"
      "-208n\t16p\n"
      "4,7u\n"
      "4,7u 2,2n 1\n"
      "L=1 X=2\n"
      "10u 1n..1,5n@E6\r\n";
  const Result result = Calc({"f", "-"}, input);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.output,
            "1.565 MHz\n87.243 MHz\nError\nError\nError\nError\nError\n"
            "C=1n  1.592 MHz\nC=1,5n  1.299 MHz\n");
  EXPECT_EQ(result.errors,
            "tavelin-calc: Zeile 5: C: Error, invalid input data [0] !\n"
            "tavelin-calc: Zeile 6: L: negativer Wert, nur positive Werte sind möglich\n"
            "tavelin-calc: Zeile 7: es fehlt »C« (erwartet: L C)\n"
            "tavelin-calc: Zeile 8: zu viele Werte (erwartet: L C)\n"
            "tavelin-calc: Zeile 9: unbekannte Größe »X« (erwartet: L C)\n");
  EXPECT_EQ(Calc({"--format=tsv", "coil", "-"}, "").output, "D\tl\tN\tL\terror\n");
}

// Rows of plain texts skip the naming and range machinery: what they write
// must be what the same rows with names write, in every format.
TEST(Calculator, PlainRowsWriteWhatNamedRowsWrite) {
  struct Question {
    std::string command;
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
  };
  const Question questions[] = {
      {"f",
       {"L", "C"},
       {{"4,7u", "2,2n"},
        {"208n", "16p"},
        {"1.5E3k", "4k7"},
        {"x", "1n"},
        {"-1u", "1n"},
        {"1e-4000", "1e-4000"},
        {"0", "0"}}},
      {"l", {"D", "N", "L"}, {{"10m", "5", "208,333n"}, {"35,79m", "1", "49,41u"}}},
  };
  for (const Question& question : questions) {
    std::string plain, named;
    for (const std::vector<std::string>& row : question.rows) {
      for (std::size_t i = 0; i < row.size(); ++i) {
        plain += row[i] + (i + 1 < row.size() ? " " : "\n");
        named += question.names[i] + "=" + row[i] + (i + 1 < row.size() ? " " : "\n");
      }
    }
    for (const char* format : {"--format=text", "--format=json", "--format=tsv"}) {
      SCOPED_TRACE(question.command + " " + format);
      for (const char* model : {"--model=simple", "--model=nagaoka"}) {
        if (question.command == "f" && std::string(model) == "--model=nagaoka") continue;
        const Result fast = Calc({format, model, question.command, "-"}, plain);
        const Result general = Calc({format, model, question.command, "-"}, named);
        EXPECT_EQ(fast.status, general.status);
        EXPECT_EQ(fast.output, general.output);
        EXPECT_EQ(fast.errors, general.errors);
      }
    }
  }
}

TEST(Calculator, WrongUsageExitsWithTwo) {
  const std::vector<std::string> calls[] = {
      {},
      {"x"},
      {"f", "L=1"},
      {"f", "L=1", "C=1", "--bad"},
      {"f", "L=1", "L=2"},
      {"f", "l=1", "C=1"},  // l is the length
      {"--model=nagaoka", "f", "L=1", "C=1"},
      {"--model=long", "coil", "D=1", "l=1", "N=1"},
      {"--series=E13", "C", "f=1", "L=1"},
      {"--series=E12", "f", "L=1", "C=1"},
      {"--unit=nF", "f", "L=1", "C=1"},
      {"--format=xml", "f", "L=1", "C=1"},
      {"f", "L=1", "C=1n..2n@E5"},
      {"f", "L=1", "C=1", "--unit"},
      {"f", "L=10u", "C=10n..1n@E12"},  // reversed
      {"f", "L=10u", "C=1n..10n"},      // no series
      {"f", "L=10u", "C=0..10n@E3"},    // from 0
      {"f", "L=10u", "C=-1n..10n@E3"},  // from below 0
      {"f", "-", "4,7u"},
      {"--m=free", "srf", "D=1", "l=1", "N=1", "d=0,1"},  // --model or --mount
      {"-x", "f", "L=1", "C=1"},
      {"f", "L=1u", "-"},
      {"--raw=x", "f", "L=1", "C=1"},
      {"--raw", "--unit=MHz", "f", "L=1", "C=1"},
      {"--raw", "--format=csv", "f", "L=1", "C=1"},
      {"--unit=pF", "srf", "D=20m", "l=20m", "N=10", "d=1,8m"},
      {"--help=x"},
      {"--vers=1"},
  };
  for (const std::vector<std::string>& call : calls) {
    const Result result = Calc(call);
    EXPECT_EQ(result.status, 2) << result.errors;
    EXPECT_EQ(result.output, "");
    EXPECT_NE(result.errors.find("\nAufruf: tavelin-calc"), std::string::npos) << result.errors;
  }
  EXPECT_EQ(Calc({"f", "L=1", "L=2"}).errors.find("tavelin-calc: »L« ist zweimal angegeben\n"), 0u);
  EXPECT_EQ(Calc({"f", "L=10u", "C=-1n..10n@E3"})
                .errors.find("tavelin-calc: C: der Bereich »-1n..10n« beginnt nicht \u00fcber 0; "
                             "eine Reihe hat nur "
                             "Werte \u00fcber 0\n"),
            0u);
}

// Options and operands as GNU tools take them: a long option by a prefix
// that names only it, short ones together, values in any case, and files
// whose rows to read where "-" stands.
TEST(Calculator, TakesOptionsAndFilesAsGnuToolsDo) {
  EXPECT_EQ(Calc({"--form=JSON", "f", "L=1u", "C=1n"}).output.substr(0, 15), "{\"L\":\"0.000001\"");
  EXPECT_EQ(Calc({"--mod", "NAGAOKA", "coil", "D=10m", "l=12m", "N=5"}).output, "149.455 nH\n");
  EXPECT_EQ(Calc({"--hel"}).status, 0);
  EXPECT_EQ(Calc({"--vers"}).output.rfind("tavelin-calc ", 0), 0u);
  EXPECT_EQ(Calc({"-vh"}).output.rfind("tavelin-calc ", 0), 0u);
  EXPECT_EQ(Calc({"--m=free", "f"})
                .errors.rfind("tavelin-calc: mehrdeutige Option »--m« (--model, --mount)\n", 0),
            0u);

  const std::string folder = testing::TempDir();
  const std::string first = folder + "tavelin-rows-1.txt", second = folder + "tavelin-rows-2.txt";
  std::ofstream(first) << "4,7u 2,2n\n10u 0\n";
  std::ofstream(second) << "1u 1n\n";
  const Result files = Calc({"f", first, "-", second}, "10u 1n\n");
  EXPECT_EQ(files.output, "1.565 MHz\nError\n1.592 MHz\n5.033 MHz\n");
  EXPECT_EQ(files.errors,
            "tavelin-calc: " + first + ", Zeile 2: C: Error, invalid input data [0] !\n");
  const Result missing = Calc({"f", folder + "no-such-rows.txt"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.errors.rfind(
                "tavelin-calc: Fehler beim Lesen der Eingabe: " + folder + "no-such-rows.txt: ", 0),
            0u);
  // A text that is no value among values is a known its row rejects.
  EXPECT_EQ(Calc({"f", "4x7u", "1n"}).errors, "tavelin-calc: L: Error, invalid input data [2] !\n");
  std::remove(first.c_str());
  std::remove(second.c_str());
}

TEST(Calculator, RefusesWhatCannotBeRightAndSaysWhy) {
  struct Row {
    std::vector<std::string> arguments;
    const char* output;
    const char* errors;
  };
  const Row rows[] = {
      {{"coil", "D=10m", "l=-10m", "N=3"},
       "Error\n",
       "tavelin-calc: l: negativer Wert, nur positive Werte sind m\u00f6glich\n"},
      {{"l", "D=10m", "N=3", "L=-1u"},
       "Error\n",
       "tavelin-calc: L: negativer Wert, nur positive Werte sind m\u00f6glich\n"},
      {{"--model=nagaoka", "l", "D=35,79m", "N=1", "L=49,41u"},
       "Error\n",
       "tavelin-calc: L: keine Spule mit D/l von 1e-4 bis 1e4 gibt diese Induktivit\u00e4t, und "
       "au\u00dferhalb davon ist das Modell nagaoka nicht gepr\u00fcft\n"},
      {{"--model=nagaoka", "coil", "D=1", "l=10u", "N=1"},
       "Error\n",
       "tavelin-calc: D/l liegt au\u00dferhalb von 1e-4 bis 1e4, wo das Modell nagaoka "
       "gepr\u00fcft ist\n"},
      {{"--model=nagaoka", "coil", "D=1", "l=100u", "N=1"}, "6.344 uH\n", ""},  // D/l = 1e4
      // The unit is chosen by the rounded text, and fF is there for tiny C.
      {{"coil", "D=10m", "l=10m", "N=10"}, "1.000 uH\n", ""},
      {{"C", "f=10G", "L=100n"}, "2.533 fF\n", ""},
      // No whole turn below 1: said, not dropped.
      {{"--series=E12", "N", "D=10m", "l=12m", "L=1n"},
       "0.3464 Wnd  below=keiner  above=1 (8.333 nH)\n",
       ""},
      {{"--format=json", "--series=E12", "N", "D=10m", "l=12m", "L=1n"},
       "{\"D\":\"0.01\",\"l\":\"0.011999999999999999999\",\"L\":\"1e-9\","
       "\"N\":\"0.34641016151377545867\",\"below\":null,"
       "\"above\":{\"N\":\"1\",\"L\":\"8.333333333333333334e-9\"}}\n",
       ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments[1] + " " + row.arguments[2]);
    const Result result = Calc(row.arguments);
    EXPECT_EQ(result.output, row.output);
    EXPECT_EQ(result.errors, row.errors);
    EXPECT_EQ(result.status, *row.errors ? 1 : 0);
  }
}

// A coil wound from 1.8 mm wire at a pitch of 2 mm, and what its models give,
// each row saying which model gave its inductance and how it is mounted.
TEST(Calculator, AnswersTheWoundCoilsQuestions) {
  struct Row {
    std::vector<std::string> arguments;
    const char* output;
  };
  const Row rows[] = {
      {{"--model=rosa", "coil", "D=20m", "l=20m", "N=10", "d=1,8m"}, "1.269 uH  model=rosa\n"},
      {{"--model=nagaoka", "coil", "D=20m", "l=20m", "N=10"}, "1.359 uH\n"},
      {{"--model=rosa", "coil", "D=20m", "l=100m", "N=10", "d=1,8m"}, "510.991 nH  model=helix\n"},
      {{"--model=rosa", "--series=E12", "N", "D=20m", "l=15m", "L=1,5u", "d=1,2m"},
       "9.788 Wnd  below=9 (1.273 uH)  above=10 (1.564 uH)  model=rosa\n"},
      {{"--model=rosa", "--series=E12", "l", "D=20m", "N=10", "L=1,269u", "d=1,8m"},
       "19.992 mm  below=18m (1.355 uH)  above=22m (1.195 uH)  model=rosa\n"},
      {{"--model=rosa", "l", "D=20m", "N=10", "L=1u", "d=1,8m"}, "28.980 mm  model=helix\n"},
      // Close-wound, the wire's diameter typed either way.
      {{"--model=rosa", "coil", "D=0.1", "l=0.001", "N=10", "d=0.0001"}, "33.987 uH  model=rosa\n"},
      {{"--model=rosa", "coil", "D=0.1", "l=0.001", "N=10", "d=0,1m"}, "33.987 uH  model=rosa\n"},
      {{"srf", "D=20m", "l=20m", "N=10", "d=1,8m"}, "194.595 MHz  Cs=624.724 fF  mount=free\n"},
      {{"srf", "D=20m", "l=20m", "N=10", "d=1,8m", "er=2,25"},
       "169.608 MHz  Cs=874.115 fF  mount=free\n"},
      {{"--mount=grounded", "srf", "D=20m", "l=20m", "N=10", "d=1,8m"},
       "147.316 MHz  Cs=920.000 fF  model=rosa  mount=grounded\n"},
      // Reports in their own units, whatever the result's.
      {{"--raw", "srf", "D=20m", "l=20m", "N=10", "d=1,8m"},
       "194594541.804430350000  Cs=624.724 fF  mount=free\n"},
      {{"Q", "D=20m", "l=20m", "N=10", "d=1,8m", "f=10M"},
       "212.730  L=1.269 uH  Leff=1.272 uH  X=79.924 Ohm  Rdc=4.259 mOhm  Rac=373.726 mOhm  "
       "Cs=624.724 fF  fsrf=194.595 MHz  model=rosa  mount=free\n"},
      {{"Q", "D=20m", "l=20m", "N=10", "d=1,8m", "f=1k"},
       "1.846  L=1.269 uH  Leff=1.269 uH  X=7.971 mOhm  Rdc=4.259 mOhm  Rac=4.319 mOhm  "
       "Cs=624.724 fF  fsrf=194.595 MHz  model=rosa  mount=free\n"},
      {{"--mount=grounded", "Q", "D=20m", "l=20m", "N=10", "d=1,8m", "f=10M"},
       "212.311  L=1.269 uH  Leff=1.275 uH  X=80.082 Ohm  Rdc=4.259 mOhm  Rac=373.726 mOhm  "
       "Cs=920.000 fF  fsrf=147.316 MHz  model=rosa  mount=grounded\n"},
      {{"--format=tsv", "Q", "20m", "20m", "10", "1,8m", "10M"},
       "D\tl\tN\td\tf\ter\tQ\tL\tLeff\tX\tRdc\tRac\tCs\tfsrf\tmodel\tmount\terror\n"
       "0.02\t0.02\t10\t0.0017999999999999999999\t10000000\t1\t212.7302974434594378\t"
       "0.0000012686777336331520637\t0.0000012720369534133547037\t79.92443895876274407\t"
       "0.004259193131187288096\t0.37372609963912424653\t6.2472412308836133255e-13\t"
       "194594541.8044303504\trosa\tfree\t\n"},
      {{"--format=json", "srf", "20m", "20m", "10", "1,8m"},
       "{\"D\":\"0.02\",\"l\":\"0.02\",\"N\":\"10\",\"d\":\"0.0017999999999999999999\","
       "\"er\":\"1\",\"fsrf\":\"194594541.8044303504\",\"Cs\":\"6.2472412308836133255e-13\","
       "\"mount\":\"free\"}\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.arguments[0] + " " + row.arguments[1] + " " + row.arguments[2]);
    const Result result = Calc(row.arguments);
    EXPECT_EQ(result.output, row.output);
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.status, 0);
  }
  // The permittivity may be left out of a line too, by name or by place.
  EXPECT_EQ(Calc({"srf", "-"},
                 "20m 20m 10 1,8m\nD=20m l=20m N=10 d=1,8m er=2,25\n"
                 "20m 20m 10 1,8m 2,25\n")
                .output,
            "194.595 MHz  Cs=624.724 fF  mount=free\n169.608 MHz  Cs=874.115 fF  mount=free\n"
            "169.608 MHz  Cs=874.115 fF  mount=free\n");
}

// A coil at the edge of a measured table (l/D = 0.1, 10 or 50, p/d = 1)
// is inside it, however its values are typed.
TEST(Calculator, TakesCoilsAtTheEdgesOfTheTables) {
  const std::vector<std::vector<std::string>> calls = {
      {"srf", "D=0.1", "l=0.01", "N=5", "d=1m"},
      {"--mount=grounded", "srf", "D=10m", "l=1m", "N=2", "d=0,1m"},
      {"--mount=grounded", "srf", "D=1m", "l=50m", "N=40", "d=0,5m"},
      {"Q", "D=10m", "l=6m", "N=20", "d=0,3m", "f=1M"},
      {"Q", "D=3m", "l=30m", "N=40", "d=0,5m", "f=1M"},
  };
  for (const std::vector<std::string>& call : calls) {
    const Result result = Calc(call);
    EXPECT_EQ(result.status, 0) << call[1] << " " << call[2] << ": " << result.errors;
  }
}

TEST(Calculator, RefusesWoundCoilsItsModelsDoNotHold) {
  struct Row {
    std::vector<std::string> arguments;
    const char* errors;
  };
  const Row rows[] = {
      {{"--model=rosa", "coil", "D=20m", "l=10m", "N=10", "d=1,5m"},
       "d: dicker als die Steigung l/N, die Windungen \u00fcberlappen"},
      {{"srf", "D=2m", "l=5m", "N=1", "d=4m"},
       "d: nicht d\u00fcnner als der Durchmesser D, so passt der Draht in keine Windung"},
      {{"srf", "D=20m", "l=20m", "N=0,5", "d=1m"},
       "N: weniger als eine Windung, f\u00fcr die die Modelle des Drahts nicht gelten"},
      {{"srf", "D=1m", "l=20m", "N=5", "d=0,5m"},
       "l: die Steigung l/N ist nicht kleiner als der Umfang \u03c0D"},
      {{"srf", "D=100m", "l=1m", "N=10", "d=0,05m"},
       "l: l/D kleiner als 0,1, k\u00fcrzer als jede Spule, deren Eigenkapazit\u00e4t gemessen "
       "ist"},
      {{"--mount=grounded", "srf", "D=2m", "l=120m", "N=100", "d=1m"},
       "l: l/D gr\u00f6\u00dfer als 50, l\u00e4nger als jede Spule in Medhursts Tabelle der "
       "Eigenkapazit\u00e4t"},
      {{"srf", "D=20m", "l=20m", "N=10", "d=1m", "er=0,5"},
       "er: kleiner als 1, die relative Permittivit\u00e4t eines Stoffs ist mindestens 1"},
      {{"srf", "D=20m", "l=20m", "N=10", "d=1m", "er=0"},
       "er: kleiner als 1, die relative Permittivit\u00e4t eines Stoffs ist mindestens 1"},
      {{"srf", "D=20m", "l=20m", "N=10", "d=1m", "er=1M5"},
       "er: gr\u00f6\u00dfer als 10000, so hoch ist die Permittivit\u00e4t keines "
       "Spulenk\u00f6rpers"},
      {{"--mount=grounded", "Q", "D=20m", "l=20m", "N=10", "d=1m", "f=1M", "er=2,25"},
       "er: nur frei aufgebaut; geerdet gilt Medhursts gemessene Eigenkapazit\u00e4t, die vom "
       "K\u00f6rper nicht abh\u00e4ngt"},
      {{"Q", "D=20m", "l=300m", "N=100", "d=1m", "f=1M"},
       "Q: l/D oder p/d liegt au\u00dferhalb von Medhursts Tabelle (l/D bis 10, p/d von 1 bis 10)"},
      {{"Q", "D=20m", "l=20m", "N=10", "d=0,1m", "f=1M"},
       "Q: l/D oder p/d liegt au\u00dferhalb von Medhursts Tabelle (l/D bis 10, p/d von 1 bis 10)"},
      {{"Q", "D=20m", "l=20m", "N=10", "d=1,8m", "f=1G"}, "f: oberhalb der Eigenresonanz"},
      {{"Q", "D=20m", "l=20m", "N=10", "d=1,8m", "f=-1M"},
       "f: negativer Wert, nur positive Werte sind m\u00f6glich"},
      {{"srf", "D=20m", "l=20m", "N=10", "d=0"}, "d: Error, invalid input data [0] !"},
      {{"--model=rosa", "N", "D=20m", "l=20m", "L=100u", "d=1,8m"},
       "L: keine Spule aus diesem Draht mit 1 bis l/d Windungen gibt diese Induktivit\u00e4t"},
      {{"--model=rosa", "l", "D=20m", "N=10", "L=100u", "d=1,8m"},
       "L: keine Spule aus diesem Draht mit l von N\u00b7d und D/1e4 bis 1e4\u00b7D gibt diese "
       "Induktivit\u00e4t"},
      {{"--model=rosa", "l", "D=20m", "N=10", "L=400n", "d=1,8m"},
       "L: kleiner als jede Spule aus N Windungen dieses Drahts auf D, die kleinste gibt "
       "478.624 nH bei l = 153.500 mm"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.errors);
    const Result result = Calc(row.arguments);
    EXPECT_EQ(result.output, "Error\n");
    EXPECT_EQ(result.errors, std::string("tavelin-calc: ") + row.errors + "\n");
    EXPECT_EQ(result.status, 1);
  }
  const std::vector<std::string> calls[] = {
      {"--model=rosa", "f", "L=1", "C=1"},
      {"--model=nagaoka", "srf", "D=1", "l=1", "N=1", "d=1m"},
      {"--series=E12", "srf", "D=1", "l=1", "N=1", "d=1m"},
      {"--unit=x", "Q", "D=1", "l=1", "N=1", "d=1m", "f=1"},
      {"--model=rosa", "coil", "D=1", "l=1", "N=1"},  // no wire
      {"--mount=free", "--model=rosa", "coil", "D=1", "l=1", "N=1", "d=1m"},
      {"--mount=x", "srf", "D=1", "l=1", "N=1", "d=1m"},
  };
  for (const std::vector<std::string>& call : calls) EXPECT_EQ(Calc(call).status, 2);
}

// The help lists the table's commands with their knowns, and so does the
// README's table, which is written by hand.
TEST(Calculator, HelpAndReadmeListTheTablesCommands) {
  std::vector<std::string> commands;
  for (const QuestionForm* form : OfferedQuestions())
    commands.push_back(std::string(form->command) + " " + KnownsSynopsis(*form));
  // "  coil  D=… l=… N=…  Induktivität ..." as "coil D=… l=… N=…  Induktivität ...".
  const auto squeezed = [](std::string line) {
    const std::size_t command = line.find(' ');
    return line.substr(0, command + 1) + line.substr(line.find_first_not_of(' ', command));
  };
  std::vector<std::string> help;
  std::istringstream usage(CalculatorUsage());
  bool listing = false;
  for (std::string line; std::getline(usage, line);) {
    if (line == "Befehle:")
      listing = true;
    else if (line.empty())
      listing = false;
    else if (listing && line.rfind("    ", 0) != 0)
      help.push_back(squeezed(line.substr(2)));
  }
  ASSERT_EQ(help.size(), commands.size());
  for (std::size_t i = 0; i < help.size(); ++i)
    EXPECT_EQ(help[i].rfind(commands[i], 0), 0u) << help[i];
#ifdef TAVELIN_README
  std::ifstream readme(TAVELIN_README);
  std::vector<std::string> rows;
  for (std::string line; std::getline(readme, line);) {
    if (line.rfind("| `", 0) != 0) continue;
    // | `srf` | `D= l= N= d= [er=]` | ... |
    const std::size_t command = line.find('`') + 1,
                      knowns = line.find('`', line.find("| `", 2)) + 1;
    rows.push_back(line.substr(command, line.find('`', command) - command) + " " +
                   line.substr(knowns, line.find('`', knowns) - knowns));
  }
  std::vector<std::string> table;
  for (const QuestionForm* form : OfferedQuestions()) {
    std::string row = std::string(form->command);
    for (int i = 0; i < form->knownCount; ++i) {
      const bool optional = i >= form->knownCount - form->optionalCount;
      row += " " + std::string(optional ? "[" : "") + std::string(SymbolOf(form->knowns[i])) + "=" +
             (optional ? "]" : "");
    }
    table.push_back(row);
  }
  EXPECT_EQ(rows, table);
#endif
}

TEST(Calculator, UnitsAreNamedExactly) {
  EXPECT_EQ(Calc({"--unit=Mhz", "f", "L=4,7u", "C=2,2n"}).output, "1.565 MHz\n");
  EXPECT_EQ(Calc({"--unit=khz", "f", "L=4,7u", "C=2,2n"}).output, "1565.164 KHz\n");
  EXPECT_EQ(Calc({"--unit=mhz", "f", "L=4,7u", "C=2,2n"}).output, "1565164043.367 mHz\n");
  const std::string report = Calc({"--unit=pF", "srf", "D=20m", "l=20m", "N=10", "d=1,8m"}).errors;
  EXPECT_EQ(report.substr(0, report.find('\n') + 1),
            "tavelin-calc: unbekannte Einheit \u00bbpF\u00ab f\u00fcr fsrf (GHz MHz KHz Hz mHz "
            "uHz); Cs steht stets in der Einheit, die zu seinem Wert passt\n");
  const Result femto = Calc({"--unit=fF", "f", "L=4,7u", "C=2,2n"});
  EXPECT_EQ(femto.status, 2);
  EXPECT_EQ(femto.errors.substr(0, femto.errors.find('\n')),
            "tavelin-calc: unbekannte Einheit \u00bbfF\u00ab f\u00fcr f (GHz MHz KHz Hz mHz uHz)");
}

TEST(Calculator, TextsFromTheInputAreMadeSafe) {
  // Invalid UTF-8 becomes U+FFFD in JSON; a terminal escape reaches the
  // error stream as text.
  const Result json = Calc({"--format=json", "f", "-"}, "L=1 \xFF=2\n");
  EXPECT_EQ(json.output,
            "{\"L\":\"1\",\"error\":\"unbekannte Gr\u00f6\u00dfe \u00bb\\ufffd\u00ab (erwartet: L "
            "C)\"}\n");
  EXPECT_EQ(
      Calc({"f", "-"}, "L=1 \x1B[31m=2\n").errors,
      "tavelin-calc: Zeile 1: unbekannte Gr\u00f6\u00dfe \u00bb\\x1b[31m\u00ab (erwartet: L C)\n");
  // Outside JSON every place escapes a byte alike: the error stream and a
  // table's cells, controls and bytes that are no UTF-8.
  const Result tsv = Calc({"--format=tsv", "f", "-"}, "L=4\x01u C=1n\nL=1 \xFF=2\n");
  EXPECT_EQ(tsv.output,
            "L\tC\tf\tZ0\tX\terror\n"
            "4\\x01u\t1e-9\t\t\t\tL: Error, invalid input data [2] !\n"
            "1\t\t\t\t\tunbekannte Gr\u00f6\u00dfe \u00bb\\xff\u00ab (erwartet: L C)\n");
  // A known that does not read is written back as given, escaped alike.
  EXPECT_EQ(Calc({"--format=tsv", "f", "-"}, "\xFF 1n\n4,7\xC2\xB5x 1n\n").output,
            "L\tC\tf\tZ0\tX\terror\n\\xff\t1e-9\t\t\t\tL: Error, invalid input data [1] !\n"
            "4,7\u00b5x\t1e-9\t\t\t\tL: Error, invalid input data [4] !\n");
  EXPECT_EQ(
      tsv.errors,
      "tavelin-calc: Zeile 1: L: Error, invalid input data [2] !\n"
      "tavelin-calc: Zeile 2: unbekannte Gr\u00f6\u00dfe \u00bb\\xff\u00ab (erwartet: L C)\n");
}

TEST(Calculator, StreamsAreKeptAsUnixToolsKeepThem) {
  const std::vector<std::string> batch = {"f", "-"};
  {  // A full disk stops the run at once, with one message.
    std::string rows;
    for (int i = 0; i < 200'000; ++i) rows += "1u 1n\n";
    TextInput many(rows);  // read in 293 pieces to the end
    TextOutput out(100), err;
    EXPECT_EQ(RunCalculator(batch, many, out, err), 1);
    EXPECT_EQ(err.text,
              "tavelin-calc: Fehler beim Schreiben der Ausgabe: No space left on device\n");
    EXPECT_LT(many.reads, 30);
  }
  {  // A read error is a failure, after the rows before it.
    TextInput in("1u 1n\n", 4096, true);
    TextOutput out, err;
    EXPECT_EQ(RunCalculator(batch, in, out, err), 1);
    EXPECT_EQ(out.text, "5.033 MHz\n");
    EXPECT_EQ(err.text, "tavelin-calc: Fehler beim Lesen der Eingabe: Is a directory\n");
  }
  {  // Each failure is one write of one line naming the known.
    TextInput in("1u 1n\n1u x\n1u 0\n");
    TextOutput out, err;
    EXPECT_EQ(RunCalculator(batch, in, out, err), 1);
    EXPECT_EQ(err.writes, (std::vector<std::string>{
                              "tavelin-calc: Zeile 2: C: Error, invalid input data [1] !\n",
                              "tavelin-calc: Zeile 3: C: Error, invalid input data [0] !\n"}));
    EXPECT_EQ(out.writes, (std::vector<std::string>{"5.033 MHz\nError\nError\n"}));
  }
  {  // A line longer than 64 KiB fails alone; the rows after it go on.
    const Result result = Calc(batch, "1u 1n\n" + std::string(70'000, '1') + " 1n\n4,7u 2,2n");
    EXPECT_EQ(result.output, "5.033 MHz\nError\n1.565 MHz\n");
    EXPECT_EQ(result.errors, "tavelin-calc: Zeile 2: Zeile zu lang (h\u00f6chstens 65536 Bytes)\n");
  }
}

TEST(Calculator, AnswersHelpAndVersion) {
  const Result help = Calc({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.output.substr(0, 16), "Aufruf: tavelin-");
  EXPECT_EQ(Calc({"f", "-v"}).output, "tavelin-calc 1.0.0\n");
}

}  // namespace
}  // namespace tavelin::calc
