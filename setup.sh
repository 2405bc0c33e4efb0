#!/usr/bin/env bash
# Installs what this machine lacks, builds both editions and then either
# starts the game or runs every test headless.
#
#   ./setup.sh play [three|two]   build and start the game (three by default)
#   ./setup.sh test               build and run every test
#   ./setup.sh check              every test under the sanitizers, then fuzzing
set -euo pipefail
cd "$(dirname "$0")"

# What the game needs to build and run.
game_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-wayland
  libsdl2-mixer-dev libasound2-dev libfluidsynth-dev libglib2.0-dev libfontconfig-dev timgm6mb-soundfont xdg-utils
  fonts-wqy-microhei fonts-dejavu-core fonts-dejavu-extra fonts-comic-neue
)
# What only the tests and benchmarks need besides.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool libxtst-dev
)
# What the deep check needs on top of the tests: a clang whose libFuzzer and
# sanitizer runtimes match it.
check_packages=(clang-14 libclang-rt-14-dev)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the given packages that are not installed yet.
install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

# $1: ON to build the tests and benchmarks too, OFF for the two programs alone.
build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORBLE_BUILD_TESTS="$1"
  cmake --build build --parallel "$(nproc)"
}

case "${1:-}" in
  play)
    edition="${2:-three}"
    case "$edition" in three|two) ;; *) echo "edition must be 'three' or 'two'" >&2; exit 2;; esac
    # Said before a minute of building, not after it.
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      echo "No display to show the game on (neither DISPLAY nor WAYLAND_DISPLAY is set):" \
        "run './setup.sh play' from a desktop session. './setup.sh test' needs no display." >&2
      exit 1
    fi
    install_missing "${game_packages[@]}"
    build OFF
    exec "build/quorble-$edition"
    ;;
  test)
    install_missing "${game_packages[@]}" "${test_packages[@]}"
    build ON
    # One private X server for the tests that need a real display; the
    # others run on Qt's offscreen platform and SDL's dummy audio driver.
    # -noreset: by default the server resets whenever its last client
    # leaves, and refuses the next test's connection while it does.
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
      ctest --test-dir build --output-on-failure --parallel "$(nproc)"
    ;;
  check)
    install_missing "${game_packages[@]}" "${test_packages[@]}" "${check_packages[@]}"
    exec tests/deep_check.sh
    ;;
  *)
    echo "usage: $0 play [three|two] | $0 test | $0 check" >&2
    exit 2
    ;;
esac
