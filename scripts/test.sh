#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and runs every test.
#   ./scripts/test.sh             x87 and MPFR trees, unoptimised core, fuzz smoke runs,
#                                 the MPFR tree under valgrind
#   ./scripts/test.sh --sanitize  the whole suite under address and undefined-behaviour sanitizers
#   ./scripts/test.sh --cross     arm64 under qemu-user; Windows under wine: core, window,
#                                 both windows in one session, installer, live test
#   ./scripts/test.sh --debian13  the default run again in a minimal Debian 13 root kept
#                                 under build/debian13
#   ./scripts/test.sh --web       the WebAssembly tree: core suites under Node.js, the page
#                                 in Debian's Chromium, one session against the Qt window
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

case "${1:-}" in
--sanitize)
  ensure_packages "${TAVELIN_PACKAGES[@]}" "${TAVELIN_TEST_PACKAGES[@]}"
  build_tree build/sanitize -DTAVELIN_SANITIZE=ON -DTAVELIN_BUILD_BENCHMARKS=OFF "$(werror_option)"
  export ASAN_OPTIONS=detect_leaks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ctest --test-dir build/sanitize --output-on-failure
  exit 0
  ;;
--cross)
  ensure_architecture arm64
  ensure_packages "${TAVELIN_PACKAGES[@]}" "${TAVELIN_CROSS_PACKAGES[@]}"
  build_tree build/arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake \
    -DTAVELIN_BUILD_BENCHMARKS=OFF "$(werror_option)"
  # The Windows tree takes its artwork and icon from the native tree's
  # painters, and runs the native Qt window beside its own in the session
  # that both must see alike.
  cmake -S . -B build "$(werror_option)"
  cmake --build build --parallel "$(nproc)" --target export_artwork export_icon session_transcript
  build_tree build/windows -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/x86_64-w64-mingw32.cmake \
    -DTAVELIN_BUILD_WINDOW=OFF -DTAVELIN_HOST_BUILD="$PWD/build" \
    -DTAVELIN_GTEST_SOURCE_DIR=/usr/src/googletest "$(werror_option)"
  ctest --test-dir build/arm64 --output-on-failure
  # No menu entries on this machine's desktop from shortcuts the installer
  # test makes.
  export WINEPREFIX="$PWD/build/windows/wine" WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  ctest --test-dir build/windows --output-on-failure
  exit 0
  ;;
--web)
  ensure_packages "${TAVELIN_PACKAGES[@]}" "${TAVELIN_WEB_PACKAGES[@]}"
  ensure_npm
  build_web_tree
  (cd tests/web && npm ci --no-audit --no-fund)
  ctest --test-dir build/web --output-on-failure
  exit 0
  ;;
--debian13)
  ensure_packages debootstrap git
  run_in_debian13
  exit 0
  ;;
esac

ensure_packages "${TAVELIN_PACKAGES[@]}" "${TAVELIN_TEST_PACKAGES[@]}"

# The optimised build with everything on the x87 unit, then the same on
# MPFR, then the core once more unoptimised: the floating-point checks must
# hold at -O0 and at -O2.
build_tree build "$(werror_option)"
build_tree build/mpfr -DTAVELIN_EXTENDED=mpfr -DTAVELIN_BUILD_BENCHMARKS=OFF "$(werror_option)"
build_tree build/unoptimised -DCMAKE_BUILD_TYPE=Debug -DTAVELIN_BUILD_WINDOW=OFF \
  -DTAVELIN_BUILD_BENCHMARKS=OFF "$(werror_option)"
# The core built by clang with libFuzzer and sanitizers: its tests and a
# short run of each fuzz target over the seed corpus.
CC=clang CXX=clang++ build_tree build/fuzz -DTAVELIN_FUZZ=ON -DTAVELIN_BUILD_WINDOW=OFF \
  -DTAVELIN_BUILD_BENCHMARKS=OFF "$(werror_option)"

ctest --test-dir build --output-on-failure
ctest --test-dir build/mpfr --output-on-failure
ctest --test-dir build/unoptimised --output-on-failure
ctest --test-dir build/fuzz --output-on-failure

# valgrind cannot run x87 code exactly, but MPFR's integer arithmetic it can:
# the core and window suites of the MPFR tree under memcheck.
memcheck() {
  valgrind --quiet --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite,indirect \
    "$@"
}
memcheck build/mpfr/tests/core_tests --gtest_brief=1
memcheck build/mpfr/tests/constants_tests --gtest_brief=1
export QT_QPA_PLATFORM=offscreen
memcheck build/mpfr/tests/ui/window_tests -silent
TAVELIN_SESSION_STEPS=300 memcheck build/mpfr/tests/ui/session_tests -silent
QT_SCALE_FACTOR=2 memcheck build/mpfr/tests/ui/scaled_window_tests -silent
echo "valgrind memcheck: no errors in the MPFR tree"
