#!/usr/bin/env bash
# tools/bench.sh: the game's performance table — goal, measured value and value/goal per row.
#
#   tools/bench.sh            builds the release preset (the game and zentaro_bench) and measures
#   ZEN_BENCH_RUNS=N          repetitions per measurement (median taken; default 5)
#   ZEN_BENCH_CORE=C          the core a headless run is pinned to (default 0)
#   ZEN_BENCH_NO_BUILD=1      measure what is built
#
# Headless rows pin one core; windowed rows run the offscreen driver (Mesa llvmpipe) under
# LP_NUM_THREADS=2 taskset -c 0,1, with frame times from the frame loop itself
# (`zentaro play --frame-times FILE`). The allocation row runs the dev build's allocation test
# when it is built (build/dev/tests/test_city), otherwise it says so. Figures vary with the
# machine; the ratios are what to compare.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
runs="${ZEN_BENCH_RUNS:-5}"
core="${ZEN_BENCH_CORE:-0}"
if [[ -z "${ZEN_BENCH_NO_BUILD:-}" ]]; then
  cmake --preset release >/dev/null
  native=()
  [[ -n "${ZEN_MAX_LOAD:-}" ]] && native=(-- -l "$ZEN_MAX_LOAD")
  cmake --build --preset release -j "${ZEN_JOBS:-$(nproc)}" --target zentaro zentaro_bench "${native[@]}" >/dev/null
fi
game="$here/build/release/app/zentaro"
bench="$here/build/release/bench/zentaro_bench"
export ZEN_CONTENT_DIR="$here/content"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_STATE_HOME="$work/state"   # the runs' log files stay out of the user's folder
export ALSOFT_DRIVERS=null

median() { sort -g | awk '{v[NR]=$1} END {if (NR==0) print "nan"; else if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
# row WHAT GOAL VALUE UNIT [lower|higher]: one line of the table; the ratio is value/goal.
row() {
  local what="$1" goal="$2" value="$3" unit="$4" better="${5:-lower}"
  local ratio verdict
  ratio=$(awk -v v="$value" -v g="$goal" 'BEGIN {if (g == 0) print (v == 0 ? "1.00" : "inf"); else printf "%.2f", v / g}')
  verdict=$(awk -v v="$value" -v g="$goal" -v b="$better" 'BEGIN {ok = (b == "higher") ? v >= g : v <= g; print ok ? "met" : "NOT met"}')
  printf '| %-58s | %s %-7s | %s | %s | %s |\n' "$what" "$([[ $better == higher ]] && echo '>=' || echo '<=')" "$goal $unit" "$value $unit" "$ratio" "$verdict"
}

echo "Zentaro performance, $(date -u +%Y-%m-%d), $(nproc) cores, $(git rev-parse --short HEAD 2>/dev/null || echo '?'); medians of $runs"
echo
echo "| What | Goal | Value | Value/goal | |"
echo "|---|---|---|---|---|"

# Headless level runs: simulated seconds / wall seconds, load included; peak RSS.
levels=$("$game" sim --list --data-dir "$work/list" 2>/dev/null | python3 -c '
import json, sys
for s in json.load(sys.stdin)["states"]:
    for l in s["levels"]:
        print(s["stateName"] + "\t" + l["levelName"])')
worst_rss=0
while IFS=$'\t' read -r state level; do
  ratios=()
  for ((i = 0; i < runs; i++)); do
    rm -rf "$work/data"
    /usr/bin/time -f "%e %M" -o "$work/time" taskset -c "$core" "$game" sim --state "$state" --level "$level" \
      --autopilot --data-dir "$work/data" --report "$work/report.json" >/dev/null 2>&1 || true
    read -r wall rss <"$work/time"
    sim=$(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["simulatedSeconds"])' "$work/report.json")
    ratios+=("$(awk -v s="$sim" -v w="$wall" 'BEGIN {printf "%.0f", s / (w > 0.005 ? w : 0.005)}')")
    ((rss > worst_rss)) && worst_rss=$rss
  done
  row "headless $level ($state), sim s / wall s" 1000 "$(printf '%s\n' "${ratios[@]}" | median)" "x" higher
done <<<"$levels"

# gameScene load, headless (the scene build and wake-up, as the log reports it).
first_state=$(head -1 <<<"$levels" | cut -f1)
first_level=$(head -1 <<<"$levels" | cut -f2)
loads=()
for ((i = 0; i < runs; i++)); do
  rm -rf "$work/data" "$work/state"
  taskset -c "$core" "$game" -v sim --state "$first_state" --level "$first_level" --autopilot --max-seconds 0.02 \
    --data-dir "$work/data" >/dev/null 2>"$work/log" || true
  loads+=("$(grep -o "Scene 'gameScene' loaded in [0-9.]* ms" "$work/log" | head -1 | grep -o '[0-9.]* ms' | cut -d' ' -f1)")
done
row "gameScene load, headless" 50 "$(printf '%s\n' "${loads[@]}" | median)" "ms"

# One game fixed step / the bare Bullet step of the same bodies.
taskset -c "$core" "$bench" --benchmark_filter='BM_CarStepOnTestCourse|BM_BareBulletSameBodies' \
  --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true --benchmark_format=json \
  >"$work/bench.json" 2>/dev/null || true
step=$(python3 -c '
import json, sys
b = {x["run_name"]: x["real_time"] for x in json.load(open(sys.argv[1]))["benchmarks"] if x.get("aggregate_name") == "median"}
print("%.2f" % (b["BM_CarStepOnTestCourse"] / b["BM_BareBulletSameBodies"]))' "$work/bench.json")
row "one game fixed step / bare Bullet step" 1.5 "$step" ""

# Heap allocations per steady frame of a driven level (the suite's allocation test).
alloc_test="$here/build/dev/tests/test_city"
if [[ -x "$alloc_test" ]]; then
  out=$("$alloc_test" --gtest_filter='SteadyAllocation.*' 2>&1 || true)
  if grep -q '\[  PASSED  \] 1 test' <<<"$out"; then allocs=0
  else allocs=$(grep -o '[0-9]* allocations in' <<<"$out" | awk '{s += $1} END {print s + 0}'); fi
  row "heap allocations in steady frames of every level (total)" 0 "$allocs" ""
else
  echo "| heap allocations in steady frames | 0 | (build the dev preset: build/dev/tests/test_city) | | |"
fi

# Windowed: software GL on two cores.
windowed() {  # windowed OUT ARGS...: runs the game, frame times in OUT, peak RSS (KB) on stdout
  local out="$1"; shift
  rm -rf "$work/data"
  SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2 /usr/bin/time -f "%M" -o "$work/rss" taskset -c 0,1 \
    "$game" play --data-dir "$work/data" --frame-times "$out" "$@" >/dev/null 2>&1 || true
  cat "$work/rss"
}
percentile() {  # percentile FILE P [SKIP]: the P-th percentile of the times after the first SKIP
  tail -n +"$((${3:-60} + 1))" "$1" | sort -g | awk -v p="$2" '{v[NR]=$1} END {i = int(NR * p / 100 + 0.999); if (i < 1) i = 1; print v[i]}'
}
drive_rss=$(windowed "$work/drive.txt" --state "$first_state" --level "$first_level" --frames 600)
row "windowed driving 1280x720, llvmpipe 2 cores: p50 frame" 16.7 "$(percentile "$work/drive.txt" 50)" "ms"
row "windowed driving 1280x720, llvmpipe 2 cores: p99 frame" 16.7 "$(percentile "$work/drive.txt" 99)" "ms"
windowed "$work/menu.txt" --scene Main_Menu_template --frames 300 >/dev/null
row "main menu, same: p99 frame" 16.7 "$(percentile "$work/menu.txt" 99)" "ms"

# Launch to the first drawn frame of the main menu (the splash's own 2 s not included).
starts=()
for ((i = 0; i < runs; i++)); do
  rm -rf "$work/data"
  t0=$(date +%s.%N)
  SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2 taskset -c 0,1 "$game" play --data-dir "$work/data" \
    --scene Main_Menu_template --frames 1 >/dev/null 2>&1 || true
  t1=$(date +%s.%N)
  starts+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.3f", b - a}')")
done
row "launch -> interactive main menu (beyond the splash)" 0.3 "$(printf '%s\n' "${starts[@]}" | median)" "s"

row "peak RSS, windowed driving" 120 "$((drive_rss / 1024))" "MB"
row "peak RSS, headless level runs (worst)" 30 "$((worst_rss / 1024))" "MB"

# A long screenshot run stays flat in memory.
rm -rf "$work/data"
t0=$(date +%s.%N)
SDL_VIDEODRIVER=offscreen LP_NUM_THREADS=2 /usr/bin/time -f "%M" -o "$work/rss" taskset -c 0,1 \
  "$game" play --data-dir "$work/data" --screenshot "$work/shot.png" --frames 600 >/dev/null 2>&1 || true
t1=$(date +%s.%N)
row "play --screenshot --frames 600: peak RSS" 120 "$(($(cat "$work/rss") / 1024))" "MB"
row "play --screenshot --frames 600: time per frame" 16.7 "$(awk -v a="$t0" -v b="$t1" 'BEGIN {printf "%.1f", (b - a) * 1000 / 600}')" "ms"
