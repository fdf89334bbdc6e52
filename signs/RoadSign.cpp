#include "signs/RoadSign.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "signs/SignArt.h"
#include "signs/VectorPicture.h"

namespace Signs {

namespace {

constexpr float kPi = 3.14159265358979f;

// The plate outline in texture space (0..1, y up), slightly inside the painted edge so no
// transparent corner of the texture shows.
std::vector<glm::vec2> Outline(const VectorPicture& pic) {
    std::vector<glm::vec2> out;
    const float aspect = pic.aspect();
    auto ring = [&](int n, float startDeg, float radius) {
        for (int i = 0; i < n; ++i) {
            const float a = (startDeg + 360.0f * static_cast<float>(i) / static_cast<float>(n)) * kPi / 180.0f;
            out.push_back(glm::vec2(0.5f) + glm::vec2(std::cos(a), std::sin(a)) * radius);
        }
    };
    if (pic.frame == "prohibitory" || pic.frame == "mandatory") {
        ring(32, 0.0f, 0.485f);
    } else if (pic.frame == "stop") {
        ring(8, 22.5f, 0.485f);
    } else if (pic.frame == "warning" || pic.frame == "giveway") {
        const float side = 0.94f, h = side * std::sqrt(3.0f) / 2.0f, bottom = 0.5f - h / 2.0f;
        if (pic.frame == "warning")
            out = {{0.5f, bottom + h}, {0.5f - side / 2, bottom}, {0.5f + side / 2, bottom}};
        else
            out = {{0.5f, bottom}, {0.5f + side / 2, bottom + h}, {0.5f - side / 2, bottom + h}};
    } else {
        const float hx = aspect >= 1.0f ? 0.49f : 0.49f * aspect, hy = aspect >= 1.0f ? 0.49f / aspect : 0.49f;
        out = {{0.5f - hx, 0.5f - hy}, {0.5f + hx, 0.5f - hy}, {0.5f + hx, 0.5f + hy}, {0.5f - hx, 0.5f + hy}};
    }
    return out;
}

}  // namespace

void RoadSign::Start() {
    Build();
}

void RoadSign::Build() {
    for (engine::Transform* child : std::vector<engine::Transform*>(transform().children())) {
        child->SetParent(nullptr, false);
        engine::Destroy(&child->gameObject());
    }
    textured_ = false;
    const float size = plateSize > 0.0f ? plateSize : 0.75f;
    const float height = std::max(plateHeight, size);
    engine::World& world = gameObject().world();

    engine::GameObject* post = world.CreateObject("Post", gameObject().scene());
    post->transform().SetParent(&transform(), false);
    post->transform().SetLocalPosition({0.0f, height / 2.0f, -0.05f});
    auto* postRenderer = post->AddComponent<engine::MeshRenderer>();
    postRenderer->mesh = "box";
    postRenderer->size = {0.07f, height, 0.07f};
    postRenderer->color = {0.55f, 0.57f, 0.6f, 1.0f};

    const VectorPicture* pic = SignArt::Find(sign);
    const VectorPicture blank;
    const std::vector<glm::vec2> outline = Outline(pic ? *pic : blank);
    // Plate corners in metres: texture space scaled to the plate (the texture is square).
    engine::MeshBuilder b;
    b.SetColor({1.0f, 1.0f, 1.0f}, 0.0f);
    std::vector<glm::vec3> front, back;
    for (glm::vec2 uv : outline) {
        const glm::vec3 p((uv.x - 0.5f) * size, (uv.y - 0.5f) * size, 0.0f);
        front.push_back(p + glm::vec3(0, 0, 0.011f));
        back.push_back(p);
    }
    b.Polygon(front, {0, 0, 1}, outline);
    b.SetColor({0.5f, 0.52f, 0.55f}, 0.0f);
    b.Polygon(back, {0, 0, -1});

    engine::GameObject* plate = world.CreateObject("Plate", gameObject().scene());
    plate->transform().SetParent(&transform(), false);
    plate->transform().SetLocalPosition({0.0f, height, 0.0f});
    auto* renderer = plate->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(b.Build("road_sign_plate"));

    const int px = std::clamp(texturePixels, 32, 1024);
    const std::vector<std::uint8_t>* rgba = pic ? SignArt::Pixels(sign, {px, px}) : nullptr;
    if (!rgba) {
        if (!pic) engine::Log::Error("RoadSign on '{}': '{}' is not a sign; the plate stays blank", name(), sign);
        return;
    }
    engine::Image image(px, px);
    std::memcpy(image.data(), rgba->data(), rgba->size());
    // Outside the painted shape the texture is transparent black; the outline keeps it off the plate.
    renderer->material().SetMainTexture(engine::Texture::FromImage(std::move(image), false));
    textured_ = true;
}

void RoadSign::Describe(engine::Fields<RoadSign>& f) {
    f("sign", &RoadSign::sign);
    f("plateSize", &RoadSign::plateSize);
    f("plateHeight", &RoadSign::plateHeight);
    f("texturePixels", &RoadSign::texturePixels);
}

ZEN_COMPONENT(RoadSign);

}  // namespace Signs
