/*
 * Holds named RGB colours as compile-time constants, with components from 0 to 1. Mesh generators
 * pass them to MeshBuilder::SetColor(), which applies them to the faces that follow. Several
 * entries serve more than one prop, so a change to one can show in places its name does not
 * suggest.
 */
#pragma once
// Palette: the colours of the stylised city, in one place so that every procedural mesh agrees.

#include <glm/glm.hpp>

namespace engine {

struct Palette {
    static constexpr glm::vec3 Asphalt{0.33f, 0.34f, 0.37f};
    static constexpr glm::vec3 AsphaltEdge{0.27f, 0.28f, 0.30f};
    static constexpr glm::vec3 MarkingWhite{0.95f, 0.95f, 0.92f};
    // Traffic lights use this at 0.9 strength for the back plate, about (0.88, 0.72, 0.20).
    static constexpr glm::vec3 MarkingYellow{0.98f, 0.80f, 0.22f};
    // Also the square foot of the traffic cone.
    static constexpr glm::vec3 KerbDark{0.16f, 0.16f, 0.17f};
    // Also the middle band of the traffic cone, the light stripes of the barrier arm and the body
    // of the barrier post.
    static constexpr glm::vec3 KerbLight{0.93f, 0.93f, 0.90f};
    static constexpr glm::vec3 KerbYellow{0.98f, 0.82f, 0.20f};
    static constexpr glm::vec3 Concrete{0.70f, 0.69f, 0.66f};
    static constexpr glm::vec3 Paving{0.80f, 0.77f, 0.71f};
    static constexpr glm::vec3 PavingJoint{0.70f, 0.67f, 0.62f};
    static constexpr glm::vec3 Grass{0.50f, 0.68f, 0.36f};
    static constexpr glm::vec3 GrassDark{0.45f, 0.63f, 0.33f};
    static constexpr glm::vec3 Wall{0.97f, 0.95f, 0.91f};
    static constexpr glm::vec3 Roof{0.62f, 0.61f, 0.60f};
    static constexpr glm::vec3 WindowGlass{0.47f, 0.64f, 0.78f};
    static constexpr glm::vec3 WindowFrame{0.98f, 0.98f, 0.97f};
    static constexpr glm::vec3 ShopGlass{0.30f, 0.42f, 0.52f};
    static constexpr glm::vec3 CarGlass{0.17f, 0.22f, 0.28f};
    static constexpr glm::vec3 Trim{0.14f, 0.14f, 0.15f};
    static constexpr glm::vec3 Tyre{0.11f, 0.11f, 0.12f};
    static constexpr glm::vec3 Rim{0.78f, 0.79f, 0.81f};
    static constexpr glm::vec3 Chrome{0.85f, 0.86f, 0.88f};
    // Also the lens under the street lamp's head.
    static constexpr glm::vec3 HeadlampGlass{0.92f, 0.93f, 0.88f};
    static constexpr glm::vec3 TailLampGlass{0.55f, 0.07f, 0.07f};
    static constexpr glm::vec3 Bark{0.47f, 0.33f, 0.22f};
    static constexpr glm::vec3 Leaves{0.31f, 0.56f, 0.26f};
    // Used for the smaller second ball of one tree style and for the whole crown of another.
    static constexpr glm::vec3 LeavesLight{0.40f, 0.64f, 0.29f};
    static constexpr glm::vec3 Conifer{0.20f, 0.48f, 0.28f};
    static constexpr glm::vec3 ConeOrange{1.00f, 0.45f, 0.08f};
    static constexpr glm::vec3 PoleGrey{0.38f, 0.40f, 0.43f};
    static constexpr glm::vec3 SignalHousing{0.13f, 0.14f, 0.15f};
    static constexpr glm::vec3 BarrierRed{0.86f, 0.13f, 0.12f};
};

}  // namespace engine
