/*
 * Remembers the position of one enlarged card so that it can be shrunk again later. ScaleLevel
 * does not restore the card before it, so call ScaleNormal first when moving on.
 */
#include "screens/HighlightLevel.h"

#include "engine/core/ComponentRegistry.h"

engine::Transform* HighlightLevel::Card(int n) const {
    if (n < 0 || !contentParent) return nullptr;
    return contentParent->transform().GetChild(static_cast<std::size_t>(n));
}

void HighlightLevel::ScaleLevel(int n) {
    if (n == -1) return;
    _levelScaled = n;
    if (engine::Transform* card = Card(n)) card->SetLocalScale({kHighlightScale, kHighlightScale, 1.0f});
}

// The position is kept, so repeated calls are harmless.
void HighlightLevel::ScaleNormal() {
    if (engine::Transform* card = Card(_levelScaled)) card->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void HighlightLevel::Describe(engine::Fields<HighlightLevel>& f) { f("contentParent", &HighlightLevel::contentParent); }

ZEN_COMPONENT(HighlightLevel);
