#!/usr/bin/env bash
# Runs one libFuzzer target for a while on its corpus.
#
#   tools/fuzz.sh TARGET SECONDS [extra libFuzzer flags...]
#   tools/fuzz.sh list                       # the targets
#
# TARGET is a name from fuzz/CMakeLists.txt without "fuzz_" (json, content, build_list,
# text_table, input_actions, input_script, route, records, image, quiz_bank, remote_config,
# service_settings, stored_services, http_reply). Builds the `fuzz` preset
# (clang 14, ASan + UBSan) when the target is missing, seeds the corpus from content/, and keeps
# what the fuzzer finds in build/fuzz/corpus/TARGET. A crash is saved under
# build/fuzz/artifacts/TARGET/ and the script exits non-zero. One core per run.
set -euo pipefail
cd "$(dirname "$0")/.."

targets="json content build_list text_table input_actions input_script route records image"
targets+=" quiz_bank remote_config service_settings stored_services http_reply"
if [[ ${1:-} == list ]]; then
    echo "$targets"
    exit 0
fi
if [[ $# -lt 2 ]]; then
    echo "usage: tools/fuzz.sh TARGET SECONDS [libFuzzer flags...]   (targets: $targets)" >&2
    exit 2
fi
target=$1
seconds=$2
shift 2
if [[ " $targets " != *" $target "* ]]; then
    echo "tools/fuzz.sh: unknown target '$target' (targets: $targets)" >&2
    exit 2
fi
if ! [[ $seconds =~ ^[0-9]+$ ]] || [[ $seconds -lt 1 ]]; then
    echo "tools/fuzz.sh: SECONDS must be a whole number of seconds, 1 or more" >&2
    exit 2
fi

build=build/fuzz
bin=$build/fuzz/fuzz_$target
if [[ ! -x $bin ]]; then
    cmake --preset fuzz >/dev/null
    cmake --build --preset fuzz --target zen_fuzz -- -j"${ZEN_FUZZ_JOBS:-4}" -l14
fi

seeds=$build/seeds
if [[ ! -d $seeds/$target ]]; then
    python3 fuzz/make_seeds.py content "$seeds"
fi
corpus=$build/corpus/$target
artifacts=$build/artifacts/$target
mkdir -p "$corpus" "$artifacts"

# The game's log goes nowhere during fuzzing; the content folder is the repository's.
export ZEN_CONTENT_DIR="$PWD/content"
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1:symbolize=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

log=$build/fuzz-$target.log
set +e
"$bin" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$@" "$corpus" "$seeds/$target" 2>&1 | tee "$log" | grep -aE '^#[0-9]+.*(DONE|pulse)|ERROR|SUMMARY|Test unit written'
status=${PIPESTATUS[0]}  # the fuzzer's own exit status (a crash or a time-out is not 0)
set -e
runs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
echo "fuzz_$target: $runs executions in ${seconds}s, exit $status, corpus $(ls "$corpus" | wc -l) inputs, log $log"
exit "$status"
