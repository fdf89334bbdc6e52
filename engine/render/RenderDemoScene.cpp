/*
 * Lays out a fixed piece of town from hard-coded coordinates: a main road along z, a cross road
 * along x, and the pavements, buildings, props, vehicles and camera around them. Register gives
 * Content a callback that runs Build, which places things through a Builder that makes GameObjects
 * and attaches MeshRenderers naming their meshes. Many positions derive from a few shared widths,
 * so changing one moves road edges, kerbs and house fronts together. Building sizes come from
 * hashes of fixed seeds, so repeated builds give the same layout.
 */
#include "engine/render/RenderDemoScene.h"

#include <array>
#include <cmath>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/FlyCamera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PropMeshes.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/VehicleMeshes.h"

namespace engine {
namespace {

constexpr float kRoadWidth = 8.0f;
// Distance from a road's centre line to its edge, where the kerb starts. The junction square
// reaches this far on each side of its centre.
constexpr float kHalfRoad = kRoadWidth * 0.5f;
constexpr float kWalk = 3.0f;        // pavement width
constexpr float kJunctionZ = 40.0f;  // the cross road's centre line
constexpr float kPiece = 20.0f;      // road piece length
// On the main road, vehicles heading +Z stand at x = -1.85 and oncoming ones at x = +1.85.
constexpr float kLaneX = 1.85f;      // centre of the first lane from the road's centre

// Building picks one by seed modulo 8, so houses with consecutive seeds in a row get different
// entries.
const std::array<glm::vec4, 8> kWallColors = {
    glm::vec4(0.98f, 0.86f, 0.70f, 1), glm::vec4(0.80f, 0.90f, 0.96f, 1), glm::vec4(0.96f, 0.78f, 0.74f, 1),
    glm::vec4(0.84f, 0.93f, 0.80f, 1), glm::vec4(1.00f, 0.96f, 0.86f, 1), glm::vec4(0.90f, 0.84f, 0.94f, 1),
    glm::vec4(0.97f, 0.92f, 0.62f, 1), glm::vec4(0.88f, 0.88f, 0.90f, 1)};

// Holds references to the world and scene being filled, so it must not outlive them. Object makes
// a posed GameObject, Draw gives it a renderer, and the other helpers are built on those two.
struct Builder {
    World& world;
    Scene& scene;

    GameObject* Object(const std::string& name, const glm::vec3& pos, float yaw = 0.0f,
                       GameObject* parent = nullptr) {
        GameObject* g = world.CreateObject(name, &scene);
        // Parented before the pose is set, so the position and yaw below are local to the parent.
        // Lamps and wheels rely on this to follow their root.
        if (parent) g->transform().SetParent(&parent->transform(), false);
        g->transform().SetLocalPosition(pos);
        g->transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
        return g;
    }
    // Callers use the returned renderer to set what the arguments don't cover, such as lanes,
    // seed, count or emission.
    MeshRenderer* Draw(GameObject* g, const std::string& mesh, const glm::vec3& size = glm::vec3(0.0f),
                       const glm::vec4& color = glm::vec4(1.0f)) {
        auto* r = g->AddComponent<MeshRenderer>();
        r->mesh = mesh;
        r->size = size;
        r->color = color;
        return r;
    }
    MeshRenderer* Prop(const std::string& name, const std::string& mesh, const glm::vec3& pos,
                       float yaw = 0.0f, const glm::vec3& size = glm::vec3(0.0f),
                       const glm::vec4& color = glm::vec4(1.0f)) {
        return Draw(Object(name, pos, yaw), mesh, size, color);
    }

    // A road piece whose +Z end points along `yaw`.
    MeshRenderer* Road(const glm::vec3& centre, float yaw, bool approach) {
        MeshRenderer* r = Prop("Road", "road", centre, yaw, {kRoadWidth, 0, kPiece});
        r->lanes = 2;
        // Pass approach only for the piece that touches the junction, with its yaw pointing there;
        // the other pieces stay without a stop line and crossing.
        r->stopLine = approach;
        r->zebra = approach;
        return r;
    }

    // Pavement with its kerb along one side of a road, from a to b along the road's axis.
    void Pavement(const glm::vec3& from, const glm::vec3& to, float side) {
        const glm::vec3 d = to - from;
        const float len = glm::length(d);
        // Drops runs too short to show, which also keeps normalize below from dividing by a zero
        // length.
        if (len < 0.5f) return;
        // The yaw that turns +Z onto the run: a run towards +X gives atan2(len, 0), which is 90
        // degrees.
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        const glm::vec3 mid = (from + to) * 0.5f;
        // Horizontal and at right angles to the run, with side choosing the direction. For a run
        // towards +Z, side 1 means +X; for a run towards +X, it means -Z.
        const glm::vec3 across = glm::normalize(glm::vec3(d.z, 0, -d.x)) * side;
        // The kerb spans 4 to 4.25 from the centre line and the paving 4.25 to 7.25, so the two
        // meet without overlapping.
        Prop("Kerb", "kerb", mid + across * (kHalfRoad + 0.125f), yaw, {0.25f, 0.18f, len});
        Prop("Pavement", "sidewalk", mid + across * (kHalfRoad + 0.25f + kWalk * 0.5f), yaw,
             {kWalk, 0.15f, len});
    }

    // `lit` is a lamp index in the order of TrafficLightLampPosition: 0 red, 1 amber, 2 green.
    // Another value leaves the three lamps unlit.
    void TrafficLight(const glm::vec3& pos, float yaw, int lit) {
        GameObject* root = Object("TrafficLight", pos, yaw);
        Draw(root, "traffic_light");
        const glm::vec4 lens[3] = {
            {0.42f, 0.06f, 0.05f, 1}, {0.45f, 0.30f, 0.04f, 1}, {0.05f, 0.32f, 0.12f, 1}};
        const glm::vec4 glow[3] = {{1.0f, 0.16f, 0.10f, 1}, {1.0f, 0.66f, 0.10f, 1}, {0.15f, 1.0f, 0.42f, 1}};
        // The lamp positions are asked for at the default pole height. A pole drawn with another
        // height must pass that height here too, or the lamps will not sit in its head.
        for (int i = 0; i < 3; ++i) {
            GameObject* lamp = Object(i == 0   ? "Red"
                                      : i == 1 ? "Amber"
                                               : "Green",
                                      PropMeshes::TrafficLightLampPosition(i), 0.0f, root);
            MeshRenderer* r = Draw(lamp, "lamp", {0.2f, 0.2f, 0.05f}, lens[i]);
            // The glow colour is set on unlit lamps as well, so switching a lamp only takes a
            // change of emissionValue.
            r->emissionColor = glow[i];
            r->emissionValue = i == lit ? 1.0f : 0.0f;
        }
    }

    // Builds an undrawn root with the body, shadow, wheels and lamps as children, so moving the
    // root moves the whole vehicle. The parts take their sizes and offsets from one Layout, which
    // keeps them fitted to each other; `mesh` must therefore match `kind`.
    GameObject* Vehicle(VehicleMeshes::Kind kind, const std::string& mesh, const glm::vec3& pos, float yaw,
                        const glm::vec4& paint) {
        const VehicleMeshes::Layout l = VehicleMeshes::GetLayout(kind, glm::vec3(0.0f));
        GameObject* root = Object(mesh, pos, yaw);
        MeshRenderer* body = Draw(Object("Body", {0, 0, 0}, 0.0f, root), mesh, l.size, paint);
        Shadow(root, {l.size.x * 1.1f, 0, l.size.z * 1.04f});
        body->smoothness = 0.55f;
        const bool bike = kind == VehicleMeshes::Kind::Motorbike;
        for (float z : {l.frontAxleZ, l.rearAxleZ}) {
            // A motorbike gets a single wheel per axle, as side 0 puts it on the centre line;
            // other kinds get a left and a right one. The wheel centre is one radius up, so the
            // tyre touches y = 0.
            for (float side : bike ? std::vector<float>{0.0f} : std::vector<float>{-1.0f, 1.0f}) {
                Draw(Object("Wheel", {side * l.wheelX, l.wheelRadius, z}, 0.0f, root), "wheel",
                     {l.wheelWidth, l.wheelRadius * 2.0f, 0});
            }
        }
        // Lamps: each its own object, so its material can glow on its own.
        auto lamp = [&](const char* name, const glm::vec3& p, const glm::vec3& size, const glm::vec4& lens,
                        const glm::vec4& glow, float value) {
            MeshRenderer* r = Draw(Object(name, p, 0.0f, root), "lamp", size, lens);
            r->emissionColor = glow;
            r->emissionValue = value;
        };
        for (float side : bike ? std::vector<float>{0.0f} : std::vector<float>{-1.0f, 1.0f}) {
            // Scales only x: -1 mirrors the lamp to the other side, 1 keeps it, and 0 moves a
            // motorbike's single lamp to the middle.
            const glm::vec3 m(side, 1, 1);
            lamp("HeadLamp", l.headlamp * m, l.lampSize, {0.9f, 0.9f, 0.85f, 1}, {1.0f, 0.97f, 0.85f, 1},
                 0.35f);
            lamp("BrakeLamp", l.tailLamp * m, l.lampSize, {0.55f, 0.05f, 0.05f, 1}, {1.0f, 0.1f, 0.08f, 1},
                 0.0f);
        }
        // Indicators come in pairs for a motorbike too, so this loop does not look at `bike`. They
        // start dark, like the brake lamps.
        for (float side : {-1.0f, 1.0f}) {
            const glm::vec3 m(side, 1, 1);
            const glm::vec3 s(l.lampSize.y * 0.8f, l.lampSize.y * 0.8f, 0.03f);
            lamp("IndicatorFront", l.indicatorFront * m, s, {0.9f, 0.55f, 0.1f, 1}, {1.0f, 0.6f, 0.05f, 1},
                 0.0f);
            lamp("IndicatorRear", l.indicatorRear * m, s, {0.9f, 0.55f, 0.1f, 1}, {1.0f, 0.6f, 0.05f, 1},
                 0.0f);
        }
        return root;
    }

    // The one seed picks the wall colour and is also handed to the mesh. It should not be
    // negative, because the cast to size_t would wrap it to a huge value.
    void Building(const glm::vec3& pos, float yaw, const glm::vec3& size, int seed) {
        MeshRenderer* r = Prop("Building", "building", pos, yaw, size,
                               kWallColors[static_cast<std::size_t>(seed) % kWallColors.size()]);
        r->seed = seed;
    }

    // A row of buildings facing a road, from a0 to a1 along it, skipping [skip0, skip1]. The
    // main road runs along z at x = 0; the cross road along x at z = kJunctionZ.
    void Street(bool crossRoad, float side, float a0, float a1, float skip0, float skip1, int seed) {
        float a = a0;
        int i = 0;
        // Each pass either jumps over the skipped stretch, stops, or places a house and moves `a`
        // past it and its gap.
        while (a < a1) {
            // Multiplies as unsigned, so overflow wraps, and different bits feed each size. Seed 1
            // with i = 0 gives h = 2654435761: width 10 + 5 = 15, height 9 + 3 = 12, depth 11 + 3
            // = 14 and gap 2 + 0 = 2. Ranges are 10 to 16, 9 to 30, 11 to 15 and 2 to 4.
            const unsigned h = static_cast<unsigned>((seed + i) * 2654435761u);
            const float width = 10.0f + static_cast<float>(h % 7u);
            const float height = 9.0f + static_cast<float>((h >> 8) % 22u);
            const float depth = 11.0f + static_cast<float>((h >> 16) % 5u);
            const float gap = 2.0f + static_cast<float>((h >> 4) % 3u);
            // A house that would reach into the skipped stretch restarts at its far end. `i` stays
            // the same, so the same house is tried there, and a = skip1 fails this test next time,
            // so the loop moves on. Equal limits leave no stretch to clear.
            if (a + width > skip0 && a < skip1) {
                a = skip1;
                continue;
            }
            // The row ends with the first house that does not fit whole, leaving the remainder
            // empty.
            if (a + width > a1) break;
            // Half the depth is added so that the fronts line up 1.5 behind the pavement, 8.75
            // from the road's centre, however deep each house is.
            const float off = side * (kHalfRoad + 0.25f + kWalk + 1.5f + depth * 0.5f);
            const float along = a + width * 0.5f;
            // The yaw turns the building's +Z side towards the road in each case, and its width
            // runs along the road.
            if (crossRoad) {
                Building({along, 0, kJunctionZ + off}, side > 0 ? 180.0f : 0.0f, {width, height, depth},
                         seed + i);
            } else {
                Building({off, 0, along}, side > 0 ? -90.0f : 90.0f, {width, height, depth}, seed + i);
            }
            a += width + gap;
            ++i;
        }
    }

    // A soft dark patch under a vehicle or a tree: the scene has no cast shadows, and this keeps
    // things standing on the ground instead of floating over it.
    void Shadow(GameObject* parent, const glm::vec3& size, const glm::vec3& offset = glm::vec3(0.0f)) {
        MeshRenderer* r = Draw(Object("Shadow", offset, 0.0f, parent), "shadow", size, {0, 0, 0, 0.3f});
        (void)r;
    }
};

}  // namespace

void RenderDemoScene::Register() {
    // Makes repeated calls do nothing, so the scene name is registered with Content once.
    static bool done = false;
    if (done) return;
    done = true;
    Content::RegisterCodeScene(kName, [](World& w, Scene& s, LoadContext& ctx) { return Build(w, s, ctx); });
}

// Places the camera 8 behind the hero car (z -2 against 6), 2.7 up and 0.4 nearer the middle of
// the road. It shares kLaneX with HeroCarPosition, so both follow a change of lane.
glm::vec3 RenderDemoScene::StartCameraPosition() {
    return {-kLaneX + 0.4f, 2.7f, -2.0f};
}
glm::vec3 RenderDemoScene::StartCameraAngles() {
    return {11.0f, -3.0f, 0.0f};
}
glm::vec3 RenderDemoScene::HeroCarPosition() {
    return {-kLaneX, 0.0f, 6.0f};
}
glm::vec4 RenderDemoScene::HeroCarColor() {
    return {0.86f, 0.12f, 0.10f, 1.0f};
}

bool RenderDemoScene::Build(World& world, Scene& scene, LoadContext& /*ctx*/) {
    Builder b{world, scene};

    GameObject* env = b.Object("Environment", {0, 0, 0});
    env->AddComponent<RenderSettings>();
    GameObject* sun = b.Object("Sun", {0, 50, 0});
    // A directional light shines along its rotation, so these angles set the sunlight; the height
    // of 50 does not.
    sun->transform().SetLocalEulerAngles({50.0f, -38.0f, 0.0f});
    sun->AddComponent<DirectionalLight>();

    b.Prop("Ground", "ground", {0, 0, 20}, 0.0f, {1200, 0, 1200});

    // Main road along z with a signalled junction at kJunctionZ.
    const float j0 = kJunctionZ - kHalfRoad, j1 = kJunctionZ + kHalfRoad;
    // Lays pieces outwards from the junction edge at z = 36, with centres at 26, 6, -14 and so on
    // down to -134. The first centre is the same expression as in the comparison, so exact float
    // equality picks out the approach piece.
    for (float z = j0 - kPiece * 0.5f; z > -140.0f; z -= kPiece)
        b.Road({0, 0, z}, 0.0f, z == j0 - kPiece * 0.5f);
    // The far arm is turned by 180 degrees so that its pieces also point at the junction; the side
    // arms below use -90 and 90 for the same reason.
    for (float z = j1 + kPiece * 0.5f; z < 180.0f; z += kPiece)
        b.Road({0, 0, z}, 180.0f, z == j1 + kPiece * 0.5f);
    for (float x = kHalfRoad + kPiece * 0.5f; x < 160.0f; x += kPiece) {
        b.Road({x, 0, kJunctionZ}, -90.0f, x == kHalfRoad + kPiece * 0.5f);
        b.Road({-x, 0, kJunctionZ}, 90.0f, x == kHalfRoad + kPiece * 0.5f);
    }
    b.Prop("Junction", "junction", {0, 0, kJunctionZ}, 0.0f, {kRoadWidth, 0, kRoadWidth});

    // Pavements; the cross road's pavements own the corners.
    const float corner = kHalfRoad + 0.25f + kWalk;
    // A 7 long opening in the west pavement. The same two limits place the entrance surface and
    // barrier post and keep trees out, so they move together.
    const float parkGap0 = -50.0f, parkGap1 = -43.0f;  // way into the car park (west side)
    b.Pavement({0, 0, -140}, {0, 0, kJunctionZ - corner}, 1.0f);
    b.Pavement({0, 0, -140}, {0, 0, parkGap0}, -1.0f);
    b.Pavement({0, 0, parkGap1}, {0, 0, kJunctionZ - corner}, -1.0f);
    b.Pavement({0, 0, kJunctionZ + corner}, {0, 0, 180}, 1.0f);
    b.Pavement({0, 0, kJunctionZ + corner}, {0, 0, 180}, -1.0f);
    // Each pass covers both edges of one arm. The runs start at the main road's edge, while the
    // main road's own stop `corner` (7.25) short of the centre, so the corners are paved once.
    for (float side : {1.0f, -1.0f}) {
        b.Pavement({side * kHalfRoad, 0, kJunctionZ}, {side * 160.0f, 0, kJunctionZ}, side);
        b.Pavement({side * kHalfRoad, 0, kJunctionZ}, {side * 160.0f, 0, kJunctionZ}, -side);
    }

    // Signals: the main road has green, the cross road red.
    b.TrafficLight({-kHalfRoad - 0.7f, 0.15f, j0 - 1.0f}, 0.0f, 2);
    b.TrafficLight({kHalfRoad + 0.7f, 0.15f, j1 + 1.0f}, 180.0f, 2);
    b.TrafficLight({kHalfRoad + 1.0f, 0.15f, kJunctionZ - kHalfRoad - 0.7f}, -90.0f, 0);
    b.TrafficLight({-kHalfRoad - 1.0f, 0.15f, kJunctionZ + kHalfRoad + 0.7f}, 90.0f, 1);

    // Buildings both sides, clear of the cross road and the car park.
    const float clear0 = kJunctionZ - corner - 2.0f, clear1 = kJunctionZ + corner + 2.0f;
    b.Street(false, 1.0f, -130.0f, 170.0f, clear0, clear1, 1);
    // The west row is split in two, ending at z = -70 and resuming at -24, to leave room for the
    // car park. Its skip limits equal its end, so they only stop the row.
    b.Street(false, -1.0f, -130.0f, -70.0f, -70.0f, -70.0f, 11);
    b.Street(false, -1.0f, -24.0f, 170.0f, clear0, clear1, 23);
    for (float side : {-1.0f, 1.0f}) {
        b.Street(true, side, corner + 2.0f, 150.0f, 0.0f, 0.0f, side > 0 ? 37 : 51);
        b.Street(true, side, -150.0f, -corner - 2.0f, 0.0f, 0.0f, side > 0 ? 61 : 73);
    }

    // Trees and street lamps on the pavements.
    int seed = 0;
    for (float z = -130.0f; z < 170.0f; z += 14.0f) {
        // Skips rows within 10.25 of the cross road's centre. Of the 14-spaced rows, that drops z
        // = 38 and keeps 24 and 52.
        if (std::abs(z - kJunctionZ) < corner + 3.0f) continue;
        for (float side : {-1.0f, 1.0f}) {
            // Leaves out the west tree whose row falls at the car park opening (z = -46); the east
            // one is still placed.
            if (side < 0 && z > parkGap0 - 2.0f && z < parkGap1 + 2.0f) continue;
            MeshRenderer* t =
                b.Prop("Tree", "tree", {side * (kHalfRoad + 0.25f + kWalk - 0.7f), 0.15f, z + side * 3.0f},
                       0.0f, {2.6f, 4.8f, 0});
            // Parented to the tree, which stands at 0.15, so the patch lies on top of the pavement
            // and not under it.
            b.Shadow(&t->gameObject(), {2.4f, 0, 2.4f});
            // Gives every third placed tree mesh seed 2 and the others 0: the sequence runs 0, 2,
            // 0, 0, 2, 0. Skipped trees do not advance the counter.
            t->seed = seed++ % 3 == 1 ? 2 : 0;
        }
        if (static_cast<int>(z) % 28 == 0)
            for (float side : {-1.0f, 1.0f})
                b.Prop("StreetLamp", "street_lamp", {side * (kHalfRoad + 0.6f), 0.15f, z + 7.0f},
                       side > 0 ? 180.0f : 0.0f);
    }

    // Car park on the west side, behind a barrier.
    const float parkX = -(corner + 12.0f), parkZ = -57.0f;
    b.Prop("CarPark", "junction", {parkX, 0, parkZ}, 0.0f, {24, 0, 30});
    // Fills the opening from the road edge at x = -4 to x = -7.5, overlapping the car park by 0.25
    // so that no strip of ground shows between them.
    b.Prop("Entrance", "junction", {-(kHalfRoad + 0.25f + kWalk * 0.5f), 0.0f, (parkGap0 + parkGap1) * 0.5f},
           0.0f, {kWalk + 0.5f, 0, parkGap1 - parkGap0});
    MeshRenderer* bays = b.Prop("Bays", "parking_bay", {parkX - 1.0f, 0, parkZ - 10.5f}, 180.0f);
    bays->count = 6;
    MeshRenderer* bays2 = b.Prop("Bays", "parking_bay", {parkX - 1.0f, 0, parkZ + 2.0f}, 0.0f);
    bays2->count = 6;
    bays2->seed = 1;
    GameObject* post = b.Object("BarrierPost", {-corner - 0.4f, 0.0f, parkGap0 - 0.3f}, -90.0f);
    b.Draw(post, "barrier_post");
    // The arm extends along its local +X, which the post's yaw of -90 turns to world +Z. At 6.6
    // long it reaches across most of the 7 wide opening.
    GameObject* arm = b.Object("BarrierArm", PropMeshes::BarrierPivot(), 0.0f, post);
    b.Draw(arm, "barrier_arm", {6.6f, 0.1f, 0.08f});
    for (int i = 0; i < 6; ++i)
        b.Prop("Cone", "cone", {parkX + 6.0f, 0, parkZ - 6.0f + static_cast<float>(i) * 3.0f});
    for (int i = 0; i < 4; ++i)
        b.Prop("Cone", "cone", {kHalfRoad - 1.2f, 0.02f, 70.0f + static_cast<float>(i) * 2.5f});
    b.Vehicle(VehicleMeshes::Kind::Hatchback, "hatchback", {parkX + 0.3f, 0, parkZ - 10.5f}, 0.0f,
              {0.25f, 0.62f, 0.36f, 1});
    b.Vehicle(VehicleMeshes::Kind::Suv, "suv", {parkX - 4.9f, 0, parkZ - 10.5f}, 180.0f,
              {0.22f, 0.24f, 0.28f, 1});

    // Traffic.
    b.Vehicle(VehicleMeshes::Kind::Hatchback, "hatchback", HeroCarPosition(), 0.0f, HeroCarColor());
    b.Vehicle(VehicleMeshes::Kind::Sedan, "sedan", {-kLaneX, 0, 26.0f}, 0.0f, {0.16f, 0.38f, 0.82f, 1});
    b.Vehicle(VehicleMeshes::Kind::Suv, "suv", {kLaneX, 0, 55.0f}, 180.0f, {0.95f, 0.95f, 0.94f, 1});
    b.Vehicle(VehicleMeshes::Kind::Motorbike, "motorbike", {kLaneX - 0.6f, 0, 22.0f}, 180.0f,
              {0.98f, 0.76f, 0.12f, 1});
    b.Vehicle(VehicleMeshes::Kind::Sedan, "sedan", {14.0f, 0, kJunctionZ + kLaneX}, -90.0f,
              {0.96f, 0.55f, 0.15f, 1});

    GameObject* cam = b.Object("Main Camera", StartCameraPosition());
    // Tagged so that the scene's view camera can be found by tag; its pose comes from the public
    // start functions, so code reading those sees the real starting view.
    cam->SetTag("MainCamera");
    cam->transform().SetLocalEulerAngles(StartCameraAngles());
    Camera* c = cam->AddComponent<Camera>();
    c->fieldOfView = 60.0f;
    cam->AddComponent<FlyCamera>();
    return true;
}

}  // namespace engine
