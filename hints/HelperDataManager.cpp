/*
 * Files hand profiles by id in Awake, then shows or hides the hand objects of one profile on
 * request. Hands that carry a GamePlayUIHelperChildObject are handed over to it, while plain
 * objects are switched and animated directly. Awake must have run before a request, since lookups
 * go to the map and not to the authored list.
 */
#include "hints/HelperDataManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "hints/GamePlayUIHelperChildObject.h"
#include "screens/UiAnimator.h"

void HelperDataManager::Awake() {
    map_.clear();
    // The map holds copies, so later edits to profiles are not seen. Of two entries with the same
    // id the last one wins.
    for (const HelperData& data : profiles) map_[data.profile.id] = data.profile;
    engine::Log::Info("Number of helper Profile:{}", map_.size());
}

// The pointer leads into map_, so it must not be kept across another Awake, which clears the map.
const HelperProfile* HelperDataManager::Profile(int id) const {
    const auto it = map_.find(id);
    return it == map_.end() ? nullptr : &it->second;
}

void HelperDataManager::PlayReference(int id, const std::string& animName) {
    if (animName.empty()) return;
    const HelperProfile* profile = Profile(id);
    if (!profile) {
        engine::Log::Warning("HelperDataManager on '{}': no helper profile {}, so no gear hand shows there", name(), id);
        return;
    }
    for (const auto& hand : profile->handObject) {
        engine::GameObject* object = hand.Get();
        if (!object) continue;
        // A hand element points at its control wherever that is shown.
        if (auto* element = object->GetComponent<GamePlayUIHelperChildObject>()) {
            element->PlayHelper(animName);
            continue;
        }
        object->SetActive(true);
        if (auto* animator = object->GetComponent<UiAnimator>()) animator->Play(animName);
    }
}

void HelperDataManager::StopReference(int id, const std::string& animName) {
    // The name does not select what is stopped; it matches the guard in PlayReference, where an
    // empty name showed nothing.
    if (animName.empty()) return;
    const HelperProfile* profile = Profile(id);
    if (!profile) return;
    for (const auto& hand : profile->handObject) {
        engine::GameObject* object = hand.Get();
        if (!object) continue;
        if (auto* element = object->GetComponent<GamePlayUIHelperChildObject>()) {
            // An element that is not playing is skipped, so it raises no stop event and its touch
            // surfaces are not changed.
            if (element->playing()) element->StopHelper();
            continue;
        }
        // Stopped while the object is still active, before it is hidden.
        if (auto* animator = object->GetComponent<UiAnimator>()) animator->Stop();
        object->SetActive(false);
    }
}

void HelperDataManager::Describe(engine::Fields<HelperDataManager>& f) { f("profiles", &HelperDataManager::profiles); }

ZEN_COMPONENT(HelperDataManager);
