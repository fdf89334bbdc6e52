#pragma once
// ChoicePanelControl: a carousel over ChoicePanel pages, one shown at a time. Shared by the
// garage (vehicles) and the road-sign study (sign classes).
//
//   first frame  OnActivate() of the page at the current index (0 at first)
//   Next()       OnDeactivate() of the current page; index + 1, wrapping from the last page to 0
//                (logged "Already last panel"); onChoiceChanged(index); OnActivate() of the new page
//   Previous()   OnDeactivate() of the current page; index - 1, wrapping from 0 to the last page
//                (logged "No prev panel"); onChoiceChanged(index); OnActivate() of the new page
// prevButton and nextButton, when set, are bound to Previous() and Next() on the first frame.
// With no pages both calls do nothing.

#include <vector>

#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/SerializedEvent.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "menu/ChoicePanel.h"

class ChoicePanelControl : public engine::Component {
public:
    std::vector<engine::Ref<ChoicePanel>> choices;
    engine::Ref<engine::ui::Button> prevButton;
    engine::Ref<engine::ui::Button> nextButton;
    // Raised with the new index after every page change.
    engine::SerializedEvent<int> onChoiceChanged;

    void Next();
    void Previous();
    int currentIndex() const { return _currentIndex; }
    // The page the carousel opens on (before its first frame: the garage opens on the vehicle
    // chosen last time); out of range changes nothing.
    void StartAt(int index);
    ChoicePanel* current() const;

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ChoicePanelControl>& f);

private:
    int _currentIndex = 0;
    ListenerBindings bindings_;
};
