#pragma once
// GamePlayUIHelperChildObject: one hand element of the hint screen, over one on-screen control:
// the pointing hand (with its animation player), the cut-out mask around the control and the
// control's touch surfaces.
//
// The control is named by targetPaths, one per place it can be (the right- and left-handed
// layouts, the automatic and manual lever): "RootObject/child/child", the first name an active
// root object of the scene, the rest a path below it. They are resolved once, on the first frame;
// the images on each that take touches become its touch surfaces when buttonImage is not
// authored (and, failing that, the image on the element's own object). While the hand shows it stands over whichever target
// is shown at the moment, so it follows a change of layout or gearbox.
//
// In a tutorial level every touch surface is inert except while the hand plays: PlayHelper makes
// them receive touches, StopHelper inert again. Elsewhere they are left alone.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"

class UiAnimator;
class ICurrentLevelInfo;
namespace engine::ui {
class Image;
}

class GamePlayUIHelperChildObject : public engine::Component {
public:
    int index = 0;
    std::string helperHandName;
    engine::Ref<engine::GameObject> helperHand;
    engine::Ref<engine::GameObject> maskObject;
    std::vector<engine::Ref<engine::ui::Image>> buttonImage;
    engine::Ref<engine::GameObject> steeringHelper;
    // Where the control is (see above).
    std::vector<std::string> targetPaths;
    // Raised with `index` when the hand appears / goes.
    engine::Event<int> OnPlayHelpEvent;
    engine::Event<int> OnStopHelpEvent;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void PlayHelper(const std::string& animationName);
    void StopHelper();
    // Whether each touch surface receives touches (stops at the first missing one).
    void ButtonRaycast(bool on);

    bool playing() const { return playing_; }
    // The target shown at the moment (null when none is).
    engine::GameObject* ShownTarget() const;
    const std::vector<engine::Ref<engine::GameObject>>& targets() const { return targets_; }

    static void Describe(engine::Fields<GamePlayUIHelperChildObject>& f);

private:
    bool InTutorialLevel() const;
    void ResolveTargets();
    void FollowTarget();

    engine::Ref<UiAnimator> animator_;
    // The level's info, learnt in Start: showing or hiding the hand searches nothing.
    mutable engine::Lookup<ICurrentLevelInfo> level_{true};
    std::vector<engine::Ref<engine::GameObject>> targets_;
    bool resolved_ = false;
    bool playing_ = false;
};
