#pragma once
// GameButtonView: a tab button that shows its state with a sprite and a text colour: Select() puts
// the `selected` sprite on buttonImage and the selected colour on buttonText, UnSelect() the
// `unselected` sprite and colour. A sprite left empty keeps the image's own sprite.

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/ButtonView.h"

class GameButtonView : public ButtonView {
public:
    std::string selected;    // sprite id
    std::string unselected;  // sprite id
    glm::vec4 selectedTextColor{0.43f, 0.8f, 0.87f, 1.0f};
    glm::vec4 unselectedTextColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::ui::Text> buttonText;
    engine::Ref<engine::ui::Image> buttonImage;

    void Select() override;
    void UnSelect() override;
    void SetText(const std::string& text);
    bool isSelected() const { return isSelected_; }

    static void Describe(engine::Fields<GameButtonView>& f);

private:
    void Apply(const std::string& sprite, glm::vec4 textColor);
    bool isSelected_ = false;
};
