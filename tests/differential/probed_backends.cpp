// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled with TAVELIN_PROBES_<BACKEND> for each probe linked in.
#include "tests/differential/backend_probe.h"

namespace tavelin::probe {

const std::vector<const Backend*>& ProbedBackends() {
  static const std::vector<const Backend*> backends = {
#ifdef TAVELIN_PROBES_X87
      &X87Backend,
#endif
#ifdef TAVELIN_PROBES_MPFR
      &MpfrBackend,
#endif
#ifdef TAVELIN_PROBES_SOFT
      &SoftBackend,
#endif
  };
  return backends;
}

}  // namespace tavelin::probe
