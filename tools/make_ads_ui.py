#!/usr/bin/env python3
"""Writes the ad and consent panels: the ad layer prefab (content/prefabs/ads/Ads.json: loading
overlay, full-screen ad, banner strip), the splash's privacy notice, age entry and consent form
(the "consent" object of content/scenes/Splash_template.json) and the settings' privacy-options
button with its form (inside "settings" of content/scenes/Main_Menu_template.json). Run it after
changing a layout here; it replaces only the objects it owns."""
import json
import os

ROOT = os.path.join(os.path.dirname(__file__), "..", "content", "prefabs", "ads")
NAVY = [0.09, 0.13, 0.26, 1]
NAVY2 = [0.16, 0.24, 0.45, 1]
AMBER = [1.0, 0.8, 0.22, 1]
WHITE = [1, 1, 1, 1]
INK = [0.08, 0.1, 0.2, 1]


def rect(amin=(0.5, 0.5), amax=None, size=(0, 0), pos=(0, 0), pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(amin), "anchorMax": list(amax or amin),
         "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch():
    return rect((0, 0), (1, 1))


def image(color, sprite=None, sliced=False, raycast=False, aspect=False):
    i = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        i["sprite"] = sprite
    if sliced:
        i["imageType"] = 1
    if aspect:
        i["preserveAspect"] = True
    return i


def text(value, size, color=WHITE, align=4, bold=False, minsize=None, loc=True):
    t = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color,
         "raycastTarget": False, "resizeTextForBestFit": True,
         "resizeTextMinSize": minsize or max(12, size // 2), "resizeTextMaxSize": size}
    if bold:
        t["fontStyle"] = 1
    comps = [t]
    if loc:
        comps.append({"type": "LocText"})
    return comps


def obj(oid, name, comps, children=None, active=True):
    o = {"id": oid, "name": name, "components": comps}
    if not active:
        o["active"] = False
    if children:
        o["children"] = children
    return o


def label(oid, value, size, r, color=WHITE, align=4, bold=False, loc=True):
    return obj(oid, oid.split(".")[-1], [r] + text(value, size, color, align, bold, loc=loc))


def button(oid, value, r, face=AMBER, ink=INK, size=30, extra=None):
    return obj(oid, oid.split(".")[-1], [r, {"type": "Button", "targetGraphic": oid + ".face",
               "colors": {"highlightedColor": [0.93, 0.93, 0.93, 1], "pressedColor": [0.75, 0.75, 0.75, 1],
                          "disabledColor": [0.6, 0.6, 0.65, 1], "fadeDuration": 0.08}},
               {"type": "ButtonSoundPlayer"}] + (extra or []),
               [obj(oid + ".shade", "Shade", [rect((0, 0), (1, 1), (0, 0), (0, -5)), image([0.02, 0.04, 0.1, 0.5], "ui/rounded", True)]),
                obj(oid + ".face", "Face", [stretch(), image(face, "ui/rounded", True, raycast=True)],
                    [label(oid + ".label", value, size, rect((0, 0), (1, 1), (-16, 0)), ink, bold=True)])])


def plain(o):
    """The same object with no LocText anywhere (a label that is already in its own language)."""
    o["components"] = [c for c in o["components"] if c["type"] != "LocText"]
    for ch in o.get("children", []):
        plain(ch)
    return o


def canvas(order):
    return [{"type": "Canvas", "sortingOrder": order},
            {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5}]


def badge(oid, pos, amin=(0, 1)):
    return obj(oid, "Badge", [rect(amin, amin, (104, 34), pos), image(AMBER, "ui/rounded", True)],
               [label(oid + ".label", "Ad", 20, rect((0, 0), (1, 1), (-12, 0)), INK, bold=True)])


def ad_layer():
    loading = obj("ads.loading", "AdLoading", [stretch(), image([0.02, 0.03, 0.08, 0.55], raycast=True)],
                  [label("ads.loading.text", "Loading ad", 34, rect((0.5, 0.5), None, (600, 60)), bold=True)], active=False)
    card = obj("ads.card", "Creative", [rect((0.5, 0.5), None, (960, 560), (0, -10)), image(NAVY, "ui/rounded", True, raycast=True),
                                        {"type": "Button", "targetGraphic": "ads.card"}],
               [obj("ads.picture", "Picture", [rect((0.5, 0.5), None, (880, 330), (0, 90)), image(WHITE, aspect=True)]),
                label("ads.title", "", 42, rect((0.5, 0.5), None, (880, 64), (0, -120)), AMBER, bold=True),
                label("ads.body", "", 28, rect((0.5, 0.5), None, (880, 90), (0, -200))),
                badge("ads.badge", (64, -28))])
    full = obj("ads.full", "FullScreenAd", [stretch(), image([0.02, 0.03, 0.08, 0.94], raycast=True)],
               [card,
                label("ads.countdown", "", 28, rect((1, 1), None, (420, 56), (-400, -96)), WHITE, align=5),
                button("ads.close", "Close", rect((1, 1), None, (150, 56), (-96, -96)), face=WHITE)], active=False)
    banner = obj("ads.banner", "Banner", [rect((0.5, 1), None, (720, 64), (0, 0), pivot=(0.5, 1)),
                                          image([0.97, 0.97, 0.99, 1], "ui/rounded", True, raycast=True),
                                          {"type": "Button", "targetGraphic": "ads.banner"}],
                 [obj("ads.banner.picture", "Picture", [rect((0, 0.5), None, (96, 56), (58, 0)), image(WHITE, aspect=True)]),
                  label("ads.banner.title", "", 24, rect((0, 0.5), None, (480, 30), (362, 12)), INK, align=3, bold=True),
                  label("ads.banner.body", "", 17, rect((0, 0.5), None, (480, 24), (362, -16)), [0.25, 0.28, 0.4, 1], align=3),
                  badge("ads.banner.badge", (-62, 0), amin=(1, 0.5))], active=False)
    root = obj("ads", "Ads", canvas(200) + [{"type": "DonotDestroy"},
        {"type": "AdsController", "adapters": ["ads.google"], "AdLoadingPanel": "ads.loading", "AdLoadingItem": "ads.loading.text"},
        {"type": "AdsManager", "adsController": "ads"},
        {"type": "AppFocusInformer"},
        {"type": "AdView", "fullScreenPanel": "ads.full", "picture": "ads.picture", "title": "ads.title", "body": "ads.body",
         "countdown": "ads.countdown", "closeButton": "ads.close", "clickButton": "ads.card", "bannerPanel": "ads.banner",
         "bannerPicture": "ads.banner.picture", "bannerTitle": "ads.banner.title", "bannerBody": "ads.banner.body",
         "bannerButton": "ads.banner"}],
        [obj("ads.google", "GoogleAds", [{"type": "GoogleAdsController", "adNetworkTypeEnum": 0, "controller": "ads", "adView": "ads"}]),
         banner, full, loading])
    return {"name": "Ads", "comment": "The ad layer: the ad controller with its adapter and manager, the loading overlay, the full-screen ad and the banner strip, on a canvas above every screen.", "root": root}


def consent_form(prefix, privacy_options):
    title = "Your privacy options" if privacy_options else "Ads and your privacy"
    card = obj(prefix + ".card", "Card", [rect((0.5, 0.5), None, (880, 500)), image(NAVY, "ui/rounded", True, raycast=True)],
               [label(prefix + ".title", title, 40, rect((0.5, 1), None, (800, 64), (0, -56)), AMBER, bold=True),
                label(prefix + ".text", "Zentaro is free because it shows ads. Choose whether ads may be personalised for you. You can change this later in the settings.", 28,
                      rect((0.5, 0.5), None, (780, 180), (0, 40))),
                button(prefix + ".personalized", "Personalised ads", rect((0.5, 0), None, (380, 72), (-200, 80))),
                button(prefix + ".nonPersonalized", "Non-personalised ads", rect((0.5, 0), None, (380, 72), (200, 80)), face=WHITE)]
               + ([button(prefix + ".close", "Close", rect((1, 1), None, (130, 52), (-80, -50)), face=NAVY2, ink=WHITE, size=24)] if privacy_options else []))
    panel = {"type": "ConsentFormPanel", "personalizedButton": prefix + ".personalized",
             "nonPersonalizedButton": prefix + ".nonPersonalized"}
    if privacy_options:
        panel["closeButton"] = prefix + ".close"
    return obj(prefix, "ConsentForm", [stretch(), image([0.02, 0.03, 0.08, 0.7], raycast=True), panel], [card])


def consent_screens():
    policy = obj("consent.policy", "PrivacyNotice", [stretch(), image([0.02, 0.03, 0.08, 0.7], raycast=True)],
                 [obj("consent.policy.card", "Card", [rect((0.5, 0.5), None, (900, 540)), image(NAVY, "ui/rounded", True, raycast=True)],
                      [label("consent.policy.title", "Privacy policy", 42, rect((0.5, 1), None, (800, 64), (0, -56)), AMBER, bold=True),
                       label("consent.policy.text", "We store your progress on this device. With your consent we show ads and count how the game is played. Read the privacy policy to learn more.", 28,
                             rect((0.5, 0.5), None, (800, 170), (0, 60))),
                       button("consent.policy.link", "Read the privacy policy", rect((0.5, 0.5), None, (420, 56), (0, -64)), face=NAVY2, ink=WHITE, size=24),
                       button("consent.policy.english", "English", rect((0, 0), None, (170, 56), (120, 70)), face=WHITE, size=24),
                       plain(button("consent.policy.hindi", "हिन्दी", rect((0, 0), None, (170, 56), (310, 70)), face=WHITE, size=24)),
                       button("consent.policy.continue", "Continue", rect((1, 0), None, (260, 72), (-160, 74)))])], active=False)
    age = obj("consent.age", "AgeEntry", [stretch(), image([0.02, 0.03, 0.08, 0.7], raycast=True),
                                          {"type": "AgeVerificationManager", "ageInputField": "consent.age.field", "okButton": "consent.age.ok"}],
              [obj("consent.age.card", "Card", [rect((0.5, 0.5), None, (760, 440)), image(NAVY, "ui/rounded", True, raycast=True)],
                   [label("consent.age.title", "How old are you?", 42, rect((0.5, 1), None, (680, 64), (0, -60)), AMBER, bold=True),
                    label("consent.age.text", "Enter your age to continue", 28, rect((0.5, 0.5), None, (680, 50), (0, 70))),
                    obj("consent.age.field", "AgeField", [rect((0.5, 0.5), None, (220, 90), (0, -20)), image(WHITE, "ui/rounded", True, raycast=True),
                                                         {"type": "InputField", "textComponent": "consent.age.field.text", "placeholder": "consent.age.field.hint",
                                                          "contentType": 1, "keyboardType": 1, "characterLimit": 2, "caretColor": INK}],
                        [label("consent.age.field.text", "", 52, rect((0, 0), (1, 1), (-20, 0)), INK, bold=True, loc=False),
                         label("consent.age.field.hint", "Age", 40, rect((0, 0), (1, 1), (-20, 0)), [0.55, 0.58, 0.68, 1])]),
                    button("consent.age.ok", "OK", rect((0.5, 0), None, (220, 72), (0, 70)))])], active=False)
    err = obj("consent.error", "UmpErrorPanel", [stretch(), image([0.02, 0.03, 0.08, 0.6], raycast=True),
                                                 {"type": "UmpErrorPanel", "message": "consent.error.message", "closeButton": "consent.error.ok"}],
              [obj("consent.error.card", "Card", [rect((0.5, 0.5), None, (700, 300)), image(NAVY, "ui/rounded", True, raycast=True)],
                   [label("consent.error.message", "", 28, rect((0.5, 0.5), None, (620, 140), (0, 40)), loc=False),
                    button("consent.error.ok", "OK", rect((0.5, 0), None, (200, 64), (0, 60)))])], active=False)
    root = obj("consent", "Consent", canvas(150) + [
        {"type": "GoogleAdmobConsentHandler", "consentForm": "consent.form"},
        {"type": "EUValidator"},
        {"type": "PrivacyPolicyController", "cont": "consent.policy.continue", "policyPanel": "consent.policy", "agePanel": "consent.age",
         "english": "consent.policy.english", "hindi": "consent.policy.hindi", "consentHandler": "consent",
         "policyButton": "consent.policy.link", "viewOnStart": False,
         "onConsentHandled": [{"target": "sceneLoader", "component": "SceneLoaderUI", "action": "LoadScene", "value": 1}]}],
        [policy, age, consent_form("consent.form", False), err])
    return root


def privacy_options():
    """The button (inside the settings card) and the form and error panel (over the whole panel)."""
    handler = {"type": "GoogleAdmobPrivacyPanelHandler", "_privacyButton": "privacy.button", "umpPanel": "privacy.error",
               "privacyForm": "privacy.form"}
    b = button("privacy.button", "Privacy options", rect((0.5, 0.5), None, (300, 52), (0, -312)), face=NAVY2, ink=WHITE, size=24,
               extra=[handler])
    return b, [dict(consent_form("privacy.form", True), active=False),
         obj("privacy.error", "UmpErrorPanel", [stretch(), image([0.02, 0.03, 0.08, 0.6], raycast=True),
                                                {"type": "UmpErrorPanel", "message": "privacy.error.message", "closeButton": "privacy.error.ok"}],
             [obj("privacy.error.card", "Card", [rect((0.5, 0.5), None, (700, 300)), image(NAVY, "ui/rounded", True, raycast=True)],
                  [label("privacy.error.message", "", 28, rect((0.5, 0.5), None, (620, 140), (0, 40)), loc=False),
                   button("privacy.error.ok", "OK", rect((0.5, 0), None, (200, 64), (0, 60)))])], active=False)]


def write(name, doc):
    with open(os.path.join(ROOT, name + ".json"), "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=1)
        f.write("\n")


def find(o, oid):
    if o.get("id") == oid:
        return o
    for ch in o.get("children", []):
        r = find(ch, oid)
        if r:
            return r
    return None


def put(children, o):
    """Replaces the child with o's id, or appends o."""
    for i, ch in enumerate(children):
        if ch.get("id") == o["id"]:
            children[i] = o
            return
    children.append(o)


def scene(name):
    return os.path.join(ROOT, "..", "..", "scenes", name + ".json")


def patch_splash():
    path = scene("Splash_template")
    doc = json.load(open(path, encoding="utf-8"))
    objects = doc["objects"]
    put(objects, {"prefab": "ads/Ads", "id": "ads"})
    put(objects, consent_screens())
    # The splash had nothing to press before the consent panels: they need the pointer events.
    put(objects, obj("consent.events", "EventSystem", [{"type": "EventSystem"}, {"type": "UiPointerFeeder"}]))
    for o in objects:
        for c in o.get("components", []):
            if c["type"] == "SplashController":
                c["onSplashAnimationComplete"] = [{"target": "consent", "component": "PrivacyPolicyController", "action": "ViewPrivacy"}]
        remote = find(o, "remoteConfig")
        if remote:
            for c in remote["components"]:
                if c["type"] == "RemoteConfigController":
                    entries = [e for e in c["remoteData"] if e["key"] != "app_adrule"]
                    entries.append({"key": "app_adrule", "value": "", "lazyLoad": False})
                    c["remoteData"] = entries
    doc["comment"] = ("The first scene: the copyright line and a bar for two seconds, then the privacy notice, the age entry and the "
                      "consent form (first start) and the main menu once consent is handled. It also creates what outlives every scene: "
                      "the scene loader (with the language choice), the loading screen, the music, the shared sound player, the ad layer "
                      "and the online services, which start once consent is handled (remote configuration, push topics and token "
                      "registration, analytics; five seconds later the ad controller).")
    json.dump(doc, open(path, "w", encoding="utf-8"), ensure_ascii=False, indent=1)
    open(path, "a").write("\n")


def patch_menu():
    path = scene("Main_Menu_template")
    text = open(path, encoding="utf-8").read()
    doc = json.loads(text)
    button_obj, panels = privacy_options()
    for o in doc["objects"]:
        card = find(o, "settings.card")
        if card:
            put(card["children"], button_obj)
            # The card grows at the bottom to hold the button under the language row.
            for c in card["components"]:
                if c.get("type") == "RectTransform":
                    c["sizeDelta"] = [680, 690]
        panel = find(o, "settings")
        if panel:
            for p in panels:
                put(panel["children"], p)
    json.dump(doc, open(path, "w", encoding="utf-8"), ensure_ascii=False, indent=1)
    open(path, "a").write("\n")


if __name__ == "__main__":
    os.makedirs(ROOT, exist_ok=True)
    write("Ads", ad_layer())
    patch_splash()
    patch_menu()
