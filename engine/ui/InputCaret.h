#pragma once
// InputCaret: draws the blinking caret of the InputField it belongs to; the field adds one to
// its text object. It never takes pointer hits.

#include "engine/ui/Graphic.h"

namespace engine::ui {

class InputField;

class InputCaret final : public Graphic {
public:
    Ref<InputField> field;
    void Awake() override;
    void Populate(UiMeshBuilder& mesh) override;
};

}  // namespace engine::ui
