// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/reference/design.h"

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "tests/reference/calculators.h"
#include "tests/reference/decimal.h"
#include "tests/reference/quantity.h"

namespace tavelin::reference {
namespace {

constexpr std::array<std::string_view, 8> Symbols = {"f", "L", "C", "D", "l", "N", "Z0", "X"};

struct Command {
  std::string_view name;
  std::array<std::string_view, 3> knowns;
  std::size_t count;
};

constexpr Command Commands[] = {
    {"f", {"L", "C"}, 2},         {"C", {"f", "L"}, 2},      {"L", {"f", "C"}, 2},
    {"coil", {"D", "l", "N"}, 3}, {"N", {"D", "l", "L"}, 3}, {"l", {"D", "N", "L"}, 3},
};

// The coil's fields come first, in the window's order N, D, l.
int ReadingRank(std::string_view symbol) {
  return symbol == "N" ? 0 : symbol == "D" ? 1 : symbol == "l" ? 2 : 3;
}

// The first way whose result is a normal number, else the first one's
// result; none where that fails.
std::optional<Bits> FirstNormal(std::initializer_list<std::function<Bits()>> ways) {
  const auto normal = [](Bits x) {
    const int exponent = x.signAndExponent & 0x7FFF;
    return exponent != 0 && exponent != 0x7FFF;
  };
  std::optional<Bits> first;
  bool isFirst = true;
  for (const auto& way : ways) {
    try {
      const Bits result = way();
      if (normal(result)) return result;
      if (isFirst) first = result;
    } catch (const FailureRaised&) {
    }
    isFirst = false;
  }
  return first;
}

// Digits d1 d2 … of 0.d1d2… × 10^exponent.
std::string Layout(const std::string& digits, long exponent) {
  const long count = static_cast<long>(digits.size());
  if (count <= exponent && exponent <= 21) return digits + std::string(exponent - count, '0');
  if (0 < exponent && exponent <= 21)
    return digits.substr(0, exponent) + "." + digits.substr(exponent);
  if (-6 < exponent && exponent <= 0) return "0." + std::string(-exponent, '0') + digits;
  const long shown = exponent - 1;
  return digits.substr(0, 1) + (count > 1 ? "." + digits.substr(1) : "") + "e" +
         (shown >= 0 ? "+" : "-") + std::to_string(shown >= 0 ? shown : -shown);
}

bool ReadsBackAs(const mpq_class& candidate, Bits x) {
  try {
    return candidate != 0 && Round(candidate, IsNegative(x)) == x;
  } catch (const FailureRaised&) {
    return false;
  }
}

}  // namespace

Solution Solve(std::string_view command, const std::vector<std::string>& knowns) {
  const Command* form = nullptr;
  for (const Command& candidate : Commands)
    if (candidate.name == command) form = &candidate;
  Solution solution;
  std::map<std::string_view, Bits> value;
  try {
    bool usable = true;
    const Bits thousand = FromInteger(1000);
    for (int rank = 0; rank <= 3; ++rank) {
      for (std::size_t i = 0; i < form->count; ++i) {
        const std::string_view symbol = form->knowns[i];
        if (ReadingRank(symbol) != rank) continue;
        value[symbol] = ReadQuantity(knowns[i], solution.messages);
        const bool divided = symbol == "D" || symbol == "l";
        usable = usable && !IsZero(divided ? Divide(value[symbol], thousand) : value[symbol]);
      }
    }
    if (!usable) return solution;

    if (command == "f") {
      const Bits root = Sqrt(Multiply(value["L"], value["C"]));
      value["f"] = Divide(FromInteger(1), Multiply(root, TwoPi));
    } else if (command == "C" || command == "L") {
      const Bits omega = Multiply(value["f"], TwoPi);
      const Bits other = value[command == "C" ? "L" : "C"];
      value[command] = Divide(FromInteger(1), Multiply(other, Multiply(omega, omega)));
    } else {
      const Bits d = Divide(value["D"], thousand);
      if (command == "coil") {
        const Bits l = Divide(value["l"], thousand);
        const Bits product = Multiply(Multiply(d, d), Multiply(value["N"], value["N"]));
        value["L"] = Divide(Divide(product, l), thousand);
      } else if (command == "N") {
        const Bits l = Divide(value["l"], thousand);
        const Bits scaled = Multiply(Multiply(value["L"], thousand), l);
        value["N"] = Sqrt(Divide(scaled, Multiply(d, d)));
      } else {
        const Bits product = Multiply(Multiply(d, d), Multiply(value["N"], value["N"]));
        const Bits l = Divide(product, Multiply(value["L"], thousand));
        value["l"] = Multiply(l, thousand);
      }
    }
    if (form->count == 2) {  // each left out where it fails
      const Bits l = value["L"], c = value["C"], f = value["f"];
      if (const std::optional<Bits> z0 = FirstNormal(
              {[&] { return Sqrt(Divide(l, c)); }, [&] { return Divide(Sqrt(l), Sqrt(c)); }}))
        value["Z0"] = *z0;
      if (const std::optional<Bits> x =
              FirstNormal({[&] { return Multiply(Multiply(f, TwoPi), l); },
                           [&] { return Multiply(Multiply(f, l), TwoPi); },
                           [&] { return Multiply(f, Multiply(l, TwoPi)); }}))
        value["X"] = *x;
    }
    for (const std::string_view symbol : Symbols)
      if (value.count(symbol))
        solution.values.push_back(std::string(symbol) + "=" + Hex(value[symbol]));
  } catch (const FailureRaised& raised) {
    solution.failure = raised.failure;
  }
  return solution;
}

std::string ShortestDecimal(Bits x) {
  const std::string sign = IsNegative(x) ? "-" : "";
  if (IsNaN(x)) return "nan";
  if (IsInfinite(x)) return sign + "inf";
  if (IsZero(x)) return sign + "0";
  const mpq_class v = Magnitude(x);
  // 10^(exponent - 1) <= v < 10^exponent, from an estimate by the bit lengths.
  const long bits = static_cast<long>(mpz_sizeinbase(v.get_num_mpz_t(), 2)) -
                    static_cast<long>(mpz_sizeinbase(v.get_den_mpz_t(), 2));
  long exponent = bits * 30103 / 100000;
  while (ExactPowerOfTen(exponent) <= v) ++exponent;
  while (ExactPowerOfTen(exponent - 1) > v) --exponent;
  for (long n = 1;; ++n) {
    const mpq_class scaled = v * ExactPowerOfTen(n - exponent);
    const mpz_class low = scaled.get_num() / scaled.get_den();
    std::optional<mpz_class> best;
    for (const mpz_class& digits : {low, mpz_class(low + 1)}) {
      const mpq_class candidate = mpq_class(digits) * ExactPowerOfTen(exponent - n);
      if (!ReadsBackAs(candidate, x)) continue;
      if (!best || abs(candidate - v) <= abs(mpq_class(*best) * ExactPowerOfTen(exponent - n) - v))
        best = digits;
    }
    if (!best) continue;
    std::string text = best->get_str();
    long shown = exponent;
    if (static_cast<long>(text.size()) > n) ++shown;  // 99… rounded up to 100…
    text.erase(text.find_last_not_of('0') + 1);
    return sign + Layout(text, shown);
  }
}

}  // namespace tavelin::reference
