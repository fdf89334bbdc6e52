#pragma once
// CameraToggleControl: the mirror cameras by index (a mirror view's id names its camera). It
// sits on the car that carries the cameras; the mirror views look it up when they need it.

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

struct CameraProfile {
    int index = 0;
    engine::Ref<engine::GameObject> camera;

    static void Describe(engine::Fields<CameraProfile>& f);
};

class CameraToggleControl : public engine::Component {
public:
    std::vector<CameraProfile> cameraProfiles;

    // The profile of that index, or nullptr.
    const CameraProfile* GetCameraUsingID(int id) const;

    void Awake() override;

    static void Describe(engine::Fields<CameraToggleControl>& f);

private:
    std::map<int, CameraProfile> byIndex_;
};
