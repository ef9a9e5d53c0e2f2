# Shared by run.sh and test.sh: install what is missing, then configure and
# build into build/.

# Debian packages needed to build, test and run Tavelin.
TAVELIN_PACKAGES=(
  cmake g++ make pkg-config
  libgtest-dev libbenchmark-dev
  qt6-base-dev libgl-dev
  fonts-dejavu-core fonts-liberation2
)
# Only for the tests: clang with libFuzzer and its sanitizer runtimes, and
# the tools that check the installed tree and make the Debian package.
TAVELIN_TEST_PACKAGES=(clang libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file)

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

# build_tree DIR [cmake options...]
build_tree() {
  local dir=$1
  shift
  cmake -S . -B "$dir" "$@"
  cmake --build "$dir" --parallel "$(nproc)"
}

# Warnings fail the build in CI.
werror_option() {
  if [ -n "${CI:-}" ]; then echo -DTAVELIN_WARNINGS_AS_ERRORS=ON; else echo -DTAVELIN_WARNINGS_AS_ERRORS=OFF; fi
}
