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
    records.update({
        "answer.json": {"isAnswerGiven": True, "givenAnswer": "On the left side",
                        "correctOptionString": "On the left side"},
        "currency.json": {"Currencies": [{"CurrencyType": 0, "value": 1000.0}, {"CurrencyType": 1, "value": 25.5}]},
        "items.json": {"items": [{"id": "Santro", "isPurchased": True, "isUnlocked": True, "isEquipped": True},
                                 {"id": "SUV", "isPurchased": False, "isUnlocked": True, "isEquipped": False}],
                       "equippedItemID": "Santro"},
    })
    for name, rec in records.items():
        put("records", name, json.dumps(rec))

    # Question banks: every set of every language.
    for p in files("quiz/**/*.json"):
        put("quiz_bank", os.path.relpath(p, content).replace("/", "_"), read(p))

    # Remote configuration replies and values; the service settings file.
    notification = {"prefix_server": "https://push.example", "suffix_server": "/register", "api_key": "k-1"}
    remote = {"state": "UPDATE", "entries": {
        "app_adrule": json.dumps({"showInterstitial": False, "interstitial_gap": 3}),
        "notification_key": json.dumps(notification), "game_rate_data": "5", "daily_rewards": "true",
        "app_update": json.dumps({"version": "1.2", "force": False}), "TestColor": "#FF8800CC",
        "TestString": "+0042"}}
    put("remote_config", "update.json", json.dumps(remote))
    put("remote_config", "no_change.json", json.dumps({"state": "NO_CHANGE"}))
    put("remote_config", "empty.json", json.dumps({"state": "EMPTY_CONFIG", "entries": {}}))
    put("remote_config", "entries_only.json", json.dumps({"entries": {"a": "x", "nested": json.dumps({"token": "t", "l": [{"key": "v"}]})}}))
    put("remote_config", "stored.json", json.dumps(remote["entries"]))
    put("http_reply", "update.txt", "HTTP/1.1 200 OK\r\nETag: \"abc\"\r\nContent-Type: application/json\r\n\r\n" +
        json.dumps(remote))
    put("http_reply", "throttled.txt", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 429 Too Many\r\nRetry-After: 120\r\n"
        "Location: https://user:pw@config.example:8443/x?key=1\r\n\r\n")
    put("http_reply", "not_modified.txt", "HTTP/1.1 304 Not Modified\r\netag: W/\"x\"\r\n\r\n")
    settings = {
        "remoteConfig": {"url": "https://config.example/zentaro", "key": "k", "timeoutSeconds": 10},
        "analytics": {"url": "https://events.example/batch", "key": "k", "connectTimeoutSeconds": 2},
        "errorReports": {"url": "http://events.example/reports"},
        "messaging": {"url": "https://push.example/topics", "key": "k"},
        "notificationServer": notification,
        "minimumFetchIntervalSeconds": 0, "registrationTimeoutSeconds": 5,
        "analyticsBatchSize": 20, "analyticsFlushSeconds": 10, "analyticsQueueLimit": 200}
    put("service_settings", "services.json", json.dumps(settings, indent=1))
    put("service_settings", "empty.json", "{}")

    # Stored service values: queues, ids and tokens, countdown end times.
    put("stored_services", "queue.json", json.dumps([
        {"name": "level_complete", "params": {"level": "Final", "stars": 3, "time": 99.2}, "time": 1767000000},
        {"kind": "non-fatal", "message": "m", "log": ["a", "b"], "time": 1767000000}]))
    put("stored_services", "token.txt", "0123456789abcdef0123456789abcdef")
    put("stored_services", "timer_iso.txt", "2026-12-30 09:24:50")
    put("stored_services", "timer_slash.txt", "12/30/2026 9:24 PM")
    put("stored_services", "timer_t.txt", "2026-12-30T09:24")

    for p in files("images/**/*.png"):
        data = read(p)
        if len(data) < 64_000:
            put("image", os.path.relpath(p, content).replace("/", "_"), data)


if __name__ == "__main__":
    main()
