#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tavelin-calc's real standard streams: a full disk, a closed pipe with
# SIGPIPE ignored, a directory for input and a program on the other end of
# two pipes that waits for each answer.
#   streams_test.sh PROGRAM
set -uo pipefail
program=$1
failures=0 passes=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# check NAME ACTUAL EXPECTED
check() {
  if [ "$2" = "$3" ]; then
    passes=$((passes + 1))
  else
    failures=$((failures + 1))
    printf 'FAIL %s\n  got:      %s\n  expected: %s\n' "$1" "$2" "$3"
  fi
}

# Endless rows into a full disk or a closed pipe: one message, status 1,
# and an end long before the 10 s it is given.
errors=$(yes '1u 1n' | timeout 10 "$program" f - 2>&1 >/dev/full)
check "a full disk" "$?:$errors" \
  "1:tavelin-calc: Fehler beim Schreiben der Ausgabe: No space left on device"
(
  trap '' PIPE  # inherited by the programs started here
  yes '1u 1n' 2>/dev/null | timeout 10 "$program" f - 2>"$scratch/errors" | head -n 1 >/dev/null
  echo "${PIPESTATUS[1]}" >"$scratch/status"
)
errors="$(cat "$scratch/status"):$(cat "$scratch/errors")"
check "a closed pipe with SIGPIPE ignored" "$errors" \
  "1:tavelin-calc: Fehler beim Schreiben der Ausgabe: Broken pipe"

errors=$("$program" f - </ 2>&1)
check "a directory for input" "$?:$errors" \
  "1:tavelin-calc: Fehler beim Lesen der Eingabe: Is a directory"

# A co-process: each answer comes before the next row is written.
coproc calc { "$program" f -; }
# Kept: bash unsets calc_PID as soon as the co-process has ended, which it
# may do before the wait below once its input is closed.
calc_pid=$calc_PID
answers=()
for row in "4,7u 2,2n" "208n 16p"; do
  echo "$row" >&"${calc[1]}"
  read -r -t 10 answer <&"${calc[0]}" || answer="(no answer)"
  answers+=("$answer")
done
exec {calc[1]}>&-
wait "$calc_pid"
check "a co-process" "$?:${answers[*]}" "0:1.565 MHz 87.243 MHz"

echo "$passes passed, $failures failed"
[ "$failures" -eq 0 ]
