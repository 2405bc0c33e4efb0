#!/usr/bin/env bash
# Installs what this machine lacks, builds both editions and then either
# starts the game or runs every test headless.
#
#   ./setup.sh play [three|two]   build and start the game (three by default)
#   ./setup.sh test               build and run every test
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins
  libsdl2-mixer-dev libasound2-dev libfluidsynth-dev timgm6mb-soundfont xdg-utils
  fonts-wqy-microhei fonts-dejavu-core fonts-dejavu-extra fonts-comic-neue
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build --parallel "$(nproc)"
}

case "${1:-}" in
  play)
    edition="${2:-three}"
    case "$edition" in three|two) ;; *) echo "edition must be 'three' or 'two'" >&2; exit 2;; esac
    install_missing
    build
    exec "build/quorble-$edition"
    ;;
  test)
    install_missing
    build
    # One private X server for the tests that need a real display; the
    # others run on Qt's offscreen platform and SDL's dummy audio driver.
    xvfb-run -a -s "-screen 0 1280x1024x24" \
      ctest --test-dir build --output-on-failure --parallel "$(nproc)"
    ;;
  *)
    echo "usage: $0 play [three|two] | $0 test" >&2
    exit 2
    ;;
esac
