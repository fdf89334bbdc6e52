/*
 * Fills a dialog from one message record and turns button clicks into that record's actions. Start
 * binds the buttons once, while SetData may run again for a new message: the handlers read the
 * stored actions at click time and capture none of them. A bound click first passes the guard in
 * Bind, then its handler runs the matching action and closes the panel. OnDisable is the last stop
 * for an announcement that no button has ended.
 */
#include "shell/dialogs/DialogueBox.h"

#include "shell/dialogs/AdConfirmativePanelMessage.h"
#include "shell/dialogs/AnnouncementPanelMessage.h"
#include "shell/dialogs/ConfirmativePanelMessage.h"
#include "shell/dialogs/IRewardedAdSource.h"
#include "shell/dialogs/InformativePanelMessage.h"
#include "shell/localization/LabelText.h"
#include "shell/dialogs/LowCurrencyInformPanelMessage.h"
#include "shell/panels/TweenedPanel.h"
#include "shell/dialogs/UpdatePanelMessage.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "shell/images/Images.h"

namespace {
void SetShown(engine::GameObject* g, bool shown) {
    if (g) g->SetActive(shown);
}
void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
}
// Returns one of its arguments by reference. ShowButton passes a C string as the fallback, which
// becomes a temporary that lives only to the end of that full expression, so the result must be
// used there and not kept.
const std::string& Or(const std::string& given, const std::string& fallback) {
    return given.empty() ? fallback : given;
}
}  // namespace

TweenedPanel* DialogueBox::Panel() const {
    return GetComponent<TweenedPanel>();
}

bool DialogueBox::IsClosing() const {
    const TweenedPanel* panel = Panel();
    // Without a TweenedPanel there is no closing state to ask for, so an inactive object counts as
    // closed.
    return panel ? panel->isClosing : !gameObject().activeInHierarchy();
}

void DialogueBox::Start() {
    Bind(PositiveButton, &DialogueBox::OnPositiveClicked);
    Bind(NegativeButton, &DialogueBox::OnNegativeClicked);
    Bind(NeutralButton, &DialogueBox::OnNeutralClicked);
    Bind(RewardVideoButton, &DialogueBox::OnRewardVideoClicked);
    Bind(ClosePanelBtn, &DialogueBox::CloseThePanel);
    Bind(overlayButton, &DialogueBox::CloseThePanel);
}

void DialogueBox::Bind(const engine::Ref<engine::ui::Button>& button, void (DialogueBox::*handler)()) {
    if (engine::ui::Button* b = button.Get())
        buttons_.Add(*b, b->onClick, [this, handler] {
            // Update dialogs may leave the buttons to their authored clicks alone; a second tap
            // while the dialog animates out must not run an action again.
            if (useOnlyGivenClicks_ || IsClosing()) return;
            (this->*handler)();
        });
}

void DialogueBox::OnDisable() {
    // Catches closings that did not go through the neutral button. After that button the delegate
    // is already empty, so nothing runs twice.
    RunAnnouncementSeen();
}

void DialogueBox::OnDestroy() {
    buttons_.Release();
}

void DialogueBox::SetData(std::shared_ptr<const PanelMessageDto> record) {
    positiveClicked_ = false;
    MessagePanelView::SetData(record);
    autoRunNegative_ = false;
    useOnlyGivenClicks_ = false;
    // Cleared before the null check, so a dialog reused with a null record cannot run the actions
    // of its previous message.
    positiveAction_ = negativeAction_ = neutralAction_ = announcementSeen_ = nullptr;
    if (!record) {
        engine::Log::Warning("DialogueBox '{}': no message to show", name());
        return;
    }
    // Must come before the picture is set: with its default arguments SetMessage hides
    // messageImage and would hide the new picture again.
    SetMessage(record->message);
    SetTitle(record->title);
    HideAllButtons();
    SetShown(messageImage.Get(), false);
    // A directly given sprite wins; image_url is looked up only when image is empty.
    if (!record->image.empty())
        SetImage(record->image);
    else if (!record->image_url.empty())
        LoadItemImage(record->image_url);
    if (engine::ui::Button* overlay = overlayButton.Get())
        overlay->SetInteractable(record->canCloseWithOverlayPanel);
    if (TweenedPanel* panel = Panel()) panel->SetCanCloseWithEscapeButton(record->canCloseWithEscapeButton);

    // The record's dynamic type picks the buttons. A record that matches none of the casts, such
    // as a plain PanelMessageDto, gets a single "OK" with no action behind it.
    if (auto* confirm = dynamic_cast<const ConfirmativePanelMessage*>(record.get())) {
        ShowConfirmButtons(confirm->positiveButtonText, confirm->negativeButtonText);
        positiveAction_ = confirm->positiveAction;
        negativeAction_ = confirm->negativeAction;
        autoRunNegative_ = confirm->autoRunNegativeButtonActionOnCloseButton;
    } else if (auto* inform = dynamic_cast<const InformativePanelMessage*>(record.get())) {
        ShowNeutralButton(inform->neutralButtonText, kOk);
        neutralAction_ = inform->neutralAction;
        if (inform->canWatchRewardAds) ShowRewardVideoButton();
    } else if (auto* low = dynamic_cast<const LowCurrencyInformPanelMessage*>(record.get())) {
        ShowNeutralButton(low->neutralButtonText, kBuyMore);
        neutralAction_ = low->neutralAction;
        if (low->canWatchRewardAds) ShowRewardVideoButton();
    } else if (auto* update = dynamic_cast<const UpdatePanelMessage*>(record.get())) {
        // The actions below are stored even when this is set, but the guard in Bind then stops
        // every bound button, close and overlay included, before it reaches them.
        useOnlyGivenClicks_ = update->useOnlyGivenButtonClicks;
        // For example, positive text "Get" with no negative action gives one neutral button
        // labelled "Get" that runs positiveAction. autoRunNegative_ stays false for updates, so
        // the close button never runs their negative action.
        if (update->negativeAction) {
            ShowConfirmButtons(update->positiveButtonText, update->negativeButtonText);
            positiveAction_ = update->positiveAction;
            negativeAction_ = update->negativeAction;
        } else {
            ShowNeutralButton(update->positiveButtonText, kOk);
            neutralAction_ = update->positiveAction;
        }
    } else if (auto* announcement = dynamic_cast<const AnnouncementPanelMessage*>(record.get())) {
        ShowNeutralButton({}, kAnnouncementOk);
        announcementSeen_ = announcement->announcementSeen;
    } else if (dynamic_cast<const AdConfirmativePanelMessage*>(record.get())) {
        ShowRewardVideoButton();
    } else {
        ShowNeutralButton({}, kOk);
    }
}

// Lets each branch of SetData show just the buttons it needs, with none left over from an earlier
// message.
void DialogueBox::HideAllButtons() {
    SetShown(PositiveButton.Get(), false);
    SetShown(NegativeButton.Get(), false);
    SetShown(NeutralButton.Get(), false);
    SetShown(RewardVideoButton.Get(), false);
    SetShown(RewardVideoButtonHolder.Get(), false);
}

void DialogueBox::ShowButton(const engine::Ref<engine::ui::Button>& button, const std::string& text,
                             const char* fallback) {
    engine::ui::Button* b = button.Get();
    // A dialog template may lack this button; buttonsPanel is then not switched on for it either.
    if (!b) return;
    SetShown(buttonsPanel.Get(), true);
    SetShown(b, true);
    LabelText::Show(b->GetComponentInChildren<engine::ui::Text>(true), Or(text, fallback));
}

void DialogueBox::ShowConfirmButtons(const std::string& positive, const std::string& negative) {
    ShowButton(PositiveButton, positive, kYes);
    ShowButton(NegativeButton, negative, kNo);
}

void DialogueBox::ShowNeutralButton(const std::string& text, const char* fallback) {
    // Only the button is suppressed: SetData still stores the neutral action, and CloseThePanel
    // can run it.
    if (DontUseNeutralButton) return;
    ShowButton(NeutralButton, text, fallback);
}

void DialogueBox::ShowRewardVideoButton() {
    SetShown(RewardVideoButtonHolder.Get(), true);
    SetShown(RewardVideoButton.Get(), true);
}

void DialogueBox::SetTitle(const std::string& title) {
    if (engine::ui::Text* t = titleText.Get()) t->SetText(title);
    if (title.empty())
        HideTitlePanel();
    else
        ShowTitlePanel();
}

void DialogueBox::SetMessage(const std::string& text, int fontSize, bool showTextHideImage) {
    engine::ui::Text* label = messageText.Get();
    if (label) {
        label->SetText(text);
        if (fontSize > 0) label->fontSize = fontSize;
    }
    // Runs even without a label, since SetShown accepts null; the picture is then still hidden.
    if (showTextHideImage) {
        SetShown(label, true);
        SetShown(messageImage.Get(), false);
    }
}

void DialogueBox::ShowTitlePanel() {
    SetShown(titlePanel.Get(), true);
}
void DialogueBox::HideTitlePanel() {
    SetShown(titlePanel.Get(), false);
}

void DialogueBox::SetImage(const std::string& picture) {
    engine::ui::Image* image = messageImage.Get();
    if (!image) return;
    image->sprite = picture;
    SetShown(image, true);
}

void DialogueBox::LoadItemImage(const std::string& identifier) {
    if (std::optional<std::string> picture = Images::GetImage(identifier)) {
        SetImage(*picture);
        return;
    }
    engine::Log::Warning("DialogueBox '{}': the image store has no picture '{}'", name(), identifier);
    // With no default sprite either, messageImage stays as it was, which during SetData means
    // hidden.
    if (!DefaultSprite.empty()) SetImage(DefaultSprite);
}

void DialogueBox::ShowOverlayPanel(bool show, int opacity) {
    engine::ui::Image* overlay = overlayImage.Get();
    if (!overlay) return;
    // The default 180 gives an alpha of about 0.71; 300 is clamped to 255 and gives 1, and -5
    // gives 0.
    const int clamped = opacity < 0 ? 0 : (opacity > 255 ? 255 : opacity);
    overlay->color = {0.0f, 0.0f, 0.0f, static_cast<float>(clamped) / 255.0f};
    SetShown(overlay, show);
}

// Runs none of the button actions itself, so the handlers decide which action goes with the close.
void DialogueBox::ClosePanelOnly() {
    if (TweenedPanel* panel = Panel())
        panel->ClosedWithButtonClick();
    else
        gameObject().SetActive(false);
}

// Closes first, then runs what closing means for the message. A question has no neutral action, so
// only its "no" can run; an informative message leaves autoRunNegative_ false, so only its neutral
// action runs.
void DialogueBox::CloseThePanel() {
    ClosePanelOnly();
    Run(neutralAction_);
    if (autoRunNegative_ && !positiveClicked_) Run(negativeAction_);
}

void DialogueBox::RunAnnouncementSeen() {
    // Once per shown announcement: its button and the dialog closing both end it.
    ActionDelegate seen = std::move(announcementSeen_);
    // A moved-from delegate is not guaranteed to be empty. Clearing it before the call also means
    // that an action which disables the dialog finds nothing to run again in OnDisable.
    announcementSeen_ = nullptr;
    Run(seen);
}

void DialogueBox::OnPositiveClicked() {
    // Set before the action runs, so an action that calls CloseThePanel itself does not also
    // trigger the "no" answer.
    positiveClicked_ = true;
    Run(positiveAction_);
    ClosePanelOnly();
}

void DialogueBox::OnNegativeClicked() {
    // "No" has been answered: the close that follows must not answer it again.
    autoRunNegative_ = false;
    Run(negativeAction_);
    ClosePanelOnly();
}

void DialogueBox::OnNeutralClicked() {
    Run(neutralAction_);
    // Runs ahead of the close, so the OnDisable that follows finds the announcement already ended.
    RunAnnouncementSeen();
    ClosePanelOnly();
}

void DialogueBox::OnRewardVideoClicked() {
    const IRewardedAdSource* ads =
        engine::World::Current() ? engine::FindObjectOfType<IRewardedAdSource>(true) : nullptr;
    // Read before the action runs, so whatever the action does to the ad source cannot change the
    // decision. With no ad available the action still runs, but the dialog stays open.
    const bool available = ads && ads->IsRewardedAdAvailable();
    Run(neutralAction_);
    if (available) ClosePanelOnly();
}

// Covers the authored references and options only; the actions and flags of the current message
// come from SetData.
void DialogueBox::Describe(engine::Fields<DialogueBox>& f) {
    f.Inherit<MessagePanelView>();
    f("PositiveButton", &DialogueBox::PositiveButton);
    f("NegativeButton", &DialogueBox::NegativeButton);
    f("NeutralButton", &DialogueBox::NeutralButton);
    f("RewardVideoButton", &DialogueBox::RewardVideoButton);
    f("RewardVideoButtonHolder", &DialogueBox::RewardVideoButtonHolder);
    f("ClosePanelBtn", &DialogueBox::ClosePanelBtn);
    f("titleText", &DialogueBox::titleText);
    f("titlePanel", &DialogueBox::titlePanel);
    f("messageText", &DialogueBox::messageText);
    f("messageImage", &DialogueBox::messageImage);
    f("overlayImage", &DialogueBox::overlayImage);
    f("overlayButton", &DialogueBox::overlayButton);
    f("buttonsPanel", &DialogueBox::buttonsPanel);
    f("DefaultSprite", &DialogueBox::DefaultSprite);
    f("DontUseNeutralButton", &DialogueBox::DontUseNeutralButton);
}

ZEN_COMPONENT(DialogueBox);
