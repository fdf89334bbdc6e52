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
// The camera takes the view's new state rather than flipping its own, so a view and its camera
// can never end up out of step (a car with its cameras off replacing another, say).
// CameraToggleControl is looked up at each use, preferring the one on the player's car (tag
// "Player").

#include <map>
#include <vector>

#include "controls/CameraToggleControl.h"
#include "controls/MirrorInputGetter.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class MirrorInputHandler : public engine::Component {
public:
    std::vector<engine::Ref<MirrorInputGetter>> mirrorInputGetter;
    int selectedID = -1;  // the last view tapped

    void OnStateChange(int id);
    void EnableAllMirror(bool val);
    // The view filed under an id (after the first frame), or nullptr.
    MirrorInputGetter* ViewOf(int id) const;

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<MirrorInputHandler>& f);

private:
    CameraToggleControl* FindCameras() const;

    std::map<int, engine::Ref<MirrorInputGetter>> MirrorInputGetterDictionary;
    struct Subscription {
        engine::Ref<MirrorInputGetter> view;
        engine::EventToken token;
    };
    std::vector<Subscription> subscriptions_;
};
