/*
 * Draws one quad over the element's rectangle, textured with the sprite registered under its id at
 * that moment.
 */
#include "controls/MirrorView.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/UiMeshBuilder.h"

void MirrorView::Populate(engine::ui::UiMeshBuilder& mesh) {
    // The mesh gets a bare pointer, so shown_ has to hold the sprite until the next draw.
    shown_ = sprite.empty() ? nullptr : engine::ui::SpriteRegistry::Find(sprite);
    const glm::vec2 uvMin(mirrored ? 1.0f : 0.0f, 0.0f), uvMax(mirrored ? 0.0f : 1.0f, 1.0f);
    mesh.AddQuad(rectTransform().rect(), uvMin, uvMax, color, engine::ui::UiTextureRef{shown_.get(), nullptr});
}

void MirrorView::Describe(engine::Fields<MirrorView>& f) {
    f.Inherit<engine::ui::Graphic>();
    f("sprite", &MirrorView::sprite);
    f("mirrored", &MirrorView::mirrored);
}

ZEN_COMPONENT(MirrorView);
