// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/row_writer.h"

#include <vector>

#include "core/decimal.h"
#include "core/escaped_text.h"
#include "core/quantity.h"
#include "core/shortest_decimal.h"
#include "core/windows1252.h"

namespace tavelin::inline TAVELIN_BACKEND {
namespace {

// The quantities of a row in the order written: the knowns in the command's
// order, the unknown, then Z0 and X for resonance, or what else the
// question reports.
std::vector<Quantity> Columns(const QuestionForm& form) {
  std::vector<Quantity> columns(form.knowns.begin(), form.knowns.begin() + form.knownCount);
  columns.push_back(form.unknown);
  if (form.tank) {
    columns.push_back(Quantity::Impedance);
    columns.push_back(Quantity::Reactance);
  }
  columns.insert(columns.end(), form.reports.begin(), form.reports.begin() + form.reportCount);
  return columns;
}

// The words a wound coil's row holds after its values: the model that gave
// its inductance, where one was computed, and how it is mounted (srf, Q).
struct Word {
  std::string_view name;
  std::string_view (*of)(const Answer&);
};
std::vector<Word> Words(const RowLayout& invocation) {
  std::vector<Word> words;
  if (IsWound(*invocation.form))
    words.push_back({"model", [](const Answer& answer) {
                       return answer.wireModel ? NameOf(*answer.wireModel) : std::string_view();
                     }});
  if (invocation.form->takesMounting)
    words.push_back({"mount", [](const Answer& answer) {
                       return answer.mounting ? NameOf(*answer.mounting) : std::string_view();
                     }});
  return words;
}

// A failed row's known as its column holds it: the value read, as a
// computed row writes it, or the text as given (UTF-8) where it reads as
// none or as infinity.
std::string KnownCell(const RowOutcome& row, int known) {
  if (static_cast<std::size_t>(known) >= row.texts.size()) return {};
  const std::string_view text = row.texts[known];
  try {
    fpu::Scope scope;
    const QuantityRead read = ReadQuantityValue(text);
    if (read.value != 0 && read.value != Infinity && read.value != -Infinity)
      return ShortestDecimal(read.value);
  } catch (const FloatingPointFailure&) {
  }
  if (static_cast<std::size_t>(known) < row.typed.size()) return std::string(row.typed[known]);
  return Windows1252ToUtf8(text);
}

// The knowns that came from ranges, as the text rows show them first:
// "f=1G  ".
void AppendRangeKnownsBefore(const QuestionForm& form, const RowOutcome& row, std::string& out) {
  const std::size_t start = out.size();
  AppendRangeKnowns(form, row, "  ", out);
  if (out.size() > start) out += "  ";
}

class TextWriter : public RowWriter {
 public:
  explicit TextWriter(const RowLayout& invocation)
      : invocation_(invocation), words_(Words(invocation)) {}

  void Computed(const RowOutcome& row, std::string& out) const override {
    const QuestionForm& form = *invocation_.form;
    AppendRangeKnownsBefore(form, row, out);
    const Answer& answer = *row.answer;
    out += invocation_.raw ? FormatFixed(answer[form.unknown], 12)
                           : Rescaled(form.unknown, answer[form.unknown], invocation_.unit);
    if (row.standard) {
      Side(out, "below", row.standard->below);
      Side(out, "above", row.standard->above);
    }
    // What else the row reports, each in the unit chosen for it, whatever
    // --unit or --raw asked of the result: "Cs=624.724 fF".
    for (int i = 0; i < form.reportCount; ++i) {
      const Quantity report = form.reports[i];
      if (answer.Has(report))
        out.append("  ")
            .append(SymbolOf(report))
            .append("=")
            .append(Rescaled(report, answer[report]));
    }
    for (const Word& word : words_) {
      const std::string_view value = word.of(answer);
      if (!value.empty()) out.append("  ").append(word.name).append("=").append(value);
    }
    out += '\n';
  }

  void Failed(const RowOutcome& row, std::string& out) const override {
    AppendRangeKnownsBefore(*invocation_.form, row, out);
    out.append(row.floatingPointFailure ? row.failure : "Error") += '\n';
  }

 private:
  std::string Shown(Quantity quantity, Extended value) const {
    return invocation_.raw ? FormatFixed(value, 12) : Rescaled(quantity, value);
  }

  void Side(std::string& out, std::string_view name,
            const std::optional<StandardValue>& side) const {
    out.append("  ").append(name).append("=");
    if (!side) {
      out += "keiner";
      return;
    }
    out.append(side->text);
    if (side->gives)
      out.append(" (").append(Shown(*invocation_.form->standardGives, *side->gives)) += ')';
  }

  const RowLayout& invocation_;
  std::vector<Word> words_;
};

// The columns of tsv and csv: every known and unknown, the words, the
// standard values on either side and what each gives, and the error.
class TableLayout {
 public:
  explicit TableLayout(const RowLayout& layout)
      : layout_(layout),
        columns_(Columns(*layout.form)),
        words_(Words(layout)),
        gives_(layout.form->standardGives) {}

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Quantity quantity : columns_) names.emplace_back(SymbolOf(quantity));
    for (const Word& word : words_) names.emplace_back(word.name);
    if (layout_.series) {
      for (const std::string side : {"below.", "above."}) {
        names.push_back(side + std::string(SymbolOf(layout_.form->unknown)));
        if (gives_) names.push_back(side + std::string(SymbolOf(*gives_)));
      }
    }
    names.emplace_back("error");
    return names;
  }

  void Fields(const RowOutcome& row, std::vector<std::string>& fields) const {
    fields.clear();
    if (!row.answer) {
      for (int i = 0; i < layout_.form->knownCount; ++i)
        fields.push_back(EscapedText(KnownCell(row, i)));
      fields.resize(columns_.size() + words_.size() + (layout_.series ? (gives_ ? 4 : 2) : 0));
      fields.push_back(EscapedText(row.failure));
      return;
    }
    for (const Quantity quantity : columns_)
      fields.push_back(row.answer->Has(quantity) ? ShortestDecimal((*row.answer)[quantity]) : "");
    for (const Word& word : words_) fields.emplace_back(word.of(*row.answer));
    if (row.standard) {
      for (const std::optional<StandardValue>* side :
           {&row.standard->below, &row.standard->above}) {
        fields.push_back(*side ? ShortestDecimal((*side)->value) : "");
        if (gives_)
          fields.push_back(*side && (*side)->gives ? ShortestDecimal(*(*side)->gives) : "");
      }
    }
    fields.emplace_back();
  }

 private:
  const RowLayout& layout_;
  std::vector<Quantity> columns_;
  std::vector<Word> words_;
  std::optional<Quantity> gives_;
};

// tsv and csv: a header of names, then one line of values per row.
class TableWriter : public RowWriter {
 public:
  TableWriter(const RowLayout& layout, char separator) : table_(layout), separator_(separator) {}

  void Header(std::string& out) const override { Line(table_.Names(), out); }

  void Computed(const RowOutcome& row, std::string& out) const override {
    table_.Fields(row, fields_);
    Line(fields_, out);
  }

  void Failed(const RowOutcome& row, std::string& out) const override {
    table_.Fields(row, fields_);
    Line(fields_, out);
  }

 private:
  // A csv field with the separator, a quote or a line break is quoted.
  void Field(const std::string& text, std::string& out) const {
    if (separator_ != ',' || text.find_first_of(",\"\n") == std::string::npos) {
      out += text;
      return;
    }
    out += '"';
    for (const char c : text) out.append(c == '"' ? 2 : 1, c);
    out += '"';
  }

  void Line(const std::vector<std::string>& fields, std::string& out) const {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) out += separator_;
      Field(fields[i], out);
    }
    out += '\n';
  }

  TableLayout table_;
  char separator_;
  mutable std::vector<std::string> fields_;  // a row's, kept so that their room stays
};

// A JSON string of `text`: valid UTF-8 stays, each byte of an invalid
// sequence becomes U+FFFD, controls are escaped.
void AppendJsonString(std::string_view text, std::string& out) {
  static constexpr char Hex[] = "0123456789abcdef";
  out += '"';
  while (!text.empty()) {
    // The run of printable ASCII up to the next character that needs care.
    std::size_t plain = 0;
    while (plain < text.size()) {
      const auto c = static_cast<unsigned char>(text[plain]);
      if (c < 0x20 || c >= 0x7F || c == '"' || c == '\\') break;
      ++plain;
    }
    out.append(text.substr(0, plain));
    text.remove_prefix(plain);
    if (text.empty()) break;
    const auto c = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      out.append("\\u00").append(1, Hex[c >> 4]).append(1, Hex[c & 0xF]);
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if ((length = Utf8SequenceLength(text)) != 0) {
      out.append(text.substr(0, length));
    } else {
      length = 1;
      out += "\\ufffd";
    }
    text.remove_prefix(length);
  }
  out += '"';
}

// A value's shortest text as a JSON string; it holds nothing to escape.
void AppendJsonNumberText(Extended value, std::string& out) {
  out += '"';
  AppendShortestDecimal(value, out);
  out += '"';
}

class JsonWriter : public RowWriter {
 public:
  explicit JsonWriter(const RowLayout& invocation)
      : invocation_(invocation), columns_(Columns(*invocation.form)), words_(Words(invocation)) {
    for (const Quantity quantity : columns_) {
      std::string member;
      AppendJsonString(SymbolOf(quantity), member);
      memberOpenings_.push_back(member + ":\"");
    }
  }

  void Computed(const RowOutcome& row, std::string& out) const override {
    out += '{';
    bool first = true;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      if (!row.answer->Has(columns_[i])) continue;
      if (!first) out += ',';
      first = false;
      out += memberOpenings_[i];
      AppendShortestDecimal((*row.answer)[columns_[i]], out);
      out += '"';
    }
    for (const Word& word : words_) {
      const std::string_view value = word.of(*row.answer);
      if (value.empty()) continue;
      const char* separator = first ? "" : ",";
      first = false;
      Member(out, separator, word.name);
      AppendJsonString(value, out);
    }
    if (row.standard) {
      Side(out, "below", row.standard->below);
      Side(out, "above", row.standard->above);
    }
    out += "}\n";
  }

  void Failed(const RowOutcome& row, std::string& out) const override {
    out += '{';
    for (int i = 0; i < invocation_.form->knownCount; ++i) {
      const std::string cell = KnownCell(row, i);
      if (cell.empty()) continue;
      AppendJsonString(SymbolOf(invocation_.form->knowns[i]), out);
      out += ':';
      AppendJsonString(cell, out);
      out += ',';
    }
    out += "\"error\":";
    AppendJsonString(row.failure, out);
    out += "}\n";
  }

 private:
  // `separator` is "" before an object's first member, "," after it.
  static void Member(std::string& out, const char*& separator, std::string_view name) {
    out += separator;
    separator = ",";
    AppendJsonString(name, out);
    out += ':';
  }

  void Side(std::string& out, std::string_view name,
            const std::optional<StandardValue>& side) const {
    const char* separator = ",";
    Member(out, separator, name);
    if (!side) {
      out += "null";
      return;
    }
    out += '{';
    const char* inner = "";
    Member(out, inner, SymbolOf(invocation_.form->unknown));
    AppendJsonNumberText(side->value, out);
    if (side->gives) {
      Member(out, inner, SymbolOf(*invocation_.form->standardGives));
      AppendJsonNumberText(*side->gives, out);
    }
    out += '}';
  }

  const RowLayout& invocation_;
  std::vector<Quantity> columns_;
  std::vector<Word> words_;
  std::vector<std::string> memberOpenings_;  // each column's name and the quote of its value
};

}  // namespace

void AppendRangeKnowns(const QuestionForm& form, const RowOutcome& row, std::string_view separator,
                       std::string& out) {
  bool first = true;
  for (int i = 0; i < form.knownCount && static_cast<std::size_t>(i) < row.texts.size(); ++i) {
    if (!row.fromRange[i]) continue;
    if (!first) out += separator;
    first = false;
    out.append(SymbolOf(form.knowns[i])).append("=");
    AppendEscapedText(Windows1252ToUtf8(row.texts[i]), out);
  }
}

void TakeResult(const RowResult& result, RowOutcome& row) {
  row.answer = result.solved ? &result.answer : nullptr;
  row.standard = result.solved ? result.standard : std::nullopt;
  row.failure = result.solved ? std::string() : result.Message();
  row.floatingPointFailure = !result.solved && result.failure.has_value();
}

std::vector<std::string> TableColumns(const RowLayout& layout) {
  return TableLayout(layout).Names();
}

void TableFields(const RowLayout& layout, const RowOutcome& row, std::vector<std::string>& fields) {
  TableLayout(layout).Fields(row, fields);
}

std::unique_ptr<RowWriter> WriterFor(const RowLayout& invocation) {
  switch (invocation.format) {
    case Format::Tsv: return std::make_unique<TableWriter>(invocation, '\t');
    case Format::Csv: return std::make_unique<TableWriter>(invocation, ',');
    case Format::Json: return std::make_unique<JsonWriter>(invocation);
    case Format::Text: break;
  }
  return std::make_unique<TextWriter>(invocation);
}

}  // namespace tavelin::inline TAVELIN_BACKEND
