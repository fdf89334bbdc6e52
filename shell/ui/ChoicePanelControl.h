#pragma once
// ChoicePanelControl: a carousel of ChoicePanel pages, one showing at a time, paged with wrap.
//
// On its first frame it activates the page at the current index (0 at first). Next() and
// Previous() deactivate the current page, move the index — past the last page back to the first
// ("Already last panel" is logged) and before the first to the last ("No prev panel") — raise
// onChoiceChanged with the new index, then activate the new page. prevButton / nextButton (when
// set) are bound to Previous() / Next() on the first frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "shell/ui/ChoicePanel.h"

class ChoicePanelControl : public engine::Component {
public:
    std::vector<engine::Ref<ChoicePanel>> choices;
    engine::Ref<engine::ui::Button> prevButton;
    engine::Ref<engine::ui::Button> nextButton;
    engine::Event<int> onChoiceChanged;

    void Next();
    void Previous();
    // The page the carousel opens on (before its first frame; afterwards use Show).
    void StartAt(int index);
    // Pages straight to `index` (a page picked from a list); out of range is logged and ignored.
    void Show(int index);
    int currentIndex() const { return _currentIndex; }
    ChoicePanel* Current() const;

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ChoicePanelControl>& f);

private:
    void Move(int index);
    int Count() const { return static_cast<int>(choices.size()); }

    int _currentIndex = 0;
    void Unbind();
    engine::EventToken prevToken_ = engine::kNoToken;
    engine::EventToken nextToken_ = engine::kNoToken;
};
