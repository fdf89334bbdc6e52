/*
 * Moves through a list of pages around a single index. Buttons and the registered method names
 * both lead to Next or Previous, which leave the old page, move the index, tell the listeners and
 * then enter the new page.
 */
#include "menu/ChoicePanelControl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

ChoicePanel* ChoicePanelControl::current() const {
    // With no pages, index 0 is already out of range and gives null. Callers check the result for
    // that and for an entry whose reference is empty.
    if (_currentIndex < 0 || _currentIndex >= static_cast<int>(choices.size())) return nullptr;
    return choices[static_cast<std::size_t>(_currentIndex)].Get();
}

void ChoicePanelControl::Start() {
    if (engine::ui::Button* b = prevButton.Get()) bindings_ += b->onClick.Subscribe([this] { Previous(); });
    if (engine::ui::Button* b = nextButton.Get()) bindings_ += b->onClick.Subscribe([this] { Next(); });
    if (ChoicePanel* page = current()) page->OnActivate();
}

void ChoicePanelControl::StartAt(int index) {
    // Moves the index without activating a page or raising the event, so it belongs before Start,
    // which activates the page found here.
    if (index >= 0 && index < static_cast<int>(choices.size())) _currentIndex = index;
}

void ChoicePanelControl::OnDestroy() {
    bindings_.Clear();
}

void ChoicePanelControl::Next() {
    if (choices.empty()) return;
    if (ChoicePanel* page = current()) page->OnDeactivate();
    ++_currentIndex;
    // With three pages, index 2 becomes 3 and wraps to 0. A single page wraps onto itself and is
    // deactivated, then activated again.
    if (_currentIndex >= static_cast<int>(choices.size())) {
        _currentIndex = 0;
        engine::Log::Info("Already last panel");
    }
    onChoiceChanged.Invoke(_currentIndex);
    if (ChoicePanel* page = current()) page->OnActivate();
}

void ChoicePanelControl::Previous() {
    if (choices.empty()) return;
    if (ChoicePanel* page = current()) page->OnDeactivate();
    // Tested before the decrement so the index never turns negative: with three pages, 0 goes to
    // 2.
    if (_currentIndex <= 0) {
        _currentIndex = static_cast<int>(choices.size()) - 1;
        engine::Log::Info("No prev panel");
    } else {
        --_currentIndex;
    }
    onChoiceChanged.Invoke(_currentIndex);
    if (ChoicePanel* page = current()) page->OnActivate();
}

void ChoicePanelControl::Describe(engine::Fields<ChoicePanelControl>& f) {
    f("choices", &ChoicePanelControl::choices);
    f("prevButton", &ChoicePanelControl::prevButton);
    f("nextButton", &ChoicePanelControl::nextButton);
    f("onChoiceChanged", &ChoicePanelControl::onChoiceChanged);
}

ZEN_COMPONENT(ChoicePanelControl);

namespace {
const bool registered = [] {
    engine::MethodRegistry::Register<ChoicePanelControl>("ChoicePanelControl", "Next", &ChoicePanelControl::Next);
    engine::MethodRegistry::Register<ChoicePanelControl>("ChoicePanelControl", "Previous",
                                                         &ChoicePanelControl::Previous);
    return true;
}();
}  // namespace
