/*
 * Switches a tab button between two looks. Select and UnSelect store the state and pass their
 * sprite and colour to Apply, which writes them to the image and label that are set.
 */
#include "menu/GameButtonView.h"

#include "engine/core/ComponentRegistry.h"

void GameButtonView::Select() {
    isSelected_ = true;
    Apply(selected, selectedTextColor);
}

void GameButtonView::UnSelect() {
    isSelected_ = false;
    Apply(unselected, unselectedTextColor);
}

void GameButtonView::SetText(const std::string& text) {
    if (engine::ui::Text* label = buttonText.Get()) label->SetText(text);
}

void GameButtonView::Apply(const std::string& sprite, glm::vec4 textColor) {
    // The picture and the label are handled apart: an empty sprite skips only the picture, and the
    // text colour still changes.
    if (engine::ui::Image* image = buttonImage.Get(); image && !sprite.empty()) image->sprite = sprite;
    if (engine::ui::Text* label = buttonText.Get()) label->color = textColor;
}

void GameButtonView::Describe(engine::Fields<GameButtonView>& f) {
    f("selected", &GameButtonView::selected);
    f("unselected", &GameButtonView::unselected);
    f("selectedTextColor", &GameButtonView::selectedTextColor);
    f("unselectedTextColor", &GameButtonView::unselectedTextColor);
    f("buttonText", &GameButtonView::buttonText);
    f("buttonImage", &GameButtonView::buttonImage);
}

ZEN_COMPONENT(GameButtonView);
