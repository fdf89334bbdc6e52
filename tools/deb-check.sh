#!/usr/bin/env bash
# Builds the game's Debian package with CPack and checks it the way a player's machine gets it:
#   1. builds the game alone (release preset) and packs zentaro_<version>_<arch>.deb;
#   2. `apt install ./zentaro_*.deb`;
#   3. the installed `zentaro` (on PATH, run from a scratch folder with a scratch home) answers
#      --version, runs a level headless to success and renders the main menu (offscreen video,
#      silent audio), and the picture is checked;
#   4. `apt purge zentaro`, then no file of the package is left, and every folder of it that is
#      still there belongs to another package.
# apt needs root: run it as root, or it uses sudo. ZEN_PRESET (default release), ZEN_JOBS and
# ZEN_MAX_LOAD as for tools/dev.sh. The package is left in build/<preset>/package/.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$here"
preset="${ZEN_PRESET:-release}"
sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
apt_get() { DEBIAN_FRONTEND=noninteractive $sudo apt-get "$@"; }
fail() { echo "deb-check: $*" >&2; exit 1; }
installed() { dpkg-query -W -f='${Status}' zentaro 2>/dev/null | grep -q "install ok installed"; }

ZEN_PRESET="$preset" tools/dev.sh build zentaro
out="$here/build/$preset/package"
rm -rf "$out"
cpack --config "build/$preset/CPackConfig.cmake" -G DEB -B "$out" >/dev/null
debs=("$out"/zentaro_*.deb)
[[ -f "${debs[0]}" ]] || fail "CPack made no zentaro_*.deb in $out"
deb="${debs[0]}"
echo "deb-check: built $(basename "$deb") ($(du -h "$deb" | cut -f1))"
dpkg-deb -f "$deb" Package Version Depends

if installed; then apt_get purge -y -qq zentaro >/dev/null; fi
apt_get install -y -qq "$deb" >/dev/null
installed || fail "apt did not install the package"
mapfile -t files < <(dpkg-query -L zentaro)

work="$(mktemp -d)"
trap 'rm -rf "$work"; if installed; then apt_get purge -y -qq zentaro >/dev/null; fi' EXIT
mkdir -p "$work/home"
run() {
  (cd "$work" && env -u ZEN_CONTENT_DIR -u XDG_STATE_HOME -u XDG_DATA_HOME HOME="$work/home" \
     SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null zentaro "$@")
}
[[ "$(command -v zentaro)" == /usr/bin/zentaro ]] || fail "zentaro on PATH is $(command -v zentaro), not /usr/bin/zentaro"
run --version
run sim --state Delhi --level "Open Ground" --autopilot > "$work/report.json" 2> "$work/level.err" \
  || fail "the level run failed: $(cat "$work/level.err")"
python3 -c 'import json, sys; r = json.load(open(sys.argv[1])); sys.exit(r["outcome"] != "success")' "$work/report.json" \
  || fail "the level run did not succeed: $(head -c 2000 "$work/report.json")"
echo "deb-check: a headless level run of the installed game succeeds"
run play --scene Main_Menu_template --screenshot "$work/menu.png" --frames 240  # (a first start shows the privacy notice first)
python3 tools/png_tool.py check "$work/menu.png" --size 1280x720 --min-colours 32 \
  --pixel 800,345,ffcc38,40 --pixel 800,565,e03d36,40
cp "$work/menu.png" "$out/menu.png"
[[ -f "$work/home/.local/state/zentaro/zentaro.log" ]] || fail "no log file in the XDG state folder"

apt_get purge -y -qq zentaro >/dev/null
! installed || fail "zentaro is still installed after apt purge"
left=0
for f in "${files[@]}"; do
  [[ -e "$f" ]] || continue
  if [[ -d "$f" ]] && dpkg-query -S "$f" >/dev/null 2>&1; then continue; fi  # another package's folder
  echo "deb-check: left behind: $f" >&2
  left=1
done
((left == 0)) || fail "apt purge left files of the package behind"
echo "deb-check: the package installs, runs, renders the main menu and purges clean (${#files[@]} paths)"
