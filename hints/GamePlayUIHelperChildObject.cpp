/*
 * Shows a pointing hand over an on-screen control and keeps it there while the hint plays. The
 * control's paths are resolved once into targets, by Start or by the first PlayHelper, whichever
 * comes first. PlayHelper switches the parts on and sets playing_, which lets LateUpdate move the
 * hand to the shown target; StopHelper undoes this. Both raise an event carrying index, so
 * listeners can tell the elements apart.
 */
#include "hints/GamePlayUIHelperChildObject.h"

#include "core/ICurrentLevelInfo.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/UiAnimator.h"

void GamePlayUIHelperChildObject::Awake() {
    // Looked up once: a hand assigned to helperHand after this keeps the animator found here.
    if (engine::GameObject* hand = helperHand.Get()) animator_ = hand->GetComponent<UiAnimator>();
}

void GamePlayUIHelperChildObject::Start() {
    ResolveTargets();
    if (InTutorialLevel()) ButtonRaycast(false);
}

bool GamePlayUIHelperChildObject::InTutorialLevel() const {
    const ICurrentLevelInfo* level = level_.Get(gameObject().world());
    // Without level info this counts as no tutorial, so the touch surfaces are left alone.
    return level && level->IsTutorialLevel();
}

void GamePlayUIHelperChildObject::ResolveTargets() {
    if (resolved_) return;
    // Set before the search, so a path that is not found is reported once and not tried again.
    resolved_ = true;
    // Read before the loop, which fills buttonImage itself: tested inside, the list would look
    // authored after the first target and the second target's images would be left out.
    const bool authoredImages = !buttonImage.empty();
    for (const std::string& path : targetPaths) {
        // "Hud/Pedals/Gas" gives the root "Hud" and the path "Pedals/Gas" below it. Without a
        // slash, find returns npos, substr takes the whole name and the root itself is the target.
        const std::size_t slash = path.find('/');
        engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
        engine::Transform* found = root ? &root->transform() : nullptr;
        if (found && slash != std::string::npos) found = found->Find(path.substr(slash + 1));
        if (!found) {
            engine::Log::Warning("GamePlayUIHelperChildObject '{}': no control at '{}', so the hand '{}' cannot point "
                                 "there; check the path (an active root object, then the names below it)",
                                 name(), path, helperHandName);
            continue;
        }
        targets_.push_back(&found->gameObject());
        // Every image of the control that takes touches (a lever's knob and slots, a button's face).
        if (!authoredImages)
            for (auto* image : found->gameObject().GetComponentsInChildren<engine::ui::Image>(true))
                if (image->raycastTarget) buttonImage.push_back(image);
    }
    if (buttonImage.empty())
        if (auto* own = GetComponent<engine::ui::Image>()) buttonImage.push_back(own);
}

engine::GameObject* GamePlayUIHelperChildObject::ShownTarget() const {
    // When several targets are shown at once, the order of targetPaths decides.
    for (const auto& target : targets_)
        if (target && target->activeInHierarchy()) return target.Get();
    return nullptr;
}

void GamePlayUIHelperChildObject::FollowTarget() {
    engine::GameObject* target = ShownTarget();
    engine::GameObject* hand = helperHand.Get();
    // A control the player has hidden (the on-screen controls off) leaves nothing to point at:
    // hand and mask wait until it shows again; the text line names the key meanwhile.
    if (!targets_.empty()) {
        // Runs every frame while playing, so SetActive is called just on a change. An element
        // without targets skips this block and its hand stays where it was placed.
        if (hand && hand->activeSelf() != (target != nullptr)) hand->SetActive(target != nullptr);
        if (engine::GameObject* mask = maskObject.Get(); mask && mask->activeSelf() != (target != nullptr))
            mask->SetActive(target != nullptr);
    }
    if (!target || !hand) return;
    auto* rect = target->GetComponent<engine::ui::RectTransform>();
    if (!rect) return;
    const engine::ui::Rect bounds = rect->ScreenBounds();
    const glm::vec2 centre = bounds.center();
    const glm::vec3 at = hand->transform().position();
    // Just x and y follow the control; the hand keeps its own z, and its transform is not written
    // while the centre stays the same.
    if (at.x != centre.x || at.y != centre.y) hand->transform().SetPosition({centre.x, centre.y, at.z});
}

void GamePlayUIHelperChildObject::LateUpdate() {
    if (playing_) FollowTarget();
}

void GamePlayUIHelperChildObject::PlayHelper(const std::string& animationName) {
    ResolveTargets();
    if (engine::GameObject* mask = maskObject.Get()) mask->SetActive(true);
    if (engine::GameObject* hand = helperHand.Get()) hand->SetActive(true);
    if (InTutorialLevel()) ButtonRaycast(true);
    if (engine::GameObject* steer = steeringHelper.Get()) steer->SetActive(true);
    playing_ = true;
    // The layout is brought up to date before FollowTarget below reads the control's screen
    // bounds, so the hand does not start at an outdated place.
    if (auto* canvas = GetComponentInParent<engine::ui::Canvas>(true)) canvas->rootCanvas()->UpdateLayout();
    OnPlayHelpEvent.Raise(index);
    engine::GameObject* hand = helperHand.Get();
    // activeInHierarchy also needs the parents active: under a hidden parent the hand is switched
    // on but no animation starts.
    if (hand && hand->activeInHierarchy() && !animationName.empty())
        if (UiAnimator* animator = animator_.Get()) animator->Play(animationName);
    // Comes last because it may hide the hand and mask again, when there are targets but none is
    // shown.
    FollowTarget();
}

void GamePlayUIHelperChildObject::StopHelper() {
    if (engine::GameObject* hand = helperHand.Get()) hand->SetActive(false);
    if (engine::GameObject* mask = maskObject.Get()) mask->SetActive(false);
    if (InTutorialLevel()) ButtonRaycast(false);
    if (engine::GameObject* steer = steeringHelper.Get()) steer->SetActive(false);
    // Cleared so that LateUpdate stops following; otherwise FollowTarget would switch the hand on
    // again in the next frame with a shown target.
    playing_ = false;
    OnStopHelpEvent.Raise(index);
}

void GamePlayUIHelperChildObject::ButtonRaycast(bool on) {
    for (const auto& image : buttonImage) {
        engine::ui::Image* i = image.Get();
        if (!i) return;
        i->raycastTarget = on;
    }
}

void GamePlayUIHelperChildObject::Describe(engine::Fields<GamePlayUIHelperChildObject>& f) {
    f("index", &GamePlayUIHelperChildObject::index);
    f("helperHandName", &GamePlayUIHelperChildObject::helperHandName);
    f("helperHand", &GamePlayUIHelperChildObject::helperHand);
    f("maskObject", &GamePlayUIHelperChildObject::maskObject);
    f("buttonImage", &GamePlayUIHelperChildObject::buttonImage);
    f("steeringHelper", &GamePlayUIHelperChildObject::steeringHelper);
    f("targetPaths", &GamePlayUIHelperChildObject::targetPaths);
}

ZEN_COMPONENT(GamePlayUIHelperChildObject);
