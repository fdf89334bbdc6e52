/*
 * Draws a focused field's caret as a quad, taking its visibility, place and colour from the field
 * at each Populate.
 */
#include "engine/ui/InputCaret.h"

#include "engine/ui/InputField.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine::ui {

void InputCaret::Awake() {
    Graphic::Awake();
    raycastTarget = false;
}

void InputCaret::Populate(UiMeshBuilder& mesh) {
    InputField* f = field.Get();
    if (!f || !f->CaretVisible()) return;
    Rect r = f->CaretRect();
    // Two pixels wide, but at least one layout unit: scale 0.5 gives 4 units, scale 4 gives 1.
    r.width = std::max(1.0f, 2.0f / std::max(0.01f, mesh.pixelScale()));
    mesh.AddQuad(r, {0, 0}, {1, 1}, f->caretColor, UiTextureRef{});
}

}  // namespace engine::ui
