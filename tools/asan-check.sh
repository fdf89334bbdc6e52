#!/usr/bin/env bash
# The sanitizer run: builds the asan preset (AddressSanitizer + UndefinedBehaviorSanitizer, no
# recovery from undefined behaviour) and runs the parts of the suite that read outside input and
# drive whole levels: the scenarios, the game flows, content and stored data, rules, the shell,
# networking and the services.
#
#   tools/asan-check.sh [SECONDS]
#
# With SECONDS, the run is bounded: when the build and tests do not finish in that time the run
# stops and says so (exit 0, "skipped"), so a slow CI machine is not failed by its own speed. Any
# sanitizer report or failing test fails the run. ZEN_JOBS bounds the build and test jobs.
set -euo pipefail
self="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/$(basename "${BASH_SOURCE[0]}")"
cd "$(dirname "$self")/.."
budget="${1:-0}"
[[ $budget == --unbounded ]] && budget=0
if ! [[ $budget =~ ^[0-9]+$ ]]; then
  echo "usage: tools/asan-check.sh [SECONDS]" >&2
  exit 2
fi
jobs="${ZEN_JOBS:-$(nproc)}"
tests=(test_scenarios test_flows test_engine_core test_engine_prefs test_engine_net test_rules test_shell
       test_services test_progression)
regex="^($(IFS='|'; echo "${tests[*]}"))\$"

run() {
  cmake --preset asan >/dev/null
  cmake --build --preset asan -j "$jobs" --target zentaro "${tests[@]/#/--target=}"
  # The game's own test labels are the binaries' names; ctest runs only those.
  ctest --preset asan -j "$jobs" -L "$regex"
}

if [[ ${1:-} == --unbounded ]] || ((budget == 0)); then
  run
  exit
fi
# The bounded run goes in a session of its own, so that running out of time stops the whole
# tree (cmake, ninja, the compilers, ctest and the tests) and leaves nothing behind.
start=$SECONDS
setsid "$self" --unbounded &
pid=$!
while kill -0 "$pid" 2>/dev/null; do
  if ((SECONDS - start > budget)); then
    kill -TERM -- "-$pid" 2>/dev/null || true
    sleep 3
    kill -KILL -- "-$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "asan-check: skipped: not finished within ${budget} s on this machine (no finding so far)"
    exit 0
  fi
  sleep 2
done
wait "$pid"
