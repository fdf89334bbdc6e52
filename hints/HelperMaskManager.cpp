/*
 * Sets up the dimming and touch state of the hint screen from the level type, and files the hand
 * elements by index. Start reads maskProfileList, so the list has to be complete by then; map_ and
 * the event bindings are built from it there and do not follow later edits. The bindings are
 * released in OnDestroy. The layout tools work on the list alone.
 */
#include "hints/HelperMaskManager.h"

#include "core/ICurrentLevelInfo.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "hints/GamePlayUIHelperChildObject.h"

void HelperMaskManager::Start() {
    const ICurrentLevelInfo* level = engine::FindObjectOfType<ICurrentLevelInfo>(true);
    // A scene without level info is treated as no tutorial: ofColor and live controls.
    const bool tutorial = level && level->IsTutorialLevel();
    if (engine::ui::Image* background = maskBackGround.Get()) background->color = tutorial ? onColor : ofColor;
    for (const MaskProfile& profile : maskProfileList)
        if (GamePlayUIHelperChildObject* element = profile.ChildObjectModel.Get()) element->ButtonRaycast(!tutorial);
    map_.clear();
    // Entries sharing an Index collapse into one, the last, so the map can be smaller than the
    // list.
    for (const MaskProfile& profile : maskProfileList) map_[profile.Index] = profile;
    engine::Log::Warning("Dictionary Initialized : {}", map_.size());
    // Tries the keys 0 to size - 1, so indices are expected to run from 0 without gaps, as
    // SetMaskProfileList numbers them. Three profiles with 0, 1 and 2 are all bound.
    for (int key = 0; key < static_cast<int>(map_.size()); ++key) {
        const auto it = map_.find(key);
        GamePlayUIHelperChildObject* element = it == map_.end() ? nullptr : it->second.ChildObjectModel.Get();
        if (!element) continue;
        bindings_ += element->OnPlayHelpEvent.Subscribe([this](int i) { CallPlayHelp(i); });
        bindings_ += element->OnStopHelpEvent.Subscribe([this](int i) { CallStopHelp(i); });
    }
}

void HelperMaskManager::ChangeBackGroundColor(bool on) {
    engine::ui::Image* background = maskBackGround.Get();
    if (!background) return;
    background->color = on ? onColor : ofColor;
    background->gameObject().SetActive(false);
}

void HelperMaskManager::SetMaskProfileList() {
    // Emptied first, so that a repeated call rebuilds the list instead of appending to it.
    maskProfileList.clear();
    int i = 0;
    for (GamePlayUIHelperChildObject* element : GetComponentsInChildren<GamePlayUIHelperChildObject>(true)) {
        // Written to the element as well as to its profile, so the number its play and stop events
        // carry is the key it is filed under.
        element->index = i;
        maskProfileList.push_back({i, element->helperHand, element->maskObject, element});
        ++i;
    }
    engine::Log::Info("Hand elements found: {}", maskProfileList.size());
}

void HelperMaskManager::SetObjectStatus() {
    for (const MaskProfile& profile : maskProfileList) {
        if (engine::GameObject* hand = profile.HelperHand.Get()) hand->SetActive(helperHandStatus);
        if (engine::GameObject* mask = profile.MaskLayer.Get()) mask->SetActive(maskLayerStatus);
    }
}

void HelperMaskManager::Describe(engine::Fields<HelperMaskManager>& f) {
    f("onColor", &HelperMaskManager::onColor);
    f("ofColor", &HelperMaskManager::ofColor);
    f("maskBackGround", &HelperMaskManager::maskBackGround);
    f("maskProfileList", &HelperMaskManager::maskProfileList);
    f("helperHandStatus", &HelperMaskManager::helperHandStatus);
    f("maskLayerStatus", &HelperMaskManager::maskLayerStatus);
}

ZEN_COMPONENT(HelperMaskManager);
