#!/usr/bin/env bash
# One entry point for players and developers:
#   tools/dev.sh play [ARGS...]   install missing packages, build, start the game
#   tools/dev.sh test             install missing packages, build, run the whole test suite
#   tools/dev.sh build            install missing packages and build only
# ZEN_PRESET chooses the CMake preset (dev, release, asan); default dev for tests, release for play.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
cmd="${1:-play}"; shift || true

install_packages() {
  local missing=()
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done < tools/debian-packages.txt
  if ((${#missing[@]})); then
    echo "Installing missing Debian packages: ${missing[*]}"
    local sudo=""
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

build() {
  local preset="$1"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)"
}

case "$cmd" in
  play)
    install_packages
    preset="${ZEN_PRESET:-release}"
    build "$preset"
    exec "build/$preset/app/zentaro" "$@"
    ;;
  test)
    install_packages
    preset="${ZEN_PRESET:-dev}"
    build "$preset"
    ctest --preset "$preset" -j "$(nproc)" "$@"
    ;;
  build)
    install_packages
    build "${ZEN_PRESET:-dev}"
    ;;
  *)
    echo "usage: tools/dev.sh play|test|build [ARGS...]" >&2
    exit 2
    ;;
esac
