#pragma once
// PropMeshes: street furniture. Every prop stands on y = 0 at its origin. Props with a face
// (traffic lights, barriers) face -Z, towards traffic that approaches heading +Z.

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/MeshParams.h"

namespace engine {

class PropMeshes {
public:
    // "tree": size (crown width 3, height 5); seed picks round, conifer or tall-round.
    static std::shared_ptr<Mesh> Tree(const MeshParams& p);
    // "bush": size (1.4, 0.9, 1.4).
    static std::shared_ptr<Mesh> Bush(const MeshParams& p);
    // "cone": traffic cone, size (0.36, 0.7, 0.36).
    static std::shared_ptr<Mesh> Cone(const MeshParams& p);
    // "traffic_light": pole with a three-lamp head; size (-, height 3.2, -). The lamps are
    // separate objects (mesh "lamp") so each can glow on its own: see LampPosition.
    static std::shared_ptr<Mesh> TrafficLight(const MeshParams& p);
    // Where lamp `index` (0 red at the top, 1 amber, 2 green) of a traffic light of that height
    // sits, in the traffic light's own space.
    static glm::vec3 TrafficLightLampPosition(int index, float height = 3.2f);
    // "lamp": a round lens (octagonal disc) across z, size (0.22, 0.22, 0.06); white and fully
    // paintable, so its material gives it colour and "_EmissionValue" makes it glow.
    static std::shared_ptr<Mesh> Lamp(const MeshParams& p);
    // "barrier_arm": red/white striped arm from its pivot at x = 0 to x = length, size (4, 0.1, 0.08).
    static std::shared_ptr<Mesh> BarrierArm(const MeshParams& p);
    // "barrier_post": the post the arm turns on, size (0.32, 1.1, 0.32); see BarrierPivot.
    static std::shared_ptr<Mesh> BarrierPost(const MeshParams& p);
    static glm::vec3 BarrierPivot(float postHeight = 1.1f);
    // "street_lamp": pole with an arm reaching over +X, size (-, height 6, -).
    static std::shared_ptr<Mesh> StreetLamp(const MeshParams& p);
    // "shadow": a soft-cornered flat patch just above the road, size (2, -, 4), fully paintable
    // (give it a black, partly transparent colour).
    static std::shared_ptr<Mesh> Shadow(const MeshParams& p);
    // "box": size (1, 1, 1) centred; "plane": size (10, -, 10) at y = 0 facing up; both white
    // and fully paintable, with 0..1 UVs per face.
    static std::shared_ptr<Mesh> Box(const MeshParams& p);
    static std::shared_ptr<Mesh> Plane(const MeshParams& p);
    // "road_arrow": an arrow painted on the road, pointing +Z, size (width, -, length) (default
    // 1.2 by 3) at y = 0 facing up: a shaft and a head a third of the length; white, paintable.
    static std::shared_ptr<Mesh> RoadArrow(const MeshParams& p);
};

}  // namespace engine
