#!/usr/bin/env bash
# Kills the game with SIGKILL N times at random moments (start-up and play) and checks the store
# after every kill:
#   - it passes SQLite's integrity check and was never moved aside;
#   - the game starts on it (`zentaro sim --list` exits 0 and leaves no "*.corrupt-*" file);
#   - no stored value went backwards (stars, best times, unlocks, unlocked states) and no value
#     that a level run does not write changed or vanished.
#
#   tools/kill-soak.sh N [--zentaro PATH] [--keep DIR]
#
# Uses build/dev/app/zentaro unless told otherwise. Prints a line per 50 kills and a summary;
# exits 1 on the first finding (the store is kept for inspection), 0 when all N passed.
set -euo pipefail
cd "$(dirname "$0")/.."

n=${1:-}
if ! [[ $n =~ ^[0-9]+$ ]] || [[ $n -lt 1 ]]; then
    echo "usage: tools/kill-soak.sh N [--zentaro PATH] [--keep DIR]" >&2
    exit 2
fi
shift
zentaro=build/dev/app/zentaro
keep=""
while [[ $# -gt 0 ]]; do
    case $1 in
        --zentaro) zentaro=$2; shift 2 ;;
        --keep) keep=$2; shift 2 ;;
        *) echo "tools/kill-soak.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
[[ -x $zentaro ]] || { echo "tools/kill-soak.sh: $zentaro is missing (build the dev preset)" >&2; exit 2; }

export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
work=${keep:-$(mktemp -d /tmp/zen-kill-soak-XXXXXX)}
mkdir -p "$work"
data=$work/data
mkdir -p "$data"
store=$data/prefs.sqlite3
[[ -n $keep ]] || trap 'rm -rf "$work"' EXIT

check=$work/check.py
cat >"$check" <<'PY'
import json, sqlite3, sys
mode, store, snap = sys.argv[1], sys.argv[2], sys.argv[3]

def rows():
    db = sqlite3.connect("file:%s?mode=ro" % store, uri=True)
    ok = db.execute("PRAGMA integrity_check").fetchall()
    if ok != [("ok",)]:
        print("integrity check failed: %r" % ok[:3]); sys.exit(1)
    r = {k: [kind, v] for k, kind, v in db.execute("SELECT key, kind, value FROM prefs")}
    db.close()
    return r

def level(v):
    try:
        j = json.loads(v)
        return j if isinstance(j, dict) else None
    except Exception:
        return None

now = rows()
if mode == "snapshot":
    json.dump(now, open(snap, "w")); sys.exit(0)
before = json.load(open(snap))
# What a level run may change: the selection it makes and the last layout it completed; counters
# only count up. Everything else (settings, controls, language) must stay as it was.
free = {"C_SelectedState", "levelIndexTitle"}
counters = {"GAME_WON", "REVIEW_CHECK", "key_reward_ad_view_count"}
problems = []
for key, (kind, old) in before.items():
    if key not in now:
        problems.append("%r vanished" % key); continue
    new = now[key][1]
    if key.startswith("LevelSave_"):
        a, b = level(old), level(new)
        if a is None or b is None:
            problems.append("%r is not a readable record: %r" % (key, new)); continue
        if b.get("totalStars", 0) < a.get("totalStars", 0): problems.append("%r stars went back %s -> %s" % (key, a.get("totalStars"), b.get("totalStars")))
        if b.get("fastTime", 1e30) > a.get("fastTime", 1e30) + 1e-3: problems.append("%r best time went back %s -> %s" % (key, a.get("fastTime"), b.get("fastTime")))
        if a.get("levelUnlocked") and not b.get("levelUnlocked"): problems.append("%r was locked again" % key)
        if b.get("mySaveKey") not in (None, key): problems.append("%r now carries the key %r" % (key, b.get("mySaveKey")))
    elif key.startswith("LevelStateData_") or key in counters:
        if int(new) < int(old): problems.append("%r went back %s -> %s" % (key, old, new))
    elif key not in free and new != old:
        problems.append("%r changed unasked: %r -> %r" % (key, old, new))
if problems:
    print("; ".join(problems[:5])); sys.exit(1)
json.dump(now, open(snap, "w"))
PY

levels=()
while IFS= read -r line; do levels+=("$line"); done < <("$zentaro" sim --list --data-dir "$data" 2>/dev/null | python3 -c '
import json, sys
for s in json.load(sys.stdin)["states"]:
    for l in s["levels"]:
        print(s["stateName"] + "\t" + l["levelName"])')
[[ ${#levels[@]} -gt 0 ]] || { echo "tools/kill-soak.sh: no levels listed" >&2; exit 1; }

# One uninterrupted run of every level first: progress for the kills to endanger.
for entry in "${levels[@]}"; do
    IFS=$'\t' read -r state level <<<"$entry"
    "$zentaro" sim --state "$state" --level "$level" --autopilot --data-dir "$data" >/dev/null 2>&1 || true
done
snap=$work/snap.json
python3 "$check" snapshot "$store" "$snap"

start=$SECONDS
for ((i = 1; i <= n; i++)); do
    entry=${levels[$((RANDOM % ${#levels[@]}))]}
    IFS=$'\t' read -r state level <<<"$entry"
    # Half the kills land in start-up (first 0.4 s), the rest anywhere in the drive.
    if ((RANDOM % 2)); then delay=$(printf '0.%03d' $((RANDOM % 400))); else delay=$(printf '%d.%03d' $((RANDOM % 4)) $((RANDOM % 1000))); fi
    "$zentaro" sim --state "$state" --level "$level" --autopilot --data-dir "$data" >/dev/null 2>&1 &
    pid=$!
    sleep "$delay"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if ! why=$(python3 "$check" check "$store" "$snap"); then
        echo "kill $i ($state/$level after ${delay}s): $why" >&2
        exit 1
    fi
    if ! "$zentaro" sim --list --data-dir "$data" >/dev/null 2>&1; then
        echo "kill $i ($state/$level after ${delay}s): the game does not start on the store" >&2
        exit 1
    fi
    if compgen -G "$data/*.corrupt-*" >/dev/null; then
        echo "kill $i ($state/$level after ${delay}s): the store was moved aside" >&2
        exit 1
    fi
    python3 "$check" check "$store" "$snap" >/dev/null
    ((i % 50 == 0)) && echo "$i kills, no finding ($((SECONDS - start)) s)"
done
echo "kill-soak: $n kills over ${#levels[@]} levels, no damaged, lost, regressed or unasked-changed value ($((SECONDS - start)) s)"
