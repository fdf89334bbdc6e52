/*
 * Copies the listed camera profiles into a map by index in Awake and answers lookups from that
 * map, so later changes to the list are not seen until Awake runs again.
 */
#include "controls/CameraToggleControl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

void CameraToggleControl::Awake() {
    byIndex_.clear();
    // emplace keeps an existing entry: with indices 1, 2, 1 the third profile is logged and left
    // out.
    for (const CameraProfile& p : cameraProfiles)
        if (!byIndex_.emplace(p.index, p).second)
            engine::Log::Error("CameraToggleControl on '{}': camera index {} is listed twice; the first one is used",
                               name(), p.index);
}

const CameraProfile* CameraToggleControl::GetCameraUsingID(int id) const {
    auto it = byIndex_.find(id);
    // Points into the map, so it holds only until Awake clears it.
    return it == byIndex_.end() ? nullptr : &it->second;
}

void CameraToggleControl::Describe(engine::Fields<CameraToggleControl>& f) {
    f("cameraProfiles", &CameraToggleControl::cameraProfiles);
}

ZEN_COMPONENT(CameraToggleControl);

void CameraProfile::Describe(engine::Fields<CameraProfile>& f) {
    f("index", &CameraProfile::index);
    f("camera", &CameraProfile::camera);
}
