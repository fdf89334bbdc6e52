#pragma once
// MirrorInputHandler: the mirror views of the driving screen.
//
//   first frame        listens to every view's tap and files it under its id (ids are unique;
//                      a second view with an id already filed is a configuration error)
//   OnStateChange(id)  the view's object switches on or off, the camera of that index (see
//                      CameraToggleControl) follows it, "Clicked:{id}" is logged and
//                      selectedID = id
//   EnableAllMirror(v) every view and every mirror camera on (v) or off; the layout calls it on
//                      every gear change with v = reverse gear
//
// Mirrors follow the player's car too (`player`): every gear change of the car, by the lever, a
// key or a gamepad, shows the mirrors in reverse and hides them in any other gear, as the lever
// does. (The active layout does the same while it is enabled; this keeps it so while the
// on-screen controls, and with them both layouts, are hidden.) A mirror whose view is off shows as dark glass, a target to tap it on, only while
// off mirrors are shown (SetShowOffMirrors: the on-screen controls are up); otherwise it goes,
// so a desktop driver without the controls sees mirrors only when they show the road.
//
// The camera takes the view's new state rather than flipping its own, so a view and its camera
// can never end up out of step (a car with its cameras off replacing another, say).
// CameraToggleControl is learnt in Start and looked up again only after one came, went or
// changed (so a tap or a gear change searches nothing), preferring the one on the player's car
// (tag "Player").

#include <map>
#include <vector>

#include "controls/CameraToggleControl.h"
#include "controls/MirrorInputGetter.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/ReflectionFwd.h"
#include "vehicle/CarController.h"
#include "vehicle/CarControllerInput.h"

class MirrorInputHandler : public engine::Component {
public:
    std::vector<engine::Ref<MirrorInputGetter>> mirrorInputGetter;
    int selectedID = -1;  // the last view tapped
    engine::Ref<CarControllerInput> player;  // optional: its car's gear changes switch the mirrors

    void OnStateChange(int id);
    void EnableAllMirror(bool val);
    void SetShowOffMirrors(bool show);
    // The view filed under an id (after the first frame), or nullptr.
    MirrorInputGetter* ViewOf(int id) const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<MirrorInputHandler>& f);

private:
    CameraToggleControl* FindCameras();
    void ApplyFrames();
    void FollowCar(CarController* car);

    bool showOffMirrors_ = true;
    engine::Ref<CarController> car_;  // the car whose gear changes are followed
    engine::Subscription gearLink_;

    std::map<int, engine::Ref<MirrorInputGetter>> MirrorInputGetterDictionary;
    engine::SubscriptionSet subscriptions_;
    engine::LookupAll<CameraToggleControl> cameras_{true};
};
