#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target from the game's content (standard library only).

Usage: fuzz/make_seeds.py CONTENT_DIR OUT_DIR   (OUT_DIR/<target>/ gets the seeds)
"""
import glob
import json
import os
import sys


def main():
    content, out = sys.argv[1], sys.argv[2]

    def put(target, name, data):
        d = os.path.join(out, target)
        os.makedirs(d, exist_ok=True)
        mode = "wb" if isinstance(data, bytes) else "w"
        with open(os.path.join(d, name), mode) as f:
            f.write(data)

    def files(pattern):
        return sorted(glob.glob(os.path.join(content, pattern), recursive=True))

    def read(path):
        with open(path, "rb") as f:
            return f.read()

    jsons = files("scenes/*.json") + files("prefabs/**/*.json") + files("assets/**/*.json")
    for p in jsons:
        name = os.path.relpath(p, content).replace("/", "_")
        data = read(p)
        if len(data) < 200_000:  # the whole game scene is a poor seed: too slow per run
            put("content", name, data)
        put("json", name, data[:50_000])
    put("build_list", "build.json", read(os.path.join(content, "build.json")))
    put("build_list", "long.json", json.dumps({"scenes": ["Main", "../x", "a" * 300]}))
    for p in files("localization/*.txt"):
        put("text_table", os.path.basename(p), read(p)[:40_000])
    for p in files("input/*.json"):
        put("input_actions", os.path.basename(p), read(p))

    # Routes and scripts: the demo routes of the game scene, and scripts built from their actions.
    scene = json.loads(read(os.path.join(content, "scenes", "gameScene.json")))
    routes = []

    def walk(j):
        if isinstance(j, dict):
            for c in j.get("components", []) if isinstance(j.get("components"), list) else []:
                if isinstance(c, dict) and c.get("type") == "DemoRoute" and "points" in c:
                    routes.append(c["points"])
            for v in j.values():
                walk(v)
        elif isinstance(j, list):
            for v in j:
                walk(v)

    walk(scene)
    for i, points in enumerate(routes):
        put("route", "demo%d.json" % i, json.dumps({"points": points}))
    put("input_script", "drive.json", json.dumps([
        {"t": 0, "action": "Acceleration", "value": 1},
        {"t": 2.5, "action": "Brake", "value": 1},
        {"t": 3, "action": "SetGear", "value": 2},
        {"t": 4, "action": "Continue", "value": 1},
        {"t": 5, "action": "Steer", "value": -0.5},
    ]))
    put("input_script", "empty.json", "[]")

    records = {
        "level.json": {"levelName": "Final", "levelUnlocked": True, "totalStars": 3, "fastTime": 99.2,
                       "mySaveKey": "LevelSave_Final_Delhi"},
        "settings.json": {"vibrationOn": True, "genderMale": True, "musicVolume": 0.35, "soundVolume": 1.0},
        "controls.json": {"steerType": 1, "leftHanded": False, "gearType": 1, "steerSensitivity": 1.0},
        "colour.json": {"colors": [{"r": 1, "g": 0.5, "b": 0, "a": 1}], "selected": 0},
    }
    for name, rec in records.items():
        put("records", name, json.dumps(rec))

    for p in files("images/**/*.png"):
        data = read(p)
        if len(data) < 64_000:
            put("image", os.path.relpath(p, content).replace("/", "_"), data)


if __name__ == "__main__":
    main()
