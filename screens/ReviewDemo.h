#pragma once
// ReviewDemo: a test screen for the review prompt: "Current Rate : " with the stored win count and
// "Next Rate : " with the threshold of its own list at the stored position, refreshed whenever the
// review asker changes either.
#include <vector>

#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

class ReviewDemo : public engine::Component {
public:
    engine::Ref<engine::ui::Text> currentRateText;
    engine::Ref<engine::ui::Text> nextRateText;
    std::vector<int> reviewAskRate;

    void Refresh();

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ReviewDemo>& f);

private:
    ListenerBindings bindings_;
};
