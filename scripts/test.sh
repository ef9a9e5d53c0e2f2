#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test.
#   ./scripts/test.sh             x87 and MPFR trees, unoptimised core, fuzz smoke runs,
#                                 the MPFR tree under valgrind
#   ./scripts/test.sh --sanitize  the whole suite under address and undefined-behaviour sanitizers
#   ./scripts/test.sh --cross     arm64 under qemu-user; Windows under wine: core, reference,
#                                 window, both windows in one session, installer, live test
#   ./scripts/test.sh --native    the x87 tree alone: core, window, live, install and package
#   ./scripts/test.sh --debian13  the --native run again in a minimal Debian 13 root kept
#                                 under build/debian13 (--debian13 --web: the web run there,
#                                 --debian13 --all: the default run there)
#   ./scripts/test.sh --web       the WebAssembly tree: core and reference suites under
#                                 Node.js, the page in Debian's Chromium, one session
#                                 against the Qt window
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

case "${1:-}" in
--sanitize)
  ensure_packages "${TAVELIN_PACKAGES[@]}" "${TAVELIN_TEST_PACKAGES[@]}"
  build_preset sanitize "$(werror_option)"
  # Offscreen and without live tests: two at a time.
  ctest --preset sanitize --parallel "$(nproc)"
  check_nothing_left_running
  exit 0
  ;;
--cross)
  ensure_architecture arm64
  ensure_packages "${TAVELIN_PACKAGES[@]}" "${TAVELIN_CROSS_PACKAGES[@]}"
  build_preset arm64 "$(werror_option)"
  # The Windows tree takes its artwork and icon from the native tree's
  # painters, and runs the native Qt window beside its own in the session
  # that both must see alike: the native tree is reused, not built again.
  build_host_tools
  fetch_gmp_source
  build_preset windows -DTAVELIN_HOST_BUILD="$PWD/build" "$(werror_option)" \
    "${TAVELIN_GMP_OPTIONS[@]}"
  # Under qemu, offscreen and without live tests: two at a time.
  ctest --preset arm64 --parallel "$(nproc)"
  # The test preset keeps wine in build/windows/wine and makes no menu
  # entries on this machine's desktop from the installer test's shortcuts.
  ctest --preset windows
  # Each wine prefix's server ends 3 s after its last program, and takes
  # wine's own services with it.
  for prefix in build/windows/wine*/; do
    WINEPREFIX="$PWD/$prefix" timeout 60 wineserver -w || true
  done
  check_nothing_left_running
  exit 0
  ;;
--web)
  ensure_packages "${TAVELIN_PACKAGES[@]}" "${TAVELIN_WEB_PACKAGES[@]}" \
    "${TAVELIN_WEB_TEST_PACKAGES[@]}"
  ensure_npm
  build_host_tools
  fetch_gmp_source
  build_preset web -DTAVELIN_HOST_BUILD="$PWD/build" "$(werror_option)" \
    "${TAVELIN_GMP_OPTIONS[@]}"
  # Each browser suite has its own server, browser and scratch folders: two
  # at a time.
  ctest --preset web --parallel "$(nproc)"
  check_nothing_left_running
  exit 0
  ;;
--native)
  ensure_packages "${TAVELIN_PACKAGES[@]}" "${TAVELIN_TEST_PACKAGES[@]}"
  build_preset default "$(werror_option)"
  ctest --preset default --parallel "$(nproc)"
  check_nothing_left_running
  exit 0
  ;;
--debian13)
  # What differs in Debian 13 is every package: its compilers, Qt, desktop
  # and tools, which the x87 tree's suites all meet. The heavy runs of our
  # own code (the unoptimised core, fuzzing, valgrind) run once, above.
  ensure_packages debootstrap git
  case "${2:---native}" in
  --all) run_in_debian13 ;;
  *) run_in_debian13 "${2:---native}" "${@:3}" ;;
  esac
  check_nothing_left_running
  exit 0
  ;;
esac

ensure_packages "${TAVELIN_PACKAGES[@]}" "${TAVELIN_TEST_PACKAGES[@]}"

# The optimised build with everything on the x87 unit, then the same on
# MPFR, then the core once more unoptimised: the floating-point checks must
# hold at -O0 and at -O2.
build_preset default "$(werror_option)"
build_preset mpfr "$(werror_option)"
build_preset unoptimised "$(werror_option)"
# The core built by clang with libFuzzer and sanitizers: its tests and a
# short run of each fuzz target over the seed corpus.
build_preset fuzz "$(werror_option)"

# Two at a time; the live tests, which drive a display of their own with
# real input, run alone (RUN_SERIAL).
for preset in default mpfr; do
  ctest --preset "$preset" --parallel "$(nproc)"
done
# The core's suites alone, without a window or a live test: two at a time.
for preset in unoptimised fuzz; do
  ctest --preset "$preset" --parallel "$(nproc)"
done

# valgrind cannot run x87 code exactly, but MPFR's integer arithmetic it can:
# the core and window suites of the MPFR tree under memcheck.
memcheck() {
  valgrind --quiet --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite,indirect \
    "$@"
}
memcheck build/mpfr/tests/core_tests --gtest_brief=1
memcheck build/mpfr/tests/constants_tests --gtest_brief=1
memcheck build/mpfr/tests/calc_tests --gtest_brief=1
export QT_QPA_PLATFORM=offscreen
memcheck build/mpfr/tests/ui/window_tests -silent
TAVELIN_SESSION_STEPS=300 memcheck build/mpfr/tests/ui/session_tests -silent
QT_SCALE_FACTOR=2 memcheck build/mpfr/tests/ui/scaled_window_tests -silent
echo "valgrind memcheck: no errors in the MPFR tree"
check_nothing_left_running
