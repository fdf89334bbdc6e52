#pragma once
// GamePlayHelperExtrasController: the hint screen of a tutorial, one per screen. Half a second
// after its first frame it files every active hand element of the scene under its hand name; the
// hints then show and remove hands and the text line through it. A hint that shows earlier has
// the hands filed at that moment, so it still finds its hand.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "hints/GamePlayUIHelperChildObject.h"
#include "hints/HelperNotification.h"

class GamePlayHelperExtrasController : public engine::Component {
public:
    std::vector<engine::Ref<GamePlayUIHelperChildObject>> gamePlayUIHelperChild;
    engine::Ref<HelperNotification> notificationHandlerRef;

    void Start() override;
    // Shows the hand `childName` with its animation (when that hand is filed) and the text line
    // with `message` (when not empty).
    void PlayHelperHand(const std::string& childName, const std::string& animationName, const std::string& message);
    // Hides the text line and the hand `childName`.
    void StopHelperHand(const std::string& childName);
    GamePlayUIHelperChildObject* Hand(const std::string& childName) const;
    bool ready() const { return ready_; }

    static void Describe(engine::Fields<GamePlayHelperExtrasController>& f);

private:
    engine::Routine ECollect();
    // Files the active hand elements (once).
    void Collect();

    std::map<std::string, engine::Ref<GamePlayUIHelperChildObject>> hands_;
    bool ready_ = false;
};
