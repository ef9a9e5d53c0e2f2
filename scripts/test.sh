#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   ./scripts/test.sh             optimised and unoptimised suites, fuzz smoke runs
#   ./scripts/test.sh --sanitize  the whole suite under address and undefined-behaviour sanitizers
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

ensure_packages "${TAVELIN_PACKAGES[@]}" "${TAVELIN_TEST_PACKAGES[@]}"

if [ "${1:-}" = "--sanitize" ]; then
  build_tree build/sanitize -DTAVELIN_SANITIZE=ON -DTAVELIN_BUILD_BENCHMARKS=OFF "$(werror_option)"
  export ASAN_OPTIONS=detect_leaks=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  ctest --test-dir build/sanitize --output-on-failure
  exit 0
fi

# The optimised build with everything, then the core once more unoptimised:
# the floating-point checks must hold at -O0 and at -O2.
build_tree build "$(werror_option)"
build_tree build/unoptimised -DCMAKE_BUILD_TYPE=Debug -DTAVELIN_BUILD_WINDOW=OFF \
  -DTAVELIN_BUILD_BENCHMARKS=OFF "$(werror_option)"
# The core built by clang with libFuzzer and sanitizers: its tests and a
# short run of each fuzz target over the seed corpus.
CC=clang CXX=clang++ build_tree build/fuzz -DTAVELIN_FUZZ=ON -DTAVELIN_BUILD_WINDOW=OFF \
  -DTAVELIN_BUILD_BENCHMARKS=OFF "$(werror_option)"

ctest --test-dir build --output-on-failure
ctest --test-dir build/unoptimised --output-on-failure
ctest --test-dir build/fuzz --output-on-failure
