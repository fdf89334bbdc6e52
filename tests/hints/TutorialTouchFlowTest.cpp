// A new player taken through the tutorial by touch, through the real game: the level screen's
// hand points at the tutorial's card; in the level every hint shows its hand over the control to
// use, the controls under the other hands do not react to touches, and pressing the hinted
// control (a tap, or a hold for the pedals and the steering) fulfils the hint. The last hint
// completes the level: the tutorial-complete panel shows and the next level opens.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "controls/GearPointHolder.h"
#include "controls/OnScreenControlsSave.h"
#include "core/GlobalTrafficRuleEventHandler.h"
#include "engine/ui/EventSystem.h"
#include "hints/GamePlayHelperBase.h"
#include "hints/GamePlayHelperExtrasController.h"
#include "hints/LevelTutorialHand.h"
#include "progression/GameoverUIHandler.h"
#include "progression/LicenseLevelDataScriptable.h"
#include "selection/LevelSelectionUI.h"
#include "selection/StateSelectionUI.h"
#include "tests/flows/FlowFixture.h"

namespace {

class TutorialTouchFlow : public flows::FlowFixture {
protected:
    // The hint that shows at the moment (null between hints).
    GamePlayHelperBase* ShownHint() const {
        for (auto* h : world->FindObjectsOfType<GamePlayHelperBase>())
            if (h->phase() == GamePlayHelperBase::Phase::Showing) return h;
        return nullptr;
    }
    static glm::vec2 Centre(const engine::GameObject& g) {
        return engine::ui::RectTransform::Of(const_cast<engine::GameObject&>(g)).ScreenBounds().center();
    }
    // Presses the control `target` for `hint` as a finger would.
    void Press(const GamePlayHelperBase& hint, engine::GameObject& target) {
        engine::ui::EventSystem* events = engine::ui::EventSystem::current();
        ASSERT_NE(events, nullptr);
        if (hint.childName == "GearHand") {
            for (auto* slot : target.GetComponentsInChildren<GearPointHolder>())
                if (slot->gearIndex == 1) Tap(slot);
            return;
        }
        const bool hold = hint.childName == "AccelHand" || hint.childName == "BrakeHand" || hint.childName == "SteerHand";
        if (!hold) {
            events->Tap(Centre(target));
            return;
        }
        events->InjectPointerDown(1, Centre(target));
        const GamePlayHelperBase* h = &hint;
        StepUntil([h] { return h->phase() != GamePlayHelperBase::Phase::Showing; }, 15.0f);
        events->InjectPointerUp(1, Centre(target));
    }
};

TEST_F(TutorialTouchFlow, ANewPlayerPassesTheTutorialByTouchingWhatTheHandsShow) {
    // A touch player has the on-screen controls shown (a desktop may hide them).
    OnScreenControlsSave::ResetShared();
    OnScreenControlsSave::Shared().SetShowOnScreenControls(true);
    StartGame();
    ASSERT_TRUE(WaitForScene("Main_Menu_template", 3.0f));
    Step();
    Tap(ButtonNamed("PlayButton"));
    Step(20);
    auto* delhi = world->FindObjectOfType<Script::LicenseLevel::StateSelectionUI>();
    ASSERT_NE(delhi, nullptr);
    auto* levelHand = world->FindObjectOfType<LevelTutorialHand>(true);
    ASSERT_NE(levelHand, nullptr);
    for (int tries = 0; tries < 2 && !(levelHand->hand && levelHand->hand->activeInHierarchy()); ++tries) {
        Tap(delhi->levelSelectionButton.Get());  // the state screen's own first-run tutorial takes a tap first
        Step(20);
    }
    ASSERT_TRUE(levelHand->hand->activeInHierarchy()) << "the level screen points at the tutorial";
    ASSERT_NE(levelHand->target(), nullptr);
    EXPECT_EQ(levelHand->target()->level()->levelName, "Open Ground");
    Tap(levelHand->target()->levelSelectionButton.Get());
    ASSERT_TRUE(WaitForScene("gameScene", 2.0f));
    Step();

    auto* screen = world->FindObjectOfType<GamePlayHelperExtrasController>();
    ASSERT_NE(screen, nullptr);
    auto* outcome = GlobalTrafficRuleEventHandler::Instance();
    ASSERT_NE(outcome, nullptr);
    bool passed = false;
    outcome->onLevelSuccessEvent.Add([&] { passed = true; });

    int fulfilled = 0;
    for (int guard = 0; guard < 20 && !passed; ++guard) {
        GamePlayHelperBase* hint = nullptr;
        ASSERT_TRUE(StepUntil([&] { return passed || (hint = ShownHint()) != nullptr; }, 20.0f)) << "no hint came";
        if (passed) break;
        SCOPED_TRACE(hint->name() + " (" + hint->childName + ")");
        EXPECT_FALSE(hint->notificationField.empty());
        GamePlayUIHelperChildObject* element = screen->Hand(hint->childName);
        if (!element) {
            // No control to touch (waiting for green): the hint is done by the light.
            ASSERT_TRUE(StepUntil([&] { return hint->phase() != GamePlayHelperBase::Phase::Showing; }, 30.0f));
            ++fulfilled;
            continue;
        }
        engine::GameObject* target = element->ShownTarget();
        ASSERT_NE(target, nullptr) << "the on-screen control of the hand is shown";
        ASSERT_TRUE(element->helperHand->activeInHierarchy());
        // The hand stands over the control.
        const glm::vec2 finger(element->helperHand->transform().position());
        EXPECT_LT(glm::distance(finger, Centre(*target)), 1.0f);
        // Every other hand's control is inert while this one plays.
        for (const auto& other : screen->gamePlayUIHelperChild) {
            if (!other || other.Get() == element || other->helperHandName == "GearHelpHand") continue;
            for (const auto& image : other->buttonImage) {
                const bool shared = std::find(element->buttonImage.begin(), element->buttonImage.end(), image) !=
                                    element->buttonImage.end();
                if (image && !shared) {
                    EXPECT_FALSE(image->raycastTarget) << other->helperHandName;
                }
            }
        }
        Press(*hint, *target);
        ASSERT_TRUE(StepUntil([&] { return hint->phase() != GamePlayHelperBase::Phase::Showing; }, 15.0f))
            << "the touch fulfilled the hint";
        ++fulfilled;
    }
    ASSERT_TRUE(StepUntil([&] { return passed; }, 10.0f));
    EXPECT_EQ(fulfilled, 9);
    auto* result = world->FindObjectOfType<Script::LicenseLevel::GameoverUIHandler>(true);
    ASSERT_NE(result, nullptr);
    Step(5);
    EXPECT_TRUE(result->tutorialCompletePanel->activeInHierarchy()) << "the tutorial-complete panel";
    EXPECT_FALSE(result->gameSuccessPanel->activeInHierarchy());
    auto* manager = Script::LicenseLevel::LevelUnlockManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->GetAllLevelInfos()[1]->GetSave().levelUnlocked) << "Practice Ground opens";
}

}  // namespace
