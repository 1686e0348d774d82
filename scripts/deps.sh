# SPDX-License-Identifier: MIT
# Sourced by run.sh, test.sh and scripts/sanitize.sh: installs the Debian
# packages that are missing and configures build trees.
# Quick when everything is present (one dpkg-query, no network).

# Everything a build needs, the programs and their tests alike.
TARVEX_PACKAGES=(
  g++ cmake make pkgconf
  qt6-base-dev libgl-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-wine fonts-liberation2 fonts-dejavu-core
  desktop-file-utils appstream man-db groff-base dpkg-dev file
  clang libclang-rt-dev
  locales
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
  ccache lld ninja-build
  lintian
  weston qt6-wayland
  at-spi2-core python3-pyatspi dbus xvfb qt6-base-private-dev
  # The tools that read the exported workings in the tests: KaTeX under
  # Node.js, a CommonMark parser with math blocks, a strict HTML parser,
  # and poppler's PDF reader and renderer.
  nodejs libjs-katex python3 python3-markdown-it python3-mdit-py-plugins python3-html5lib poppler-utils
  # pdflatex, which compiles the saved LaTeX documents: the base set holds
  # all they use (article, fontenc, inputenc, amsmath; T1 fonts it makes
  # itself where no scalable ones are installed).
  texlive-latex-base
)

# Locales the tests run tarvex-cli under besides C: one whose decimal
# separator is a comma.
TARVEX_LOCALES=(de_DE.UTF-8)

ensure_packages() {
  local missing=() pkg status
  for pkg in "$@"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
    [ "$status" = "installed" ] || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo=(sudo); else
      echo "error: need root (or sudo) to install: ${missing[*]}" >&2; return 1
    fi
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Generates each locale (such as de_DE.UTF-8) that is missing. Quick when all
# are present; without the rights or the locale sources the tests that need
# one say SKIPPED.
ensure_locales() {
  local loc want missing=()
  for loc in "$@"; do
    want=$(printf '%s' "$loc" | sed 's/UTF-8$/utf8/')
    locale -a 2>/dev/null | grep -qxF "$want" || missing+=("$loc")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "note: cannot generate locales ${missing[*]} without root" >&2; return 0; }
    sudo=(sudo)
  fi
  for loc in "${missing[@]}"; do
    echo "Generating locale $loc"
    "${sudo[@]}" localedef -i "${loc%%.*}" -f "${loc##*.}" "$loc" ||
      echo "note: could not generate locale $loc" >&2
  done
}

# The compiler launcher for every build tree: ccache when it is installed
# (empty otherwise). Its base folder makes cached results reusable between
# clones of the tree. In its depend mode it learns which headers a source
# read from the compiler's own list (-MD, which both build trees write)
# rather than by running the preprocessor over every source it has not seen
# yet; the sources, the unity batches and the flags read the same in every
# clone, so a source compiled in another clone is still found.
# CCACHE_NODEPEND=1 goes back to running the preprocessor.
tarvex_launcher() {
  TARVEX_LAUNCHER=
  if command -v ccache >/dev/null 2>&1; then
    TARVEX_LAUNCHER=ccache
    export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
    [ -n "${CCACHE_NODEPEND:-}" ] || export CCACHE_DEPEND=${CCACHE_DEPEND:-1}
  fi
}

# Timestamps that go into built files (Qt's resource compiler, the package)
# come from the last commit, so that two builds of one commit agree.
tarvex_source_date() {
  if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) || SOURCE_DATE_EPOCH=
    [ -n "$SOURCE_DATE_EPOCH" ] || unset SOURCE_DATE_EPOCH
  fi
  [ -z "${SOURCE_DATE_EPOCH:-}" ] || export SOURCE_DATE_EPOCH
}

# The build tool for every build tree: Ninja when it is installed, which
# starts a build, and finds nothing to do, much faster than make.
tarvex_generator() {
  if command -v ninja >/dev/null 2>&1; then TARVEX_GENERATOR=Ninja; else TARVEX_GENERATOR="Unix Makefiles"; fi
}

# configure_tree SOURCE DIR -GGENERATOR -DNAME=VALUE...
# Configures the build tree DIR from SOURCE with the given settings. A tree
# that exists is reused only when its cache holds every one of them and was
# made from SOURCE; otherwise it is configured afresh, so that a tree left
# with other settings (by hand, or by an older script) is never tested in
# their place. Later builds let CMake re-run itself when a CMakeLists.txt
# changes.
configure_tree() {
  local src=$1 dir=$2
  shift 2
  local cache=$dir/CMakeCache.txt stale= arg name value actual home
  if [ -f "$cache" ]; then
    home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache")
    [ "$home" -ef "$src" ] || stale="it was made from $home"
    for arg in "$@"; do
      [ -z "$stale" ] || break
      case $arg in
        -G*)
          value=${arg#-G}
          actual=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$cache")
          [ "$actual" = "$value" ] || stale="it is built with $actual, not $value"
          ;;
        -D*=*)
          name=${arg#-D}; value=${name#*=}; name=${name%%=*}; name=${name%%:*}
          actual=$(sed -n "s/^$name:[A-Z]*=//p" "$cache")
          [ "$actual" = "$value" ] || stale="$name is '$actual', not '$value'"
          ;;
      esac
    done
    [ -n "$stale" ] || return 0
    echo "== $dir has other settings ($stale): configuring it afresh"
    cmake --fresh -S "$src" -B "$dir" "$@"
  else
    cmake -S "$src" -B "$dir" "$@"
  fi
}

# The main build tree, build/: the programs, their tests and the package.
configure_and_build() {
  tarvex_source_date
  tarvex_launcher
  tarvex_generator
  configure_tree . build -G"$TARVEX_GENERATOR" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARVEX_ENGINE_ONLY=OFF \
    -DBUILD_TESTING=ON \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$TARVEX_LAUNCHER"
  cmake --build build --parallel "$(nproc)"
}
