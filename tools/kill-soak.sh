#!/usr/bin/env bash
# Kills the game with SIGKILL N times at random moments and checks the store after every kill.
# The runs killed are, in turn at random: a licence level (`sim --autopilot`), a written-test set
# answered headless (`quiz --answers`), and the game from its splash into the main menu (`play
# --screenshot`) with online services pointed at a local server that fails every request (so
# analytics and error reports queue up, the notification timer runs, the currency and item
# records are made). After every kill:
#   - the store passes SQLite's integrity check and was never moved aside;
#   - the game starts on it (`zentaro sim --list` exits 0 and leaves no "*.corrupt-*" file);
#   - no stored value went backwards: stars, best times, unlocks, unlocked states, quiz scores and
#     completed sets, a given quiz answer, coin balances, bought or unlocked items;
#   - the queued analytics and error reports are a readable list that only lost items at its front
#     (the oldest, over the limit) and only gained items at its end; a countdown's stored end time
#     is a readable date-time;
#   - no other value changed or vanished (settings, controls, language, the garage's vehicle, the
#     consent flag, the install's ids and token, the equipped item).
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
declare -A counts

check=$work/check.py
cat >"$check" <<'PY'
import json, re, sqlite3, sys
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

record = level

def queue(v):
    try:
        j = json.loads(v)
    except Exception:
        return None
    return j if isinstance(j, list) and all(isinstance(e, dict) for e in j) else None

def readable_time(v):
    return re.fullmatch(r"\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}", v) is not None

now = rows()
if mode == "snapshot":
    json.dump(now, open(snap, "w")); sys.exit(0)
before = json.load(open(snap))
# What a run may change: the selection it makes and the last layout it completed; counters only
# count up. Everything else (settings, controls, language) must stay as it was.
free = {"C_SelectedState", "levelIndexTitle"}
counters = {"GAME_WON", "REVIEW_CHECK", "key_reward_ad_view_count"}
queues = {"zen_services_analytics_queue", "zen_services_report_queue"}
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
    elif key.startswith("LevelStateData_") or key in counters or (key.startswith("Key_") and key.endswith("_QuizQuestion")):
        if int(new) < int(old): problems.append("%r went back %s -> %s" % (key, old, new))
    elif key.endswith("_QuizQuestion_LevelComplete"):
        if int(old) == 1 and int(new) != 1: problems.append("%r: a completed set is not complete any more" % key)
    elif key.endswith("_QuizAnswer"):
        a, b = record(old), record(new)
        if b is None: problems.append("%r is not a readable record: %r" % (key, new)); continue
        if a and a.get("isAnswerGiven") and (not b.get("isAnswerGiven") or b.get("givenAnswer") != a.get("givenAnswer")):
            problems.append("%r: the given answer changed %r -> %r" % (key, old, new))
    elif key == "CurrencySaveKey":
        a, b = record(old), record(new)
        if b is None or not isinstance(b.get("Currencies"), list): problems.append("%r is not a readable record: %r" % (key, new)); continue
        was = {c.get("CurrencyType"): c.get("value", 0) for c in (a or {}).get("Currencies", [])}
        has = {c.get("CurrencyType"): c.get("value", 0) for c in b["Currencies"]}
        for t, v in was.items():
            if t not in has or has[t] < v: problems.append("%r: balance %s went back %s -> %s" % (key, t, v, has.get(t)))
    elif key == "ItemSaveKey":
        a, b = record(old), record(new)
        if b is None or not isinstance(b.get("items"), list): problems.append("%r is not a readable record: %r" % (key, new)); continue
        had = {i.get("id"): i for i in (a or {}).get("items", [])}
        has = {i.get("id"): i for i in b["items"]}
        for i, st in had.items():
            for flag in ("isUnlocked", "isPurchased"):
                if st.get(flag) and not has.get(i, {}).get(flag): problems.append("%r: %s lost %s" % (key, i, flag))
        if (a or {}).get("equippedItemID") != b.get("equippedItemID"): problems.append("%r: the equipped item changed unasked" % key)
    elif key in queues:
        a, b = queue(old), queue(new)
        if b is None: problems.append("%r is not a readable queue: %r" % (key, new[:200])); continue
        if a is not None and not any(b[:len(a) - k] == a[k:] for k in range(len(a) + 1)):
            problems.append("%r lost or changed queued items in the middle" % key)
    elif key.startswith("Key_timer_"):
        if not readable_time(new): problems.append("%r is not a readable end time: %r" % (key, new))
    elif key not in free and new != old:
        problems.append("%r changed unasked: %r -> %r" % (key, old, new))
for key, (kind, new) in now.items():
    if key in before: continue
    if key.endswith("_QuizAnswer") and record(new) is None: problems.append("new %r is not a readable record" % key)
    if key in queues and queue(new) is None: problems.append("new %r is not a readable queue" % key)
    if key.startswith("Key_timer_") and not readable_time(new): problems.append("new %r is not a readable end time: %r" % (key, new))
if problems:
    print("; ".join(problems[:5])); sys.exit(1)
json.dump(now, open(snap, "w"))
PY

# A local server that answers every request with 503: the services try, fail and keep what they
# queued. It listens on 127.0.0.1 only and stops with the script.
server=$work/server.py
cat >"$server" <<'PY'
import http.server, sys
class H(http.server.BaseHTTPRequestHandler):
    def fail(self):
        n = int(self.headers.get("Content-Length") or 0)
        if n: self.rfile.read(n)
        self.send_response(503); self.send_header("Content-Length", "0"); self.end_headers()
    do_GET = do_POST = do_PUT = do_DELETE = fail
    def log_message(self, *a): pass
s = http.server.ThreadingHTTPServer(("127.0.0.1", 0), H)
print(s.server_address[1], flush=True)
s.serve_forever()
PY
python3 "$server" >"$work/port" &
server_pid=$!
if [[ -n $keep ]]; then trap 'kill $server_pid 2>/dev/null || true' EXIT
else trap 'kill $server_pid 2>/dev/null || true; rm -rf "$work"' EXIT; fi
for _ in $(seq 50); do [[ -s $work/port ]] && break; sleep 0.1; done
port=$(cat "$work/port")
[[ -n $port ]] || { echo "tools/kill-soak.sh: the local server did not start" >&2; exit 1; }
services=$work/services.json
base="http://127.0.0.1:$port"
cat >"$services" <<JSON
{"remoteConfig": {"url": "$base/config", "timeoutSeconds": 1},
 "analytics": {"url": "$base/events", "timeoutSeconds": 1},
 "messaging": {"url": "$base/topics", "timeoutSeconds": 1},
 "notificationServer": {"prefix_server": "$base", "suffix_server": "/register", "api_key": "soak"},
 "analyticsFlushSeconds": 0.5, "analyticsBatchSize": 5, "analyticsQueueLimit": 40}
JSON

levels=()
while IFS= read -r line; do levels+=("$line"); done < <("$zentaro" sim --list --data-dir "$data" 2>/dev/null | python3 -c '
import json, sys
for s in json.load(sys.stdin)["states"]:
    for l in s["levels"]:
        print(s["stateName"] + "\t" + l["levelName"])')
[[ ${#levels[@]} -gt 0 ]] || { echo "tools/kill-soak.sh: no levels listed" >&2; exit 1; }
quiz_sets=$(ls content/quiz/English/*.json 2>/dev/null | wc -l)

# A written-test run of set N with random answers to its first questions (option 1-4).
quiz_run() {
    local answers="" k
    for ((k = 0; k < 1 + RANDOM % 10; k++)); do answers+="${answers:+,}$((1 + RANDOM % 4))"; done
    "$zentaro" quiz --set "$1" --answers "$answers" --data-dir "$data" >/dev/null 2>&1
}
# The game from its splash into the main menu, with the services on.
menu_run() {
    "$zentaro" play --screenshot "$work/menu.png" --frames "$1" --services "$services" --data-dir "$data" >/dev/null 2>&1
}

# Stored before any kill: one uninterrupted run of every level, a garage choice, the player's
# consent and coins (what the garage, the consent screen and earlier play write), some answers of
# every set and the menu: progress for the kills to endanger.
for entry in "${levels[@]}"; do
    IFS=$'\t' read -r state level <<<"$entry"
    "$zentaro" sim --state "$state" --level "$level" --autopilot --data-dir "$data" >/dev/null 2>&1 || true
done
python3 - "$store" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES('SelectedVehicleSaveKey', 2, 'Sedan')")
db.execute("INSERT OR REPLACE INTO prefs(key, kind, value) VALUES('consent', 0, 1)")
db.execute("""INSERT OR REPLACE INTO prefs(key, kind, value) VALUES('CurrencySaveKey', 2,
              '{"Currencies":[{"CurrencyType":0,"value":1234.0},{"CurrencyType":1,"value":7.0}]}')""")
db.commit()
PY
for ((q = 1; q <= quiz_sets; q++)); do quiz_run "$q" || true; done
menu_run 240 || true
snap=$work/snap.json
python3 "$check" snapshot "$store" "$snap"

start=$SECONDS
kinds=(level level quiz menu)
for ((i = 1; i <= n; i++)); do
    kind=${kinds[$((RANDOM % ${#kinds[@]}))]}
    # Half the kills land in start-up (first 0.4 s), the rest anywhere in the run.
    if ((RANDOM % 2)); then delay=$(printf '0.%03d' $((RANDOM % 400))); else delay=$(printf '%d.%03d' $((RANDOM % 4)) $((RANDOM % 1000))); fi
    case $kind in
        level)
            entry=${levels[$((RANDOM % ${#levels[@]}))]}
            IFS=$'\t' read -r state level <<<"$entry"
            what="$state/$level"
            "$zentaro" sim --state "$state" --level "$level" --autopilot --data-dir "$data" >/dev/null 2>&1 &
            ;;
        quiz)
            set_n=$((1 + RANDOM % quiz_sets))
            what="quiz set $set_n"
            quiz_run "$set_n" 2>/dev/null &  # (no "Killed" line from the function's shell)
            ;;
        menu)
            what="splash and menu"
            menu_run $((120 + RANDOM % 360)) 2>/dev/null &
            ;;
    esac
    pid=$!
    sleep "$delay"
    # The quiz run is a shell function: kill the game under it, not only the subshell.
    pkill -KILL -P "$pid" 2>/dev/null || true
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    if ! why=$(python3 "$check" check "$store" "$snap"); then
        echo "kill $i ($what after ${delay}s): $why" >&2
        exit 1
    fi
    if ! "$zentaro" sim --list --data-dir "$data" >/dev/null 2>&1; then
        echo "kill $i ($what after ${delay}s): the game does not start on the store" >&2
        exit 1
    fi
    if compgen -G "$data/*.corrupt-*" >/dev/null; then
        echo "kill $i ($what after ${delay}s): the store was moved aside" >&2
        exit 1
    fi
    python3 "$check" check "$store" "$snap" >/dev/null
    counts[$kind]=$((${counts[$kind]:-0} + 1))
    ((i % 50 == 0)) && echo "$i kills, no finding ($((SECONDS - start)) s)"
done
summary=$(python3 - "$store" <<'PY'
import json, sqlite3, sys
db = sqlite3.connect("file:%s?mode=ro" % sys.argv[1], uri=True)
rows = dict(db.execute("SELECT key, value FROM prefs"))
answers = sum(1 for k, v in rows.items() if k.endswith("_QuizAnswer") and json.loads(v).get("isAnswerGiven"))
queued = sum(len(json.loads(rows[k])) for k in ("zen_services_analytics_queue", "zen_services_report_queue") if k in rows)
timers = sum(1 for k in rows if k.startswith("Key_timer_"))
print("%d values, %d given quiz answers, %d queued reports, %d timers, coins %s, items %s" % (
    len(rows), answers, queued, timers, rows.get("CurrencySaveKey", "missing"), rows.get("ItemSaveKey", "missing")))
PY
)
echo "kill-soak: $n kills (levels ${counts[level]:-0}, quiz ${counts[quiz]:-0}, menu ${counts[menu]:-0}) over ${#levels[@]} levels and $quiz_sets quiz sets, no damaged, lost, regressed or unasked-changed value ($((SECONDS - start)) s); store: $summary"
