/*
 * Paints the limit sign, route arrow and lamp from distance shapes and registers each under its
 * id. Within a painter the draw order matters, as later shapes cover earlier ones.
 */
#include "dashboard/HudSprites.h"

#include <utility>

#include "engine/ui/SdfPainter.h"
#include "engine/ui/SpriteRegistry.h"

namespace {
using P = engine::ui::SdfPainter;
using glm::vec2;
using glm::vec4;

void LimitSign() {
    P p(128, 128);
    const vec2 c(64, 64);
    // A translucent black disc, set 2 pixels off centre, goes down first and shows as a soft
    // shadow at the sign's edge.
    p.Draw([&](vec2 q) { return P::Circle(q, c + vec2(0, 2), 62); }, vec4(0, 0, 0, 0.35f));
    p.Draw([&](vec2 q) { return P::Circle(q, c, 61); }, vec4(1, 1, 1, 1));
    p.Draw([&](vec2 q) { return P::Ring(q, c, 47, 60); }, vec4(0.86f, 0.08f, 0.1f, 1));
    p.RegisterAs("hud/limit");
}

void Arrow() {
    P p(96, 112);
    const auto shape = [](vec2 q) {
        // Subtracting from a distance grows the shape, here by 2 pixels, which also rounds the
        // corners.
        const float head = P::Polygon(q, {vec2(48, 6), vec2(90, 56), vec2(6, 56)}) - 2.0f;
        const float shaft = P::Box(q, vec2(48, 80), vec2(17, 28), 4);
        return P::Union({head, shaft});
    };
    // The same outline grown by 4 pixels lies underneath and remains visible as a dark border.
    p.Draw([&](vec2 q) { return shape(q) - 4.0f; }, vec4(0.02f, 0.05f, 0.12f, 0.8f));
    p.Draw(shape, vec4(1.0f, 0.82f, 0.2f, 1.0f));
    p.RegisterAs("hud/arrow");
}

void Lamp() {
    P p(64, 64);
    const vec2 c(32, 32);
    p.Draw([&](vec2 q) { return P::Circle(q, c, 30); }, vec4(0.1f, 0.1f, 0.1f, 1));
    // White, so that a tint multiplied over it appears in its own colour.
    p.Draw([&](vec2 q) { return P::Circle(q, c, 24); }, vec4(1, 1, 1, 1));
    p.RegisterAs("hud/lamp");
}
}  // namespace

void HudSprites::RegisterAll() {
    // Painted on their first lookup: a headless run, which draws nothing, never pays for them.
    const std::pair<const char*, void (*)()> painters[] = {{"hud/limit", LimitSign}, {"hud/arrow", Arrow}, {"hud/lamp", Lamp}};
    // Ids already known are skipped, so repeated calls are harmless. Each id must match the one
    // its painter passes to RegisterAs.
    for (const auto& [id, paint] : painters)
        if (!engine::ui::SpriteRegistry::Known(id)) engine::ui::SpriteRegistry::RegisterOnDemand(id, paint);
}
