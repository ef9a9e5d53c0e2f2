#include "core/floating_point.h"

namespace tavelin {

const char* FloatingPointFailure::what() const noexcept {
  switch (kind_) {
    case FloatingPointFailureKind::InvalidOperation: return "Ungültige Gleitkommaoperation";
    case FloatingPointFailureKind::DivisionByZero: return "Gleitkommadivision durch Null";
    case FloatingPointFailureKind::Overflow: return "Gleitkommaüberlauf";
  }
  return "Gleitkommaüberlauf";
}

namespace fpu {

namespace {
constexpr unsigned short CalculationControlWord = 0x037F;
}

void Reset() noexcept {
  const unsigned short controlWord = CalculationControlWord;
  __asm__ __volatile__("fninit\n\tfldcw %0" : : "m"(controlWord));
}

void RaiseFailure(unsigned short status) {
  // One checked step raises at most one kind; the order only matters for
  // foreign flags, and then the most serious kind is reported.
  const FloatingPointFailureKind kind =
      (status & InvalidFlag)      ? FloatingPointFailureKind::InvalidOperation
      : (status & ZeroDivideFlag) ? FloatingPointFailureKind::DivisionByZero
                                  : FloatingPointFailureKind::Overflow;
  Reset();
  throw FloatingPointFailure(kind);
}

}  // namespace fpu
}  // namespace tavelin
