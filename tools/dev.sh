#!/usr/bin/env bash
# One entry point for players and developers:
#   tools/dev.sh play [ARGS...]   install missing packages, build the game, start it with ARGS
#   tools/dev.sh test [ARGS...]   install missing packages, build everything, run the whole test suite
#   tools/dev.sh build [TARGET...] install missing packages and build everything (or the targets)
# ZEN_PRESET chooses the CMake preset (dev, release, asan); default dev for tests, release for play.
# `play` builds only the `zentaro` target and what it links (no tests, no benchmarks): a player
# waits for the game, not for the suite.
# ZEN_JOBS (default: the number of cores) and ZEN_MAX_LOAD (default: none) bound the parallel
# build and test jobs on a shared machine.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
cmd="${1:-play}"; shift || true
jobs="${ZEN_JOBS:-$(nproc)}"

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

# build PRESET [TARGET...]: configures the preset and builds the targets (default: all).
build() {
  local preset="$1"; shift
  local targets=() native=()
  for t in "$@"; do targets+=(--target "$t"); done
  [[ -n "${ZEN_MAX_LOAD:-}" ]] && native=(-- -l "$ZEN_MAX_LOAD")
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs" "${targets[@]}" "${native[@]}"
}

case "$cmd" in
  play)
    install_packages
    preset="${ZEN_PRESET:-release}"
    build "$preset" zentaro
    exec "build/$preset/app/zentaro" "$@"
    ;;
  test)
    install_packages
    preset="${ZEN_PRESET:-dev}"
    build "$preset"
    load=()
    [[ -n "${ZEN_MAX_LOAD:-}" ]] && load=(--test-load "$ZEN_MAX_LOAD")
    ctest --preset "$preset" -j "$jobs" "${load[@]}" "$@"
    ;;
  build)
    install_packages
    build "${ZEN_PRESET:-dev}" "$@"
    ;;
  *)
    echo "usage: tools/dev.sh play [ARGS...] | test [CTEST ARGS...] | build [TARGET...]" >&2
    exit 2
    ;;
esac
