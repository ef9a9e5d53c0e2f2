#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and starts the calculator.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

ensure_packages "${TAVELIN_PACKAGES[@]}"
cmake -S . -B build
cmake --build build --parallel "$(nproc)" --target Tavelin
exec build/app/Tavelin "$@"
