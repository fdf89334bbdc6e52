#!/usr/bin/env python3
"""Regenerates the level card pictures (and each state's card picture) from the levels themselves.

  tools/level_pictures.py [--zentaro build/dev/app/zentaro] [--content content] [--state NAME]

For every level of every state (as `zentaro sim --list` names them) it renders the level's
opening view with `zentaro play --screenshot` (offscreen, 1280x720, after 60 frames), shrinks it
to 320x180 and writes it where the level record's picture id (levelImage) points:
content/images/<levelImage>.png. A state's picture (its record's icon) is its last level's view,
the final test of the state. Records whose picture id is empty are reported and skipped.
Needs a built `zentaro`; takes a few seconds per level.
"""
import argparse
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import png_tool  # noqa: E402

SIZE = (320, 180)


def render(zentaro, content, state, level, out_png):
    shot = out_png + ".full.png"
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", ALSOFT_DRIVERS="null")
    with tempfile.TemporaryDirectory() as data_dir:
        # A scratch data folder: the player's stored progress is neither read nor changed.
        cmd = [zentaro, "--content", content, "--data-dir", data_dir, "play", "--state", state,
               "--level", level, "--screenshot", shot, "--frames", "60"]
        subprocess.run(cmd, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        png_tool.shrink(shot, out_png, *SIZE)
    finally:
        os.remove(shot)


def picture_path(content, picture_id):
    if not picture_id or picture_id.startswith("/") or ".." in picture_id.split("/"):
        return None
    return os.path.join(content, "images", picture_id + ".png")


def main():
    root = os.path.dirname(HERE)
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--zentaro", default=os.path.join(root, "build", "dev", "app", "zentaro"))
    ap.add_argument("--content", default=os.path.join(root, "content"))
    ap.add_argument("--state", help="only this state")
    args = ap.parse_args()

    listing = json.loads(subprocess.run([args.zentaro, "--content", args.content, "sim", "--list"], check=True,
                                        capture_output=True, text=True).stdout)
    failures = 0
    for state in listing["states"]:
        name = state["stateName"]
        if args.state and name != args.state:
            continue
        last_picture = None
        for level in state["levels"]:
            with open(os.path.join(args.content, "assets", level["asset"] + ".json")) as f:
                record = json.load(f)
            out = picture_path(args.content, record.get("levelImage", ""))
            if not out:
                print(f"skipped {name} / {level['levelName']}: its record ({level['asset']}) names no usable levelImage")
                failures += 1
                continue
            os.makedirs(os.path.dirname(out), exist_ok=True)
            render(args.zentaro, args.content, name, level["levelName"], out)
            print(f"{name} / {level['levelName']} -> {os.path.relpath(out, root)}")
            last_picture = out
        state_files = [os.path.join(args.content, "assets", "levels", name + ".json")]
        icon = None
        for path in state_files:
            if os.path.exists(path):
                with open(path) as f:
                    icon = picture_path(args.content, json.load(f).get("icon", ""))
        if icon and last_picture:
            os.makedirs(os.path.dirname(icon), exist_ok=True)
            with open(last_picture, "rb") as src, open(icon, "wb") as dst:
                dst.write(src.read())
            print(f"{name} (state card) -> {os.path.relpath(icon, root)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
