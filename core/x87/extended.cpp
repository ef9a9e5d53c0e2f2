// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/floating_point.h"

namespace tavelin::inline x87::fpu {

void RaiseFailure(unsigned short status) {
  // fninit also loads the default control word; the calculation's comes back
  // at once, and the caller's when the Scope around the calculation ends.
  __asm__ __volatile__("fninit");
  LoadControlWord(CalculationControlWord);
  throw FloatingPointFailure(MostSeriousFailure(status & InvalidFlag, status & ZeroDivideFlag));
}

}  // namespace tavelin::inline x87::fpu
