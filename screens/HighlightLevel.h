#pragma once
// HighlightLevel: enlarges one card of a card list (the level the list has scrolled to) and puts
// it back to normal size. Cards are the direct children of the container, by position.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"

class HighlightLevel : public engine::Component {
public:
    static constexpr float kHighlightScale = 1.1f;

    // The card container.
    engine::Ref<engine::GameObject> contentParent;

    // Enlarges card n (-1: nothing happens). A position past the last card is remembered but
    // enlarges nothing.
    void ScaleLevel(int n);
    // Puts the enlarged card back to normal size.
    void ScaleNormal();
    int levelScaled() const { return _levelScaled; }

    static void Describe(engine::Fields<HighlightLevel>& f);

private:
    engine::Transform* Card(int n) const;

    int _levelScaled = -1;
};
