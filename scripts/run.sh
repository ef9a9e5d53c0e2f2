#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds and starts the calculator.
#   ./scripts/run.sh        the desktop window
#   ./scripts/run.sh --web  builds the web site into build/web/site and serves it on
#                           http://127.0.0.1:8080/ (port from TAVELIN_PORT) until interrupted
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

if [ "${1:-}" = "--web" ]; then
  ensure_packages "${TAVELIN_PACKAGES[@]}" "${TAVELIN_WEB_PACKAGES[@]}"
  # The native tree's painters paint the site's artwork and icons.
  build_host_tools
  cmake --preset web -DTAVELIN_HOST_BUILD="$PWD/build" "$(werror_option)"
  cmake --build --preset web --parallel "$(nproc)" --target site
  exec /usr/bin/python3 scripts/serve_site.py build/web/site "${TAVELIN_PORT:-8080}"
fi

ensure_packages "${TAVELIN_PACKAGES[@]}"
cmake --preset default
cmake --build --preset default --parallel "$(nproc)" --target Tavelin
exec build/app/Tavelin "$@"
