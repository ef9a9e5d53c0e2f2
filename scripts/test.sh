#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

ensure_packages "${TAVELIN_PACKAGES[@]}"

# The optimised build with everything, then the core once more unoptimised:
# the floating-point checks must hold at -O0 and at -O2.
build_tree build "$(werror_option)"
build_tree build/unoptimised -DCMAKE_BUILD_TYPE=Debug -DTAVELIN_BUILD_WINDOW=OFF \
  -DTAVELIN_BUILD_BENCHMARKS=OFF "$(werror_option)"

ctest --test-dir build --output-on-failure
ctest --test-dir build/unoptimised --output-on-failure
