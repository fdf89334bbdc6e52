#include "city/RoadNetwork.h"

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"

namespace city {

namespace {

// Wall tints of the houses (the building mesh keeps its own window, shop and roof colours).
constexpr std::array<glm::vec4, 10> kWalls = {
    glm::vec4(0.98f, 0.87f, 0.71f, 1), glm::vec4(0.81f, 0.90f, 0.96f, 1), glm::vec4(0.96f, 0.79f, 0.74f, 1),
    glm::vec4(0.85f, 0.93f, 0.80f, 1), glm::vec4(1.00f, 0.96f, 0.87f, 1), glm::vec4(0.91f, 0.85f, 0.94f, 1),
    glm::vec4(0.97f, 0.91f, 0.62f, 1), glm::vec4(0.88f, 0.88f, 0.90f, 1), glm::vec4(0.99f, 0.76f, 0.55f, 1),
    glm::vec4(0.78f, 0.86f, 0.84f, 1)};

// Pavement slabs: the height a wheel climbs onto.
constexpr float kPavementHeight = CityPlan::kPavementHeight;
// Tree trunks: what a car that leaves the road runs into.
constexpr glm::vec3 kTrunk{0.35f, 2.5f, 0.35f};

class Builder {
public:
    explicit Builder(engine::GameObject& root) : root_(root) {}

    engine::GameObject* Group(const std::string& name) { return Object(name, &root_, {0, 0, 0}, 0.0f); }

    engine::GameObject* Object(const std::string& name, engine::GameObject* parent, const glm::vec3& position,
                               float yaw) {
        engine::GameObject* g = root_.world().CreateObject(name, root_.scene());
        g->transform().SetParent(&parent->transform(), false);
        g->transform().SetLocalPosition(position);
        if (yaw != 0.0f) g->transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
        return g;
    }

    static engine::MeshRenderer* Draw(engine::GameObject* g, const std::string& mesh, const glm::vec3& size,
                                      const glm::vec4& color = glm::vec4(1.0f)) {
        auto* r = g->AddComponent<engine::MeshRenderer>();
        r->mesh = mesh;
        r->size = size;
        r->color = color;
        return r;
    }

    static void Solid(engine::GameObject* g, const glm::vec3& size, const glm::vec3& centre) {
        auto* box = g->AddComponent<engine::BoxCollider>();
        box->SetSize(size);
        box->SetCenter(centre);
    }

private:
    engine::GameObject& root_;
};

glm::vec3 At(const glm::vec2& p, float y = 0.0f) { return {p.x, y, p.y}; }

// Street lamps: the pole's height and where its head hangs (local +X reaches over the road).
constexpr float kLampHeight = 6.0f;
constexpr float kLampReach = 1.35f;

// What a street lamp does when the lamps are lit (night; RenderSettings::lampsLit): its
// glass glows and warm light falls on the road and pavement around it (a point light: a wide cone
// looks the same under a lamp and costs more). By day neither shows and neither costs anything.
void AddLampLight(Builder& b, engine::GameObject* lamp) {
    // One object for the glass and the light, turned so that its +Z (the light's axis) points
    // down: local y then runs across the street and local z is the glass's thickness.
    engine::GameObject* head = b.Object("Light", lamp, {kLampReach, kLampHeight - 0.27f, 0.0f}, 0.0f);
    head->transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    Builder::Draw(head, "box", {0.52f, 0.22f, 0.03f}, {0.86f, 0.88f, 0.84f, 1.0f})->lampEmission = {1.6f, 1.3f, 0.8f, 1.0f};
    auto* light = head->AddComponent<engine::PointLight>();
    light->color = {1.0f, 0.78f, 0.5f, 1.0f};
    light->intensity = 1.5f;
    light->range = 13.0f;
    light->onlyWhenLampsLit = true;
}

// Size of a strip-shaped mesh that runs along its local +Z.
glm::vec3 StripSize(const CityLayout::Rect& r, bool alongZ, float height) {
    const glm::vec2 s = r.Size();
    return alongZ ? glm::vec3(s.x, height, s.y) : glm::vec3(s.y, height, s.x);
}

}  // namespace

void RoadNetwork::Awake() {
    const std::vector<std::string> problems = plan.Problems();
    if (!problems.empty()) {
        for (const std::string& p : problems)
            engine::Log::Error("RoadNetwork on '{}': {}; no city is built", name(), p);
        return;
    }
    layout_ = std::make_unique<CityLayout>(plan);
    for (const std::string& p : layout_->problems()) engine::Log::Error("RoadNetwork on '{}': {}", name(), p);
    Build(*layout_);
}

void RoadNetwork::Build(const CityLayout& layout) {
    Builder b(gameObject());

    // The ground: grass on a thick static box whose top is y = 0.
    const CityLayout::Rect& g = layout.ground();
    engine::GameObject* ground = b.Object("Ground", &gameObject(), At(g.Centre()), 0.0f);
    Builder::Draw(ground, "ground", {g.Size().x, 0.0f, g.Size().y});
    Builder::Solid(ground, {g.Size().x, 2.0f, g.Size().y}, {0.0f, -1.0f, 0.0f});

    engine::GameObject* streets = b.Group("Streets");
    for (const CityLayout::Strip& r : layout.roads()) {
        engine::GameObject* o = b.Object("Road", streets, At(r.area.Centre()), r.alongZ ? 0.0f : 90.0f);
        Builder::Draw(o, "road", StripSize(r.area, r.alongZ, 0.0f))->lanes = plan.lanes;
    }
    for (const CityLayout::Rect& j : layout.junctions()) {
        engine::GameObject* o = b.Object("Junction", streets, At(j.Centre()), 0.0f);
        Builder::Draw(o, "junction", {j.Size().x, 0.0f, j.Size().y});
    }
    for (const CityLayout::Rect& p : layout.paved()) {
        engine::GameObject* o = b.Object("Paved", streets, At(p.Centre()), 0.0f);
        Builder::Draw(o, "junction", {p.Size().x, 0.0f, p.Size().y});
    }

    engine::GameObject* pavements = b.Group("Pavements");
    for (const CityLayout::Strip& s : layout.pavements()) {
        engine::GameObject* o = b.Object("Pavement", pavements, At(s.area.Centre()), s.alongZ ? 0.0f : 90.0f);
        Builder::Solid(o, StripSize(s.area, s.alongZ, kPavementHeight), {0.0f, kPavementHeight * 0.5f, 0.0f});
        // The slab beside the kerb: the strip less the kerb's width on the road side. roadSideX
        // is the side of the road in the strip object's local x (a strip along x is turned 90
        // degrees, which takes local +X to world -Z).
        const glm::vec3 size = StripSize(s.area, s.alongZ, kPavementHeight);
        const float roadSideX = s.alongZ ? static_cast<float>(s.toRoad) : -static_cast<float>(s.toRoad);
        engine::GameObject* slab =
            b.Object("Slab", o, {-roadSideX * CityPlan::kKerb * 0.5f, 0.0f, 0.0f}, 0.0f);
        Builder::Draw(slab, "sidewalk", {size.x - CityPlan::kKerb, kPavementHeight, size.z});
    }
    for (const CityLayout::Kerb& k : layout.kerbs()) {
        engine::GameObject* o = b.Object("Kerb", pavements, At(k.area.Centre()), k.alongZ ? 0.0f : 90.0f);
        Builder::Draw(o, "kerb", StripSize(k.area, k.alongZ, 0.18f));
    }

    engine::GameObject* houses = b.Group("Houses");
    for (const CityLayout::Building& h : layout.buildings()) {
        engine::GameObject* o = b.Object("House", houses, At(h.centre), h.yaw);
        const std::size_t tint = static_cast<std::size_t>(h.seed) % kWalls.size();
        Builder::Draw(o, "building", h.size, kWalls[tint])->seed = h.seed;
        Builder::Solid(o, h.size, {0.0f, h.size.y * 0.5f, 0.0f});
    }

    engine::GameObject* trees = b.Group("Trees");
    for (const CityLayout::Tree& t : layout.trees()) {
        engine::GameObject* o = b.Object("Tree", trees, At(t.position, kPavementHeight), 0.0f);
        Builder::Draw(o, "tree", {2.6f, 4.8f, 0.0f})->seed = t.seed;
        Builder::Solid(o, kTrunk, {0.0f, kTrunk.y * 0.5f, 0.0f});
        engine::GameObject* shade = b.Object("Shadow", o, {0.0f, 0.01f, 0.0f}, 0.0f);
        Builder::Draw(shade, "shadow", {2.4f, 0.0f, 2.4f}, {0.0f, 0.0f, 0.0f, 0.28f});
    }
    engine::GameObject* lamps = b.Group("StreetLamps");
    for (const CityLayout::Lamp& l : layout.lamps()) {
        engine::GameObject* o = b.Object("StreetLamp", lamps, At(l.position, kPavementHeight), l.yaw);
        Builder::Draw(o, "street_lamp", {0.0f, kLampHeight, 0.0f});
        // Built headless too: a level is the same set of objects with or without a window.
        AddLampLight(b, o);
    }
}

void RoadNetwork::Describe(engine::Fields<RoadNetwork>& f) {
    f("plan", &RoadNetwork::plan);
}

ZEN_COMPONENT(RoadNetwork);

}  // namespace city
