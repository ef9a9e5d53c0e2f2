// SPDX-License-Identifier: GPL-3.0-or-later
// The 80-bit extended format done the slow way: every operation computes its
// exact result as a rational number (GMP) and rounds it once to the nearest
// 80-bit value, ties to even, with denormals below 2^-16382 and overflow to
// a failure at 2^16384.
//
// Only the format's canonical encodings are values here (the integer bit is
// set exactly when the exponent field is not 0). A NaN operand is passed on
// quieted; a signalling one is an invalid operation.
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>

namespace tavelin::reference {

struct Bits {
  std::uint16_t signAndExponent;
  std::uint64_t significand;

  friend bool operator==(const Bits&, const Bits&) = default;
};

enum class Failure { InvalidOperation, DivisionByZero, Overflow };

// Thrown by the operation that failed.
struct FailureRaised {
  Failure failure;
};

bool IsCanonical(Bits x);
bool IsNaN(Bits x);
bool IsInfinite(Bits x);
bool IsZero(Bits x);
bool IsNegative(Bits x);

// The magnitude of a finite value, exactly.
mpq_class Magnitude(Bits x);

// The value nearest to ±magnitude; throws Overflow beyond the finite range.
Bits Round(const mpq_class& magnitude, bool negative);

Bits Multiply(Bits x, Bits y);
Bits Divide(Bits x, Bits y);
Bits Add(Bits x, Bits y);
Bits Sqrt(Bits x);
Bits Negate(Bits x);
Bits FromInteger(std::int64_t integer);

// A 64-bit integer as GMP's, also where long has 32 bits.
mpz_class BigInteger(std::uint64_t integer);

// "3fff:8000000000000000"
std::string Hex(Bits x);

}  // namespace tavelin::reference
