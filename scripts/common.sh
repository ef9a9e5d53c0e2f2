# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by run.sh and test.sh: install what is missing, then configure and
# build trees.

# Debian packages needed to build, test and run Tavelin. GNU MPFR is the
# arithmetic where the processor has no x87 unit, and the second backend the
# tests compare the x87 unit with.
TAVELIN_PACKAGES=(
  cmake g++ make pkg-config
  libgtest-dev libbenchmark-dev libmpfr-dev libgmp-dev
  qt6-base-dev libgl-dev
  fonts-dejavu-core fonts-liberation2
)
# Only for the tests: clang with libFuzzer and its sanitizer runtimes (the
# distribution's unversioned package of the runtime that matches its clang),
# valgrind, the tools that check the installed tree and make and check the
# Debian package, bash-completion to load tavelin-calc's completion, a
# real X desktop and a Wayland compositor with the accessibility bus for the
# live tests, and Qt's GTK platform theme with GTK's themes for the contrast
# tests.
TAVELIN_TEST_PACKAGES=(
  clang libclang-rt-dev valgrind desktop-file-utils appstream dpkg-dev file lintian
  bash-completion
  xvfb xauth openbox xdotool x11-utils dbus-x11 at-spi2-core python3-pyatspi
  weston qt6-wayland qt6-gtk-platformtheme
)
# Only for the cross builds: arm64 under qemu-user; Windows under wine, its
# window tests and live test on Xvfb with openbox, its installer made by NSIS,
# m4 for configuring its GMP.
TAVELIN_CROSS_PACKAGES=(
  g++-aarch64-linux-gnu qemu-user
  qt6-base-dev:arm64 libgl-dev:arm64 libgtest-dev:arm64 libmpfr-dev:arm64 libgmp-dev:arm64
  g++-mingw-w64-x86-64 googletest wine wine64 nsis m4
  xvfb xauth openbox xdotool x11-utils
)

# Only for the web page: emscripten (WebAssembly), fonttools with brotli for
# the web fonts, GoogleTest's sources for the tree's core suites under
# Node.js; to test it, Debian's Chromium (driven by playwright-core from
# npm, with the machine's own Node.js and npm).
TAVELIN_WEB_PACKAGES=(emscripten fonttools python3-brotli googletest)
TAVELIN_WEB_TEST_PACKAGES=(chromium)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

ensure_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}

ensure_architecture() {
  dpkg --print-foreign-architectures | grep -qx "$1" || as_root dpkg --add-architecture "$1"
}

# build_preset PRESET [cmake options...]: the tree of a preset of
# CMakePresets.json, where every tree's options live.
build_preset() {
  local preset=$1
  shift
  cmake --preset "$preset" "$@"
  cmake --build --preset "$preset" --parallel "$(nproc)"
}

# The native tree's tools that the Windows and web trees use: the painters,
# the Qt window's session, and tavelin-calc, whose texts the web pages show.
build_host_tools() {
  cmake --preset default "$(werror_option)"
  cmake --build --preset default --parallel "$(nproc)" \
    --target export_artwork export_icon session_transcript tavelin-calc
}

# Debian has no GMP for WebAssembly or MinGW-w64: the web and Windows trees
# build the exact reference's GMP from Debian's source, fetched once into
# build/sources. apt checks the source's description against the signed
# archive, and the build checks the tarball against the SHA-256 the
# description names. Sets TAVELIN_GMP_OPTIONS, those trees' configure
# options for it.
fetch_gmp_source() {
  local dir="$PWD/build/sources"
  mkdir -p "$dir"
  if ! compgen -G "$dir/gmp_*.dsc" >/dev/null; then
    ensure_source_index
    (cd "$dir" && apt-get source --download-only -qq -o APT::Sandbox::User="$(id -un)" gmp)
  fi
  local dsc sha256 tarball
  dsc=$(compgen -G "$dir/gmp_*.dsc" | tail -n 1)
  read -r sha256 tarball < <(awk '/^Checksums-Sha256:/ { listed = 1; next }
      /^[^ ]/ { listed = 0 }
      listed && $3 ~ /\.orig\.tar\./ { print $1, $3 }' "$dsc")
  TAVELIN_GMP_OPTIONS=(-DTAVELIN_GMP_SOURCE="$dir/$tarball" -DTAVELIN_GMP_SOURCE_SHA256="$sha256")
}

# apt-get source needs the archive's source index, which Debian's images
# leave out: added where it is missing, from the machine's own Debian
# entries (its mirror or proxy, its signing key), never from a guess.
ensure_source_index() {
  apt-get source --print-uris -qq gmp >/dev/null 2>&1 && return 0
  local codename entries kind=sources
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  if ! entries=$(scripts/apt_sources.sh deb-src /etc/apt "$codename"); then
    echo "No Debian entry for $codename in /etc/apt/sources.list or /etc/apt/sources.list.d," >&2
    echo "from which to take the source index that 'apt-get source gmp' needs. Add a" >&2
    echo "deb-src entry for $codename's main component to the apt sources, then run again." >&2
    return 1
  fi
  case "$entries" in deb-src*) kind=list ;; esac
  printf '%s\n' "$entries" | as_root tee "/etc/apt/sources.list.d/tavelin-sources.$kind" >/dev/null
  as_root apt-get update -qq
}

# npm comes with the machine's Node.js; Debian's is only a fallback where
# there is none, never installed over it.
ensure_npm() {
  command -v npm >/dev/null || ensure_packages npm
}

# Warnings fail the build in CI.
werror_option() {
  if [ -n "${CI:-}" ]; then echo -DTAVELIN_WARNINGS_AS_ERRORS=ON; else echo -DTAVELIN_WARNINGS_AS_ERRORS=OFF; fi
}

# Fails when a process of the build tree is still running after the tests:
# one whose program, arguments, working folder or root lies in build/ (the
# Debian 13 root among them). Each is named and ended. Those that end by
# themselves shortly (wineserver lingers 3 s after its last client) are
# given 10 s first.
check_nothing_left_running() {
  local tree="$PWD/build" left second
  for second in $(seq 10); do
    left=$(processes_of_tree "$tree")
    [ -z "$left" ] && return 0
    sleep 1
  done
  echo "Still running from $tree after the tests:" >&2
  echo "$left" >&2
  echo "$left" | while read -r pid _; do as_root kill -KILL "$pid" 2>/dev/null || true; done
  return 1
}

# "PID COMMAND LINE" of each process whose program, arguments, working folder
# or root lies under the folder given; the shell asking is left out.
processes_of_tree() {
  local tree=$1 entry pid where args
  for entry in /proc/[0-9]*; do
    pid=${entry#/proc/}
    [ "$pid" = "$$" ] || [ "$pid" = "$BASHPID" ] && continue
    where=$(readlink "$entry/exe" "$entry/cwd" "$entry/root" 2>/dev/null | tr '\n' ' ') || true
    args=$({ tr '\0' ' ' <"$entry/cmdline"; } 2>/dev/null) || continue
    case "$where $args" in *"$tree/"* | *"$tree "*) echo "$pid $args" ;; esac
  done
}

# Undoes the mounts of run_in_debian13, the last first.
undo_root_mounts() {
  local i
  for ((i = ${#TAVELIN_ROOT_MOUNTS[@]} - 1; i >= 0; i--)); do
    as_root umount --recursive --lazy "${TAVELIN_ROOT_MOUNTS[i]}" || true
  done
  TAVELIN_ROOT_MOUNTS=()
}

# A test run once more, in a minimal Debian 13 root made with debootstrap
# under build/debian13 and kept between runs: a fresh clone of this
# checkout's committed state runs ./scripts/test.sh there with the given
# arguments, installing what Debian 13 has. Every mount made for it is
# undone on every exit.
run_in_debian13() {
  local root="$PWD/build/debian13"
  local place
  for place in proc sys dev tmp run; do  # left by a run that was killed
    if mountpoint -q "$root/$place"; then as_root umount --recursive --lazy "$root/$place"; fi
  done
  if [ ! -e "$root/.made" ]; then
    as_root rm -rf --one-file-system "$root"
    # The machine's own Debian mirror, which also serves trixie.
    local codename mirror
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    if ! mirror=$(scripts/apt_sources.sh mirror /etc/apt "$codename"); then
      echo "No Debian entry for $codename in /etc/apt to take the mirror from." >&2
      return 1
    fi
    as_root debootstrap --variant=minbase --include=ca-certificates,git,dbus trixie "$root" \
      "$mirror"
    as_root touch "$root/.made"
  fi
  TAVELIN_ROOT_MOUNTS=()
  trap undo_root_mounts EXIT
  mount_in_root() {
    as_root mount "$@" && TAVELIN_ROOT_MOUNTS+=("${@: -1}")
  }
  mount_in_root -t proc proc "$root/proc"
  mount_in_root --rbind /sys "$root/sys"
  mount_in_root --rbind /dev "$root/dev"
  mount_in_root -t tmpfs tmpfs "$root/tmp"
  mount_in_root -t tmpfs tmpfs "$root/run"
  # The machine's name servers and its own trust anchors (a proxy's, say).
  as_root cp /etc/resolv.conf "$root/etc/resolv.conf"
  local anchors=/usr/local/share/ca-certificates
  if [ -d "$anchors" ]; then as_root cp -r "$anchors/." "$root$anchors/"; fi
  as_root rm -rf "$root/work/tavelin"
  as_root git clone --quiet "$PWD" "$root/work/tavelin"
  as_root chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 CI="${CI:-}" NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt /bin/bash -c \
    'dbus-uuidgen --ensure=/etc/machine-id && update-ca-certificates >/dev/null &&
     cd /work/tavelin && ./scripts/test.sh "$@"' \
    test.sh "$@"
}
