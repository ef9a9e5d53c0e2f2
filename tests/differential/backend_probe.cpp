// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled once per backend; TAVELIN_PROBE names the Backend it defines.
#include "tests/differential/backend_probe.h"

#include "core/calculators.h"
#include "core/decimal.h"
#include "core/design.h"
#include "core/bessel.h"
#include "core/elementary.h"
#include "core/nagaoka.h"
#include "core/real_coil.h"
#include "core/skin_effect.h"
#include "core/quantity.h"
#include "core/shortest_decimal.h"

namespace tavelin::probe {
namespace {

// Runs `work`, recording the failure it throws.
template <typename Work>
Outcome Run(Work work) {
  Outcome outcome;
  try {
    work(outcome);
  } catch (const FloatingPointFailure& failure) {
    outcome.failure = failure.kind();
  }
  return outcome;
}

// The failure the pending flags show, cleared as the core clears them.
void CheckFlags(Outcome& outcome) {
  try {
    fpu::Checked(FromEncoding(outcome.value));
  } catch (const FloatingPointFailure& failure) {
    outcome.failure = failure.kind();
  }
}

Outcome Operate(Operation operation, Encoding80 a, Encoding80 b) {
  fpu::Scope scope;
  Extended x = FromEncoding(a), y = FromEncoding(b);
  fpu::Begin(x, y);
  Outcome outcome;
  switch (operation) {
    case Operation::Add: outcome.value = EncodingOf(x + y); break;
    case Operation::Subtract: outcome.value = EncodingOf(x - y); break;
    case Operation::Multiply: outcome.value = EncodingOf(x * y); break;
    case Operation::Divide: outcome.value = EncodingOf(x / y); break;
    case Operation::Sqrt: outcome.value = EncodingOf(Sqrt(x)); break;
    case Operation::Negate: outcome.value = EncodingOf(-x); break;
    case Operation::Equal: outcome.truth = x == y; break;
    case Operation::NotEqual: outcome.truth = x != y; break;
    case Operation::Less: outcome.truth = x < y; break;
    case Operation::LessOrEqual: outcome.truth = x <= y; break;
    case Operation::Greater: outcome.truth = x > y; break;
    case Operation::GreaterOrEqual: outcome.truth = x >= y; break;
    case Operation::RoundToInt64: outcome.integer = RoundToInt64(x); break;
    case Operation::FromInt64:
      outcome.value = EncodingOf(Extended(static_cast<std::int64_t>(a.significand)));
      break;
  }
  CheckFlags(outcome);
  return outcome;
}

// Records what a calculator writes and shows.
struct Recorder {
  Outcome& outcome;
  TextFunction Writer() {
    return [&texts = outcome.texts](const std::string& text) { texts.push_back(text); };
  }
  MessageFunction Messages() {
    return [&messages = outcome.messages](const std::string& text) { messages.push_back(text); };
  }
};

Outcome ParseDecimalProbe(std::string_view text) {
  return Run([&](Outcome& outcome) {
    const ParsedDecimal parsed = ParseDecimal(text);
    outcome.position = parsed.position;
    if (parsed.position == 0) outcome.value = EncodingOf(parsed.value);
  });
}

Outcome FormatFixedProbe(Encoding80 value, int decimals) {
  return Run([&](Outcome& outcome) {
    outcome.texts.push_back(FormatFixed(FromEncoding(value), decimals));
  });
}

Outcome ScalePow10Probe(Encoding80 value, int k) {
  return Run(
      [&](Outcome& outcome) { outcome.value = EncodingOf(ScalePow10(FromEncoding(value), k)); });
}

Outcome ReadQuantityProbe(std::string_view text) {
  return Run([&](Outcome& outcome) {
    outcome.value = EncodingOf(ReadQuantity(text, Recorder{outcome}.Messages()));
  });
}

// Runs a calculator on a stored result made from `last`; the stored result
// is recorded afterwards, also when the calculation failed.
template <typename Calculate>
Outcome RunCalculator(Encoding80 last, Calculate calculate) {
  Extended stored = FromEncoding(last);
  Outcome outcome = Run([&](Outcome& running) { calculate(stored, Recorder{running}); });
  outcome.value = EncodingOf(stored);
  return outcome;
}

Outcome CalculateFrequencyProbe(std::string_view inductance, std::string_view capacitance, int unit,
                                Encoding80 last) {
  return RunCalculator(last, [&](Extended& stored, Recorder recorder) {
    CalculateFrequency(inductance, capacitance, unit, stored, recorder.Writer(),
                       recorder.Messages());
  });
}

Outcome CalculateInductanceProbe(std::string_view turns, std::string_view diameter,
                                 std::string_view length, int unit, Encoding80 last) {
  return RunCalculator(last, [&](Extended& stored, Recorder recorder) {
    CalculateInductance(turns, diameter, length, unit, stored, recorder.Writer(),
                        recorder.Messages());
  });
}

Outcome ShowFrequencyProbe(Encoding80 last, int unit) {
  return Run([&](Outcome& outcome) {
    ShowFrequency(FromEncoding(last), unit, Recorder{outcome}.Writer());
  });
}

Outcome ShowInductanceProbe(Encoding80 last, int unit) {
  return Run([&](Outcome& outcome) {
    ShowInductance(FromEncoding(last), unit, Recorder{outcome}.Writer());
  });
}

Outcome SolveProbe(std::string_view command, CoilModel model, Mounting mounting,
                   const std::vector<std::string>& knowns, const char* series) {
  return Run([&](Outcome& outcome) {
    const QuestionForm& form = *FindQuestion(command, model);
    const std::vector<std::string_view> texts(knowns.begin(), knowns.end());
    const std::optional<Answer> read = ReadKnowns(form, texts, Recorder{outcome}.Messages());
    if (!read) return;
    if (!form.tank && form.model != CoilModel::Simple) {
      if (std::optional<Refusal> refusal = RefusalOf(form, *read, mounting)) {
        outcome.texts.push_back(refusal->text);
        return;
      }
    }
    Answer answer = Solve(form, *read, mounting);
    if (std::optional<Refusal> refusal = RefusalOfSolved(form, answer))
      outcome.texts.push_back(refusal->text);
    if (form.tank) AddImpedanceAndReactance(answer);
    for (int i = 0; i < QuantityCount; ++i) {
      if (answer.present[i])
        outcome.texts.push_back(std::string(SymbolOf(static_cast<Quantity>(i))) + "=" +
                                Hex(EncodingOf(answer.values[i])));
    }
    if (answer.wireModel) outcome.texts.push_back("model=" + std::string(NameOf(*answer.wireModel)));
    if (answer.mounting) outcome.texts.push_back("mount=" + std::string(NameOf(*answer.mounting)));
    if (!series) return;
    const StandardValues standard = NearestStandardValues(form, *FindSeries(series), answer);
    for (const auto& [name, side] :
         {std::pair{"below", standard.below}, {"above", standard.above}}) {
      if (!side) continue;
      outcome.texts.push_back(std::string(name) + "=" + side->text + " " +
                              Hex(EncodingOf(side->value)) +
                              (side->gives ? " " + Hex(EncodingOf(*side->gives)) : ""));
    }
  });
}

Outcome ShortestDecimalProbe(Encoding80 value) {
  return Run(
      [&](Outcome& outcome) { outcome.texts.push_back(ShortestDecimal(FromEncoding(value))); });
}

Outcome NagaokaCoefficientProbe(Encoding80 ratio) {
  return Run([&](Outcome& outcome) {
    outcome.value = EncodingOf(NagaokaCoefficient(FromEncoding(ratio)));
  });
}

Outcome CoilFunctionProbe(CoilFunction function, Encoding80 x) {
  return Run([&](Outcome& outcome) {
    const Extended argument = FromEncoding(x);
    switch (function) {
      case CoilFunction::Log: outcome.value = EncodingOf(Log(argument)); break;
      case CoilFunction::LogOnePlus: outcome.value = EncodingOf(LogOnePlus(argument)); break;
      case CoilFunction::Exp: outcome.value = EncodingOf(Exp(argument)); break;
      case CoilFunction::ArcCosh: outcome.value = EncodingOf(ArcCosh(argument)); break;
      case CoilFunction::SinCos: {
        const SineAndCosine both = SinCos(argument);
        outcome.value = EncodingOf(both.sine);
        outcome.texts.push_back(Hex(EncodingOf(both.cosine)));
        break;
      }
      case CoilFunction::BesselProducts: {
        const BesselProducts products = ModifiedBesselProducts(argument);
        outcome.value = EncodingOf(products.i0k0);
        outcome.texts.push_back(Hex(EncodingOf(products.i1k1)));
        break;
      }
      case CoilFunction::RoundWireLoss: {
        const RoundWireLoss loss = RoundWireLossOf(argument);
        outcome.value = EncodingOf(loss.skin);
        outcome.texts.push_back(Hex(EncodingOf(loss.transverse)));
        break;
      }
      case CoilFunction::RosaMutualTerm: outcome.value = EncodingOf(RosaMutualTerm(argument)); break;
    }
  });
}

}  // namespace

extern const Backend TAVELIN_PROBE = {
    TAVELIN_BACKEND_NAME,
    Operate,
    ParseDecimalProbe,
    FormatFixedProbe,
    ScalePow10Probe,
    ReadQuantityProbe,
    CalculateFrequencyProbe,
    CalculateInductanceProbe,
    ShowFrequencyProbe,
    ShowInductanceProbe,
    SolveProbe,
    ShortestDecimalProbe,
    NagaokaCoefficientProbe,
    CoilFunctionProbe,
};

}  // namespace tavelin::probe
