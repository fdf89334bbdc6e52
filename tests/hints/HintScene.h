/*
 * Builds a level with a working hint screen in an engine world, so that tests can drive hints and
 * read off when each step happened. The constructor sets up the services and the screen; a test
 * then adds hands and hints, passes the first hint to Start and advances time through the base
 * class. Hands and hints are tied together by the hand's name, and hints are told apart by their
 * id. Callbacks write the engine time into maps keyed by that id, so a missing key means the event
 * has not happened.
 */
#pragma once
// A small tutorial for the hint tests: the level services, a car with fake telemetry, the
// current-level service (tutorial or not), a hint screen (controller, text line, mask manager and
// one hand element per hand name over a button image) and helpers that build telemetry hints and
// record, with the time of day, when hands, texts and the level's success happen.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ILevelIdSource.h"
#include "shell/localization/LangChangeRecieve.h"
#include "engine/ui/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "hints/GamePlayHelperExtrasController.h"
#include "hints/GamePlayUIHelperChildObject.h"
#include "hints/HelperMaskManager.h"
#include "hints/HelperNotification.h"
#include "hints/PlayerGameManagerGamePlayHelperStarter.h"
#include "hints/PlayerGameManagerHelper.h"
#include "screens/UiAnimator.h"
#include "tests/rules/LevelTestScene.h"

namespace hints_test {

using rules_test::FakeLevelInfo;
using rules_test::FakeLevelSetter;
using rules_test::Rig;

// The callbacks capture this, so a scene must stay where it was built and must not be copied while
// its world runs.
class HintScene : public rules_test::LevelTestScene {
public:
    // The world belongs to the base class and therefore exists before rig is built from it.
    explicit HintScene(bool tutorial = true) : rig(world) {
        engine::GameObject* progression = world.CreateObject("Progression");
        level = progression->AddComponent<FakeLevelInfo>();
        // Set before any frame runs, because the hint screen gates touches from its first frame
        // on.
        level->tutorial = tutorial;
        progression->AddComponent<FakeLevelSetter>()->id = 7;
        screenObject = world.CreateObject("HintScreen");
        screenObject->AddComponent<engine::ui::Canvas>();
        engine::ui::RectTransform::Of(*screenObject).SetSizeDelta({1280, 720});
        // The line is the object given to the notification, and the text sits on a child of it.
        engine::GameObject* line = Child(*screenObject, "HintLine");
        engine::GameObject* text = Child(*line, "Text");
        text->AddComponent<engine::ui::Text>();
        notification = screenObject->AddComponent<HelperNotification>();
        notification->notificationObject = line;
        notification->notificationText = text->AddComponent<LangChangeRecieve>();
        screen = screenObject->AddComponent<GamePlayHelperExtrasController>();
        screen->notificationHandlerRef = notification;
        mask = screenObject->AddComponent<HelperMaskManager>();
        engine::GameObject* background = Child(*screenObject, "Background");
        mask->maskBackGround = background->AddComponent<engine::ui::Image>();
        // successAt starts at -1, so a success at time 0 can still be told from none.
        outcome->onLevelSuccessEvent.Add([this] { successAt = Now(); });
    }

    static engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* g = parent.world().CreateObject(name);
        g->transform().SetParent(&parent.transform(), false);
        g->AddComponent<engine::ui::RectTransform>();
        return g;
    }

    // A hand element named `name` over a button (an image that takes touches).
    GamePlayUIHelperChildObject* AddHand(const std::string& name) {
        engine::GameObject* element = Child(*screenObject, name);
        auto* hand = element->AddComponent<GamePlayUIHelperChildObject>();
        // The index is the number of names so far: the first hand gets 0, the second 1. Names must
        // be unique: a repeated name replaces its map entry without growing the map, so the next
        // hand would get an index already used.
        hand->index = static_cast<int>(hands.size());
        hand->helperHandName = name;
        engine::GameObject* pointer = Child(*element, "Hand");
        // The state name has to match the animationName that AddHint gives its hints.
        pointer->AddComponent<UiAnimator>()->states = {{"Click", true, {{0.0f}, {0.5f}}}};
        pointer->SetActive(false);
        hand->helperHand = pointer;
        engine::GameObject* cut = Child(*element, "Mask");
        cut->SetActive(false);
        hand->maskObject = cut;
        // The button is a sibling of the hand element, not its child, so hiding the pointer or the
        // mask leaves it alone. Its path, such as HintScreen/BrakeHandButton, is what the cut-out
        // test targets.
        engine::GameObject* button = Child(*screenObject, name + "Button");
        auto* image = button->AddComponent<engine::ui::Image>();
        hand->buttonImage = {image};
        buttons[name] = image;
        hands[name] = hand;
        mask->maskProfileList.push_back({hand->index, pointer, cut, hand});
        return hand;
    }

    // A telemetry hint on its own object, with its condition of type C.
    template <typename C>
    std::pair<PlayerGameManagerHelper*, C*> AddHint(int id, const std::string& hand, const std::string& text) {
        engine::GameObject* object = world.CreateObject("Hint" + std::to_string(id));
        // Added first so the hint can be pointed at it below.
        C* condition = object->AddComponent<C>();
        auto* hint = object->AddComponent<PlayerGameManagerHelper>();
        hint->id = id;
        hint->childName = hand;
        hint->animationName = "Click";
        hint->notificationField = text;
        hint->gamePlayHelperConditions = condition;
        // Ids must differ within a scene, since hints with the same id would overwrite each
        // other's times.
        hint->onShown.Add([this, id](GamePlayHelperBase&) { shownAt[id] = Now(); });
        hint->onFulfilled.Add([this, id](GamePlayHelperBase&) { doneAt[id] = Now(); });
        hint->stopHelpEvent.AddListener([this, id] { removedAt[id] = Now(); });
        return {hint, condition};
    }

    PlayerGameManagerGamePlayHelperStarter* Start(PlayerGameManagerHelper* first, float delay = 0.5f) {
        // This only sets the starter up; the caller has to advance time, and hints after the first
        // are not linked here.
        auto* starter = world.CreateObject("Starter")->AddComponent<PlayerGameManagerGamePlayHelperStarter>();
        starter->firstHelper = first;
        starter->delayToCall = delay;
        return starter;
    }

    // at() throws for an unknown hand name, where operator[] would not compile on a const map.
    // Only the pointer's own active flag is read, not that of its parents.
    bool HandShown(const std::string& name) const { return hands.at(name)->helperHand->activeSelf(); }
    bool Touchable(const std::string& name) const { return buttons.at(name)->raycastTarget; }
    static double Now() { return engine::Time::time(); }

    Rig rig;
    FakeLevelInfo* level = nullptr;
    engine::GameObject* screenObject = nullptr;
    HelperNotification* notification = nullptr;
    GamePlayHelperExtrasController* screen = nullptr;
    HelperMaskManager* mask = nullptr;
    std::map<std::string, GamePlayUIHelperChildObject*> hands;
    std::map<std::string, engine::ui::Image*> buttons;
    // Look ids up with count or at: operator[] on a missing id would insert 0 and make the event
    // look as if it had happened at the start.
    std::map<int, double> shownAt, doneAt, removedAt;
    double successAt = -1;
};

}  // namespace hints_test
