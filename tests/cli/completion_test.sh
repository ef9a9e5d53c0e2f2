#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tavelin-calc's bash completion, loaded as bash-completion loads it:
# commands, the knowns each takes, options and their values.
#   completion_test.sh <tavelin-calc.bash-completion>
set -u
source /usr/share/bash-completion/bash_completion
source "$1"

failures=0
expect() {
  local wanted=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _tavelin_calc 2>/dev/null
  if [[ "${COMPREPLY[*]}" != "$wanted" ]]; then
    echo "'$*': '${COMPREPLY[*]}', not '$wanted'"
    failures=$((failures + 1))
  fi
}

expect "f C L coil N l srf Q toroid toroid-N" tavelin-calc ""
expect "Da= Di= h= N= -" tavelin-calc toroid ""
expect "coil" tavelin-calc co
expect "D= l= N= -" tavelin-calc coil ""
expect "l= N=" tavelin-calc --model=nagaoka coil D=10m ""
expect "L=" tavelin-calc N D=10m l=12m L
expect "--series=" tavelin-calc --se
expect "E12 E192" tavelin-calc --series E1
expect "E6" tavelin-calc --series=E6
expect "simple nagaoka rosa" tavelin-calc --model ""
expect "l= N= d=" tavelin-calc --model=rosa coil D=10m ""
expect "l= N= d=" tavelin-calc --model rosa coil D=10m ""
expect "D= l= N= d= f= er= -" tavelin-calc Q ""
expect "json" tavelin-calc --format=j
expect "free grounded" tavelin-calc --mount ""
expect "D= l= N= d= er= -" tavelin-calc --mount grounded srf ""
# Units in any case; the options' short forms; a prefix of an option.
expect "KHz" tavelin-calc --unit=k
expect "mHz mF mH m mm" tavelin-calc --unit m
expect "MHz" tavelin-calc --unit=MH
expect "E12 E192" tavelin-calc --series=e1
expect "json" tavelin-calc --format=J
expect "-h" tavelin-calc -h
expect "--model= --mount= --series= --unit= --raw --format= --help --version -h -v" tavelin-calc -
expect "-" tavelin-calc f -
expect "json" tavelin-calc --form=j
expect "rosa" tavelin-calc --mod r
# Nothing after the last known, after "-", or "-" once a value is given.
expect "" tavelin-calc f L=1u C=1n ""
expect "" tavelin-calc f - ""
expect "C=" tavelin-calc f L=1u ""
expect "C=" tavelin-calc f 1u ""
expect "" tavelin-calc f 1u 1n ""
# Files whose rows to read, before any value.
cd "$(mktemp -d)" && touch rows.txt
expect "rows.txt" tavelin-calc f ro
expect "" tavelin-calc f 1u ro
exit $((failures > 0))
