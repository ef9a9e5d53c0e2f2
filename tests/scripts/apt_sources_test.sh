#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The source entries and the mirror that the scripts take from a machine's
# apt configuration, in a temporary one: a deb822 source, a one-line
# sources.list, and none at all.
#   apt_sources_test.sh SCRIPT
set -uo pipefail
script=$1
apt=$(mktemp -d)
trap 'rm -rf "$apt"' EXIT
failures=0 passes=0

# check NAME EXPECTED_STATUS EXPECTED_OUTPUT MODE
check() {
  local output status
  output=$("$script" "$4" "$apt" bookworm 2>&1)
  status=$?
  if [ "$status" = "$2" ] && [ "$output" = "$3" ]; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    printf 'FAIL %s (%s): status %s, output:\n%s\nexpected status %s, output:\n%s\n' \
      "$1" "$4" "$status" "$output" "$2" "$3"
  fi
}

# deb822, as Debian 12 and 13 install it: a signing key, two suites, a
# security archive, a comment, and a disabled entry.
mkdir -p "$apt/sources.list.d"
cat >"$apt/sources.list.d/debian.sources" <<'SOURCES'
Types: deb
# the machine's own proxy
URIs: http://127.0.0.1:3142/debian
Suites: bookworm bookworm-updates
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://127.0.0.1:3142/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
Enabled: no
URIs: http://127.0.0.1:3143/debian
Suites: bookworm
Components: main
SOURCES
check "deb822" 0 "Types: deb-src
URIs: http://127.0.0.1:3142/debian
Suites: bookworm
Components: main contrib
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" deb-src
check "deb822" 0 "http://127.0.0.1:3142/debian" mirror
# A source index written earlier is not taken for the machine's own.
echo "deb-src http://127.0.0.1:3144/debian bookworm main" \
  >"$apt/sources.list.d/tavelin-sources.list"
check "deb822 beside an index written earlier" 0 "http://127.0.0.1:3142/debian" mirror
rm -r "$apt/sources.list.d"

# One line per entry, with options and a comment.
cat >"$apt/sources.list" <<'LIST'
# deb http://127.0.0.1:3143/debian bookworm main
deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://127.0.0.1:3142/debian bookworm main  # near
deb http://127.0.0.1:3142/debian bookworm-updates main
LIST
check "one line" 0 \
  "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://127.0.0.1:3142/debian bookworm main" \
  deb-src
check "one line" 0 "http://127.0.0.1:3142/debian" mirror

# Nothing for this suite, then nothing at all.
echo "deb http://127.0.0.1:3142/debian trixie main" >"$apt/sources.list"
check "another suite only" 1 "" deb-src
rm "$apt/sources.list"
check "none" 1 "" deb-src
check "none" 1 "" mirror

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
