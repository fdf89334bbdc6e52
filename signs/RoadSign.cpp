/*
 * Builds a road sign out of two child objects, a box post and a thin plate cut to the shape of the
 * sign's picture. Build() clears the old children, creates the post, shapes the plate from the
 * picture's outline and finally puts the painted texture on it. Signs with the same picture,
 * variant and resolution share one texture through a process-wide cache. An unknown sign name
 * still leaves a post and a blank plate standing, with textured_ false.
 */
#include "signs/RoadSign.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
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
#include "signs/SignVariant.h"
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
    // The frame name alone picks the shape; any other name falls through to a rectangle with the
    // picture's proportions.
    if (pic.frame == "prohibitory" || pic.frame == "mandatory") {
        ring(32, 0.0f, 0.485f);
    } else if (pic.frame == "stop") {
        // Starting at 22.5 degrees puts corners at 67.5 and 112.5, so the octagon has a level top
        // edge instead of a point.
        ring(8, 22.5f, 0.485f);
    } else if (pic.frame == "warning" || pic.frame == "giveway") {
        // An equilateral triangle centred by height: side 0.94 gives h of about 0.814, reaching
        // from 0.093 to 0.907 in the texture.
        const float side = 0.94f, h = side * std::sqrt(3.0f) / 2.0f, bottom = 0.5f - h / 2.0f;
        if (pic.frame == "warning")
            out = {{0.5f, bottom + h}, {0.5f - side / 2, bottom}, {0.5f + side / 2, bottom}};
        else
            out = {{0.5f, bottom}, {0.5f + side / 2, bottom + h}, {0.5f - side / 2, bottom + h}};
    } else {
        // The longer side spans 0.98 of the texture and the other shrinks with the aspect: an
        // aspect of 2 gives hx 0.49 and hy 0.245.
        const float hx = aspect >= 1.0f ? 0.49f : 0.49f * aspect, hy = aspect >= 1.0f ? 0.49f / aspect : 0.49f;
        out = {{0.5f - hx, 0.5f - hy}, {0.5f + hx, 0.5f - hy}, {0.5f + hx, 0.5f + hy}, {0.5f - hx, 0.5f + hy}};
    }
    return out;
}

// One texture per picture and size while any sign shows it (a level shows the same limit, stop and
// parking plates many times). Painted on first upload.
std::shared_ptr<engine::Texture> PlateTexture(const std::string& sign, const SignVariant& variant, int px) {
    // Weak pointers let a texture go when its last sign does; the cache itself keeps nothing
    // alive.
    static std::map<std::string, std::weak_ptr<engine::Texture>> shared;
    const std::string key = sign + variant.Suffix() + "@" + std::to_string(px);
    if (auto kept = shared[key].lock()) return kept;
    // Runs only on a miss, so the map does not collect dead keys. It also drops the empty entry
    // that the lookup above has just inserted; the assignment further down adds it again.
    for (auto it = shared.begin(); it != shared.end();) it = it->second.expired() ? shared.erase(it) : std::next(it);
    // Everything is captured by value because the painting happens after this call has returned.
    auto texture = engine::Texture::Painted(px, px, [sign, variant, px] {
        engine::Image image(px, px);
        const VectorPicture* pic = SignArt::Find(sign, false);
        if (!pic) return image;
        const std::vector<std::uint8_t>* rgba =
            variant.plain() ? SignArt::Pixels(sign, {px, px})
                            : &SignArt::Pixels(sign + variant.Suffix(), variant.Apply(*pic), {px, px});
        // The copy needs exactly four bytes per pixel, 262144 for 256 by 256; with any other
        // amount the image is returned without a picture.
        if (rgba && rgba->size() == static_cast<std::size_t>(px) * px * 4) std::memcpy(image.data(), rgba->data(), rgba->size());
        return image;
    }, false);
    shared[key] = texture;
    return texture;
}

}  // namespace

void RoadSign::Start() {
    Build();
}

void RoadSign::Build() {
    // Loops over a copy, since detaching a child changes the list being read. Every child goes,
    // not just the post and plate, so anything else attached under a sign is lost on a rebuild.
    for (engine::Transform* child : std::vector<engine::Transform*>(transform().children())) {
        child->SetParent(nullptr, false);
        engine::Destroy(&child->gameObject());
    }
    textured_ = false;
    const float size = plateSize > 0.0f ? plateSize : 0.75f;
    // The plate is centred at this height, so the minimum keeps its lower edge at least half a
    // plate above the ground: size 0.75 with height 0.5 is raised to 0.75, leaving 0.375 m clear.
    const float height = std::max(plateHeight, size);
    engine::World& world = gameObject().world();

    engine::GameObject* post = world.CreateObject("Post", gameObject().scene());
    post->transform().SetParent(&transform(), false);
    // The box is centred on its position, so half the height stands it on the ground. At z -0.05
    // and 0.07 thick it ends at -0.015, just behind the plate's back at 0.
    post->transform().SetLocalPosition({0.0f, height / 2.0f, -0.05f});
    auto* postRenderer = post->AddComponent<engine::MeshRenderer>();
    postRenderer->mesh = "box";
    postRenderer->size = {0.07f, height, 0.07f};
    postRenderer->color = {0.55f, 0.57f, 0.6f, 1.0f};

    const VectorPicture* pic = SignArt::Find(sign);
    // Stands in when the sign is unknown, so that Outline() still has a picture to shape the plate
    // from.
    const VectorPicture blank;
    const std::vector<glm::vec2> outline = Outline(pic ? *pic : blank);
    // Plate corners in metres: texture space scaled to the plate (the texture is square). Seen from
    // in front (from +Z) the object's +X is on the viewer's left, so u runs against x.
    engine::MeshBuilder b;
    b.SetColor({1.0f, 1.0f, 1.0f}, 0.0f);
    std::vector<glm::vec3> front, back;
    for (glm::vec2 uv : outline) {
        const glm::vec3 p((0.5f - uv.x) * size, (uv.y - 0.5f) * size, 0.0f);
        front.push_back(p + glm::vec3(0, 0, 0.011f));
        back.push_back(p);
    }
    // The outline doubles as the texture coordinates, so its points must stay in the same order as
    // the front corners.
    b.Polygon(front, {0, 0, 1}, outline);
    b.SetColor({0.5f, 0.52f, 0.55f}, 0.0f);
    b.Polygon(back, {0, 0, -1});

    engine::GameObject* plate = world.CreateObject("Plate", gameObject().scene());
    plate->transform().SetParent(&transform(), false);
    plate->transform().SetLocalPosition({0.0f, height, 0.0f});
    auto* renderer = plate->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(b.Build("road_sign_plate"));

    // Checked only after the mesh is set, so a wrong name shows up in the level as a blank plate
    // as well as in the log.
    if (!pic) {
        engine::Log::Error("RoadSign on '{}': '{}' is not a sign; the plate stays blank", name(), sign);
        return;
    }
    if (!SignVariant::IsKnownArrow(arrow))
        engine::Log::Error("RoadSign on '{}': arrow '{}' is none of left, right, ahead; the arrow stays straight",
                           name(), arrow);
    // Out-of-range numbers are limited without a message: 1200 becomes 999 and -5 becomes 0. An
    // unknown arrow is passed on as empty.
    SignVariant variant{std::clamp(number, 0, 999), SignVariant::IsKnownArrow(arrow) ? arrow : std::string()};
    // Outside the painted shape the texture is transparent black; the outline keeps it off the plate.
    renderer->material().SetMainTexture(PlateTexture(sign, variant, std::clamp(texturePixels, 32, 1024)));
    textured_ = true;
}

// Lists only the settings; textured_ is left out because Build() works it out anew each time.
void RoadSign::Describe(engine::Fields<RoadSign>& f) {
    f("sign", &RoadSign::sign);
    f("plateSize", &RoadSign::plateSize);
    f("plateHeight", &RoadSign::plateHeight);
    f("texturePixels", &RoadSign::texturePixels);
    f("number", &RoadSign::number);
    f("arrow", &RoadSign::arrow);
}

ZEN_COMPONENT(RoadSign);

}  // namespace Signs
