#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The machine's own Debian sources, read from an apt configuration folder
# (/etc/apt, or another one for a test). Nothing is guessed: what is not
# configured there is not printed.
#   apt_sources.sh deb-src DIR CODENAME
#       the source entries for CODENAME, copied from the machine's deb
#       entries of that suite (same URIs, components and signing key): a
#       deb822 stanza for each deb822 entry, a one-line entry for each line
#       of a sources.list. Status 1 when there is none.
#   apt_sources.sh mirror DIR CODENAME
#       the first URI of the machine's deb entries of that suite. Status 1
#       when there is none.
set -euo pipefail

usage() {
  echo "usage: apt_sources.sh deb-src|mirror DIR CODENAME" >&2
  exit 2
}
[ $# -eq 3 ] || usage
mode=$1 dir=$2 codename=$3
case "$mode" in deb-src | mirror) ;; *) usage ;; esac

# What a file this script wrote itself holds is no source of the machine's.
files=()
[ -f "$dir/sources.list" ] && files+=("$dir/sources.list")
for file in "$dir"/sources.list.d/*.list "$dir"/sources.list.d/*.sources; do
  [ -f "$file" ] || continue
  case "$(basename "$file")" in tavelin-sources.*) continue ;; esac
  files+=("$file")
done
[ ${#files[@]} -gt 0 ] || exit 1

# One awk program for both forms: deb822 stanzas (fields, continuation
# lines, blank lines between stanzas) in *.sources, one-line entries
# elsewhere. Prints in `mode`, exits 1 when it printed nothing.
awk -v mode="$mode" -v codename="$codename" '
  function has_word(list, word,    words, n, i) {
    n = split(list, words, /[ \t]+/)
    for (i = 1; i <= n; i++) if (words[i] == word) return 1
    return 0
  }
  # A deb822 stanza, collected in order: names[i], values[i] (with any
  # continuation lines); `field` maps a lower-case name to its index.
  function reset_stanza() { split("", names); split("", values); split("", field); count = 0 }
  function value_of(name) { return (name in field) ? values[field[name]] : "" }
  function end_stanza(    i, name, entry) {
    if (count == 0) return
    if (tolower(value_of("enabled")) != "no" && has_word(value_of("types"), "deb") &&
        has_word(value_of("suites"), codename)) {
      split(value_of("uris"), uris, /[ \t]+/)
      if (mode == "mirror") { print uris[1]; found = 1; exit }
      entry = "Types: deb-src\n"
      for (i = 1; i <= count; i++) {
        name = tolower(names[i])
        if (name == "types" || name == "architectures") continue
        entry = entry names[i] ": " (name == "suites" ? codename : values[i]) "\n"
      }
      printf "%s%s", (found ? "\n" : ""), entry
      found = 1
    }
    reset_stanza()
  }
  FNR == 1 { end_stanza(); deb822 = FILENAME ~ /\.sources$/ }
  deb822 {
    if ($0 ~ /^#/) next
    if ($0 ~ /^[ \t]*$/) { end_stanza(); next }
    if ($0 ~ /^[ \t]/ && count > 0) { values[count] = values[count] "\n" $0; next }
    colon = index($0, ":")
    if (colon == 0) next
    count++
    names[count] = substr($0, 1, colon - 1)
    values[count] = substr($0, colon + 1)
    sub(/^[ \t]+/, "", values[count])
    sub(/[ \t]+$/, "", values[count])
    field[tolower(names[count])] = count
    next
  }
  # deb [options] URI SUITE [COMPONENT...]
  $1 == "deb" {
    line = $0
    sub(/[ \t]*#.*/, "", line)
    sub(/^[ \t]*deb[ \t]+/, "", line)
    options = ""
    if (line ~ /^\[/) {
      options = substr(line, 1, index(line, "]"))
      line = substr(line, index(line, "]") + 1)
      sub(/^[ \t]+/, "", line)
      options = options " "
    }
    n = split(line, words, /[ \t]+/)
    if (n < 2 || words[2] != codename) next
    if (mode == "mirror") { print words[1]; found = 1; exit }
    print "deb-src " options line
    found = 1
  }
  END {
    if (!(mode == "mirror" && found)) end_stanza()
    exit found ? 0 : 1
  }
' "${files[@]}"
