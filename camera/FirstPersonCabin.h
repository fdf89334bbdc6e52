#pragma once
// FirstPersonCabin: what the driver sees from the seat. The car's body is one closed mesh, so a
// camera at the first-person point would sit inside it and see panels of it; while the driving
// camera is in a first-person view this hides the car's own meshes (the wheels stay: they are
// below the view) and shows a cabin built from the body's size around the first-person point:
// the dashboard with the instrument hood, the steering wheel, the bonnet in the body's colour
// ahead, the windscreen pillars and the roof edge. Outside the first-person views the car looks
// as authored.
//
// The cabin is built on the first frame (under a child named "Cabin"); the driving camera of the
// scene is found once then and followed through its onFirstPersonCamActive event, and only while
// it drives this vehicle. With buildCabin off (the motorbike: nothing to sit in) nothing is
// hidden or built.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/render/MeshRenderer.h"

class CameraController;

class FirstPersonCabin : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> body;  // the body mesh: its size and colour shape the cabin
    bool buildCabin = true;

    bool inside() const { return inside_; }
    engine::GameObject* cabin() const { return cabin_.Get(); }

    // Shows the cabin view (true) or the car as authored (false).
    void SetInside(bool inside);

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<FirstPersonCabin>& f);

private:
    void Build();
    engine::GameObject* Part(const char* name, const glm::vec3& at, const glm::vec3& size, const glm::vec4& colour,
                             const glm::vec3& euler = glm::vec3(0.0f), const char* mesh = "box");

    bool inside_ = false;
    engine::Ref<engine::GameObject> cabin_;
    engine::Ref<engine::MeshRenderer> bonnet_;
    std::vector<engine::Ref<engine::MeshRenderer>> hidden_;  // the car's own meshes hidden inside
    engine::Ref<CameraController> camera_;
    engine::Subscription cameraLink_;
};
