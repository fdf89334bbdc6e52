/*
 * Steps through a list of pages, keeping the index of the current one. Start hooks the buttons to
 * Previous and Next and activates the first page; those two and Show pick an index and leave the
 * switch to Move. Unbind removes the listeners on destruction.
 */
#include "shell/ui/ChoicePanelControl.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

// Null for an index outside the list or a page reference that no longer resolves, so callers test
// it.
ChoicePanel* ChoicePanelControl::Current() const {
    if (_currentIndex < 0 || _currentIndex >= Count()) return nullptr;
    return choices[static_cast<std::size_t>(_currentIndex)].Get();
}

void ChoicePanelControl::Start() {
    if (engine::ui::Button* b = prevButton.Get()) prevToken_ = b->onClick.AddListener([this] { Previous(); });
    if (engine::ui::Button* b = nextButton.Get()) nextToken_ = b->onClick.AddListener([this] { Next(); });
    if (ChoicePanel* page = Current()) page->OnActivate();
}

void ChoicePanelControl::OnDestroy() { Unbind(); }

void ChoicePanelControl::Unbind() {
    // A button destroyed first took its listeners with it.
    if (engine::ui::Button* b = prevButton.Get()) b->onClick.RemoveListener(prevToken_);
    if (engine::ui::Button* b = nextButton.Get()) b->onClick.RemoveListener(nextToken_);
    prevToken_ = nextToken_ = engine::kNoToken;
}

// Listeners are told between the two page calls: the old page is already inactive, the new one not
// yet active. The index must be valid, as it is not checked here.
void ChoicePanelControl::Move(int index) {
    if (ChoicePanel* page = Current()) page->OnDeactivate();
    _currentIndex = index;
    onChoiceChanged.Raise(_currentIndex);
    if (ChoicePanel* page = Current()) page->OnActivate();
}

void ChoicePanelControl::Next() {
    if (Count() == 0) return;
    int index = _currentIndex + 1;
    // With 3 pages, index 2 gives 3, which wraps to 0. A single page is deactivated and activated
    // again.
    if (index >= Count()) {
        index = 0;
        engine::Log::Info("Already last panel");
    }
    Move(index);
}

void ChoicePanelControl::Previous() {
    if (Count() == 0) return;
    int index = _currentIndex - 1;
    if (_currentIndex <= 0) {
        index = Count() - 1;
        engine::Log::Info("No prev panel");
    }
    Move(index);
}

// Sets the index without page calls or an event, so a call before Start chooses the page that
// Start activates. An index out of range is ignored.
void ChoicePanelControl::StartAt(int index) {
    if (index >= 0 && index < Count()) _currentIndex = index;
}

void ChoicePanelControl::Show(int index) {
    if (index < 0 || index >= Count()) {
        engine::Log::Warning("ChoicePanelControl on '{}': there is no page {} (it has {})", name(), index, Count());
        return;
    }
    if (index == _currentIndex) return;
    Move(index);
}

void ChoicePanelControl::Describe(engine::Fields<ChoicePanelControl>& f) {
    f("choices", &ChoicePanelControl::choices);
    f("prevButton", &ChoicePanelControl::prevButton);
    f("nextButton", &ChoicePanelControl::nextButton);
}

ZEN_COMPONENT(ChoicePanelControl);
