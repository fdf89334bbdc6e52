#pragma once
// DialogueBox: the generic dialog. SetData fills it from a message record: title, message,
// picture (a sprite, or an image-store identifier), which buttons show with which texts and
// actions, whether the overlay and the back key may close it.
//
//   confirmative   positive + negative ("Yes"/"No"); the close button counts as "no" when
//                  autoRunNegativeButtonActionOnCloseButton, unless "yes" was clicked
//   informative    neutral ("OK"), and the video button when canWatchRewardAds
//   low currency   neutral ("Buy More"), and the video button when canWatchRewardAds
//   update         with a negative action as confirmative, else neutral with the positive text
//                  and action; useOnlyGivenButtonClicks leaves the buttons to their authored clicks
//   announcement   neutral ("Ok") running announcementSeen
//   ad-confirm     the video button only
//   anything else  neutral only
// Each button runs its action once and closes the dialog (with the panel's closing animation
// when the dialog is a TweenedPanel). The close button closes and runs the neutral action (and
// the negative one as above). announcementSeen runs once per shown announcement, also when the
// dialog is closed some other way.

#include <memory>
#include <string>

#include "shell/util/ListenerBindings.h"
#include "shell/dialogs/MessagePanelView.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TweenedPanel;

class DialogueBox : public MessagePanelView {
public:
    static constexpr const char* kYes = "Yes";
    static constexpr const char* kNo = "No";
    static constexpr const char* kOk = "OK";
    static constexpr const char* kBuyMore = "Buy More";
    static constexpr const char* kAnnouncementOk = "Ok";

    engine::Ref<engine::ui::Button> PositiveButton;
    engine::Ref<engine::ui::Button> NegativeButton;
    engine::Ref<engine::ui::Button> NeutralButton;
    engine::Ref<engine::ui::Button> RewardVideoButton;        // optional
    engine::Ref<engine::GameObject> RewardVideoButtonHolder;  // optional; shown with the button
    engine::Ref<engine::ui::Button> ClosePanelBtn;
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::GameObject> titlePanel;
    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::ui::Image> messageImage;
    engine::Ref<engine::ui::Image> overlayImage;
    engine::Ref<engine::ui::Button> overlayButton;
    engine::Ref<engine::GameObject> buttonsPanel;
    std::string DefaultSprite;  // shown when an image-store identifier has no picture
    bool DontUseNeutralButton = false;

    void SetData(std::shared_ptr<const PanelMessageDto> record) override;
    void SetTitle(const std::string& title);
    // fontSize 0 keeps the label's size; showTextHideImage shows the text and hides the picture.
    void SetMessage(const std::string& text, int fontSize = 0, bool showTextHideImage = true);
    void ShowTitlePanel();
    void HideTitlePanel();
    void SetImage(const std::string& picture);
    void LoadItemImage(const std::string& identifier);
    // A black backdrop at opacity/255 (0..255).
    void ShowOverlayPanel(bool show, int opacity = 180);
    engine::ui::Button* GetOverlayPanelButton() const { return overlayButton.Get(); }
    void CloseThePanel();

    void OnPositiveClicked();
    void OnNegativeClicked();
    void OnNeutralClicked();
    void OnRewardVideoClicked();

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<DialogueBox>& f);

private:
    void HideAllButtons();
    void ShowButton(const engine::Ref<engine::ui::Button>& button, const std::string& text,
                    const char* fallback);
    void ShowNeutralButton(const std::string& text, const char* fallback);
    void ShowRewardVideoButton();
    void ShowConfirmButtons(const std::string& positive, const std::string& negative);
    void Bind(const engine::Ref<engine::ui::Button>& button, void (DialogueBox::*handler)());
    void ClosePanelOnly();
    void RunAnnouncementSeen();
    static void Run(const ActionDelegate& action) {
        if (action) action();
    }
    TweenedPanel* Panel() const;
    bool IsClosing() const;

    ActionDelegate positiveAction_, negativeAction_, neutralAction_, announcementSeen_;
    bool autoRunNegative_ = false;
    bool positiveClicked_ = false;
    bool useOnlyGivenClicks_ = false;
    ListenerBindings buttons_;
};
