/*
 * Shows the stored win count and the next threshold as text, for trying out the review prompt.
 * Both values are read afresh from the preferences on each refresh, which the asker's event
 * triggers.
 */
#include "screens/ReviewDemo.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/prefs/PlayerPrefs.h"
#include "screens/ReviewAsker.h"
#include "shell/save/SaveKeys.h"

void ReviewDemo::Start() {
    bindings_ += ReviewAsker::TestEventForUI().Subscribe([this] { Refresh(); });
    // The event only reports changes, so the first texts have to be filled in here.
    Refresh();
}

void ReviewDemo::OnDestroy() { bindings_.Clear(); }

void ReviewDemo::Refresh() {
    if (engine::ui::Text* t = currentRateText.Get())
        t->text = "Current Rate : " + std::to_string(engine::PlayerPrefs::GetInt(SaveKeys::GameWon, 0));
    if (engine::ui::Text* t = nextRateText.Get()) {
        // The position indexes this object's own list, which must match the asker's for the right
        // number to appear. With [3, 10], position 1 shows 10; an empty list or a position outside
        // it shows "-".
        const int index = engine::PlayerPrefs::GetInt(SaveKeys::ReviewCheck, 0);
        t->text = "Next Rate : " + (index >= 0 && index < static_cast<int>(reviewAskRate.size())
                                        ? std::to_string(reviewAskRate[static_cast<std::size_t>(index)])
                                        : std::string("-"));
    }
}

void ReviewDemo::Describe(engine::Fields<ReviewDemo>& f) {
    f("currentRateText", &ReviewDemo::currentRateText);
    f("nextRateText", &ReviewDemo::nextRateText);
    f("reviewAskRate", &ReviewDemo::reviewAskRate);
}

ZEN_COMPONENT(ReviewDemo);
