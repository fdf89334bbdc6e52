#pragma once
// TutorialAutopilot: passes a tutorial level headless by doing what each hint asks. It follows
// every hint of the scene (found once, on its first frame, shown or not yet); when one shows,
// the hint's demo steps are played from that moment (each `t` seconds after the hand appeared)
// through the `apply` callback, which presses the driver action as an input script would. A demo
// plays to its end (a pedal pressed to reach a speed is released by a later step) unless the
// next hint shows first; the values it leaves are held into the next hint (a held brake stays
// held, as a driver's foot would). A hint with no steps (waiting for green) is waited out.

#include <functional>
#include <string>
#include <vector>

#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "hints/HintDemoStep.h"

class GamePlayHelperBase;

class TutorialAutopilot : public engine::Component {
public:
    using Apply = std::function<void(const std::string& action, float value)>;

    void SetApply(Apply apply) { apply_ = std::move(apply); }
    // Hints followed, and the id of the hint whose demo plays (-1: none yet).
    std::size_t followed() const { return hints_; }
    int playing() const { return playing_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override { bindings_.Release(); }

private:
    void Follow(GamePlayHelperBase& hint);

    std::size_t hints_ = 0;
    ListenerBindings bindings_;
    Apply apply_;
    const std::vector<HintDemoStep>* steps_ = nullptr;  // of the hint at playing_
    engine::Ref<GamePlayHelperBase> current_;
    std::size_t next_ = 0;
    double elapsed_ = 0.0;
    int playing_ = -1;
};
