#pragma once
// PanelSlideOnTextFieldFocus: keeps a panel with a text field clear of the on-screen keyboard.
// When the app loses focus while the keyboard is up (a phone hands focus to its keyboard) the
// panel slides to finalPosition; when the app regains focus with the keyboard down it slides
// back to where it was authored (initialPosition, taken when created). Each slide takes
// animationTime with `ease` on real time and ends exactly on its target. Nothing happens while
// the component is inactive.
//
// The keyboard counts as up while InputField has the focus (the platform shows it for a focused
// field; a desktop has none, and nothing slides unless focus changes with a field focused).
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/tween/Ease.h"
#include "engine/ui/InputField.h"

class PanelSlideOnTextFieldFocus : public engine::Component {
public:
    glm::vec2 finalPosition{0.0f};    // anchored position with the keyboard up
    glm::vec2 initialPosition{0.0f};  // taken from the panel when created
    float animationTime = 0.25f;      ///< s, >= 0
    engine::tween::Ease ease = engine::tween::Ease::OutQuad;
    engine::Ref<engine::ui::InputField> InputField;

    bool KeyboardVisible() const;

    void Awake() override;
    void OnApplicationFocus(bool focused) override;

    static void Describe(engine::Fields<PanelSlideOnTextFieldFocus>& f);

private:
    void MoveTo(glm::vec2 target);
};
