#pragma once
// ShareScript: shares a screenshot of the game with a fixed message. Both buttons (BtnShare,
// shareAchievement) start the same routine: at the end of the frame the whole screen is captured
// (UI included), saved as a PNG in the user's pictures folder, and the message is put on the
// clipboard; then a dialog (or, without the game's dialogs, statusText) tells the player where the
// picture went, or why it could not be saved. Headless runs, where no frame is drawn, give up
// after captureTimeout seconds with that message.
#include <string>

#include "shell/util/ListenerBindings.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ShareScript : public engine::Component {
public:
    static constexpr const char* kSubject = "Zentaro";
    static constexpr const char* kText = "Hey! You should try this Zentaro game by Kelmo. It's awesome";

    engine::Ref<engine::ui::Button> BtnShare;
    engine::Ref<engine::ui::Button> shareAchievement;
    engine::Ref<engine::ui::Text> statusText;
    float captureTimeout = 0.5f;  ///< s of real time

    void Share();
    bool sharing() const { return sharing_; }
    // What the player was told last (the dialog's message).
    const std::string& lastMessage() const { return lastMessage_; }

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<ShareScript>& f);

private:
    engine::Routine EShare();
    void Tell(const std::string& title, const std::string& message);

    bool sharing_ = false;
    bool captured_ = false;
    engine::Image picture_;
    std::string lastMessage_;
    ListenerBindings bindings_;
};
