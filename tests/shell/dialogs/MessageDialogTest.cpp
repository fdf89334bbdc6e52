// Message dialogs: template routing, reuse of a dialog, and what each kind of record shows and
// runs.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "shell/dialogs/AdConfirmativePanelMessage.h"
#include "shell/dialogs/AnnouncementPanelMessage.h"
#include "shell/dialogs/ConfirmativePanelMessage.h"
#include "shell/dialogs/DialogueBox.h"
#include "shell/dialogs/InformativePanelMessage.h"
#include "shell/dialogs/LowCurrencySoPurchasePanelMessage.h"
#include "shell/dialogs/MessagePanelsHandler.h"
#include "shell/dialogs/MessagePanelsLoader.h"
#include "shell/panels/ScenePanelsManager.h"
#include "shell/panels/TweenedPanel.h"
#include "shell/dialogs/UpdatePanelMessage.h"
#include "engine/core/Assets.h"
#include "shell/images/Images.h"
#include "tests/core/CoreUiFixture.h"
#include "tests/engine/prefs/TempDir.h"

namespace {

using engine::ui::Button;
using engine::ui::Text;

// The prefab's animation takes 0.25 s, which is 15 frames at 60 per second, and two more give it
// room to finish. The same wait is used for closing.
constexpr int kOpenFrames = 17;

// A dialog as a designer would author it: a tweened panel with title, message, picture and the
// four buttons, each button with its label.
const char* kDialogPrefab = R"({"name": "Dialog", "root": {
  "id": "dialog", "name": "Dialog", "components": [
    {"type": "RectTransform", "sizeDelta": [500, 400]},
    {"type": "Image"},
    {"type": "TweenedPanel", "animationTime": 0.25},
    {"type": "DialogueBox", "PositiveButton": "yes", "NegativeButton": "no", "NeutralButton": "ok",
     "RewardVideoButton": "video", "ClosePanelBtn": "close", "titleText": "titleLabel", "titlePanel": "title",
     "messageText": "message", "messageImage": "picture", "buttonsPanel": "buttons", "DefaultSprite": "default"}],
  "children": [
    {"id": "title", "name": "Title", "components": [{"type": "RectTransform", "anchoredPosition": [0, 170]}],
     "children": [{"id": "titleLabel", "name": "TitleLabel", "components": [{"type": "Text"}]}]},
    {"id": "message", "name": "Message", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
    {"id": "picture", "name": "Picture", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
    {"id": "close", "name": "Close", "components": [
      {"type": "RectTransform", "anchoredPosition": [220, 170], "sizeDelta": [40, 40]}, {"type": "Image"},
      {"type": "Button"}]},
    {"id": "buttons", "name": "Buttons", "components": [{"type": "RectTransform", "sizeDelta": [500, 100]}],
     "children": [
      {"id": "yes", "name": "Yes", "components": [
        {"type": "RectTransform", "anchoredPosition": [-150, -150], "sizeDelta": [100, 50]}, {"type": "Image"},
        {"type": "Button"}], "children": [{"name": "Label", "components": [{"type": "Text", "raycastTarget": false}]}]},
      {"id": "no", "name": "No", "components": [
        {"type": "RectTransform", "anchoredPosition": [0, -150], "sizeDelta": [100, 50]}, {"type": "Image"},
        {"type": "Button"}], "children": [{"name": "Label", "components": [{"type": "Text", "raycastTarget": false}]}]},
      {"id": "ok", "name": "Ok", "components": [
        {"type": "RectTransform", "anchoredPosition": [150, -150], "sizeDelta": [100, 50]}, {"type": "Image"},
        {"type": "Button"}], "children": [{"name": "Label", "components": [{"type": "Text", "raycastTarget": false}]}]},
      {"id": "video", "name": "Video", "components": [
        {"type": "RectTransform", "anchoredPosition": [150, -80], "sizeDelta": [100, 50]}, {"type": "Image"},
        {"type": "Button"}]}]}]}})";

// Builds the whole chain on a temporary content directory: the handler picks a template name for a
// record, the loader makes or reuses the dialog for that name, and the DialogueBox fills in texts
// and buttons. Tests go in through Show and answer with taps.
class MessageDialogTest : public coretest::CoreUiFixture {
protected:
    void SetUp() override {
        CoreUiFixture::SetUp();
        // The content root is static, so the old value is kept here and put back in TearDown for
        // the tests that follow.
        savedRoot = engine::AssetDatabase::ContentRoot();
        std::filesystem::create_directories(content.Path() / "prefabs");
        std::ofstream(content.Path() / "prefabs" / "Dialog.json") << kDialogPrefab;
        // Both templates have the same content and differ in file name alone, so which dialog
        // opens depends on the routing and not on the layout.
        std::ofstream(content.Path() / "prefabs" / "PictureDialog.json") << kDialogPrefab;
        engine::AssetDatabase::SetContentRoot(content.Path().string());

        world().CreateObject("Panels")->AddComponent<ScenePanelsManager>();
        engine::GameObject* host = world().CreateObject("Messages");
        // The host is inactive while its components are added and their fields filled in, so they
        // wake with the template names and the container already set. Left active, they could
        // start up with empty fields.
        host->SetActive(false);
        handler = host->AddComponent<MessagePanelsHandler>();
        handler->dialogWithoutImage = "Dialog";
        handler->dialogWithImage = "PictureDialog";
        // There is no prefab file of this name in the temporary content, so a record routed here
        // cannot be opened in this fixture. The routing test uses it only after removing the
        // loader.
        handler->adConfirmationDialog = "AdDialog";
        loader = host->AddComponent<MessagePanelsLoader>();
        loader->ContainerForInstantiateObj = ui->root;
        host->SetActive(true);
    }
    void TearDown() override {
        engine::AssetDatabase::SetContentRoot(savedRoot);
        CoreUiFixture::TearDown();
    }

    // Returns the panel made last, or null when there is none. That need not be the one just
    // shown: after both templates are in use, showing the older one again would still return the
    // newer dialog.
    DialogueBox* Show(std::shared_ptr<const PanelMessageDto> record) {
        handler->ShowMessageInPanel(std::move(record));
        Step(kOpenFrames);
        return loader->MessagePanels.empty() ? nullptr
                                             : dynamic_cast<DialogueBox*>(loader->MessagePanels.back().Get());
    }
    // Looks at the whole chain of parents, so a button inside a hidden buttons panel does not
    // count as shown.
    static bool Shown(const engine::Ref<Button>& b) { return b && b->gameObject().activeInHierarchy(); }
    // Finds the label even when it is inactive, but needs one to exist. The video button in
    // kDialogPrefab has no Text child, so this must not be called for it.
    static std::string Label(const engine::Ref<Button>& b) {
        return b->GetComponentInChildren<Text>(true)->text;
    }
    void Tap(const engine::Ref<Button>& b) { TapOn(b->gameObject()); }
    // The object stays active while the closing animation runs, so being active alone does not
    // mean open; a dialog on its way out counts as closed.
    bool DialogOpen(DialogueBox* d) {
        return d->gameObject().activeSelf() && !d->GetComponent<TweenedPanel>()->isClosing;
    }

    TempDir content;
    std::string savedRoot;
    MessagePanelsHandler* handler = nullptr;
    MessagePanelsLoader* loader = nullptr;
};

TEST_F(MessageDialogTest, EachRecordGoesToItsTemplate) {
    // With the loader gone nobody answers the event with a dialog, and the listener below just
    // notes the template names.
    engine::Destroy(loader);  // only the routing is looked at here
    Step();
    std::vector<std::string> templates;
    MessagePanelsHandler::OnMessageToViewObtained().Add(
        [&](std::shared_ptr<const PanelMessageDto>, const std::string& t) { templates.push_back(t); });
    auto plain = std::make_shared<InformativePanelMessage>();
    auto sprite = std::make_shared<InformativePanelMessage>();
    sprite->image = "car";
    auto stored = std::make_shared<ConfirmativePanelMessage>();
    stored->image_url = "garage";
    auto ad = std::make_shared<AdConfirmativePanelMessage>();
    ad->image = "video";  // the ad template wins over the picture
    // The four records cover a plain message, a direct sprite, a picture named through image_url,
    // and an ad. Either picture field is enough to select the picture template.
    for (const auto& r : std::vector<std::shared_ptr<const PanelMessageDto>>{plain, sprite, stored, ad})
        MessagePanelsHandler::GetInstance()->ShowMessageInPanel(r);
    EXPECT_EQ(templates, (std::vector<std::string>{"Dialog", "PictureDialog", "PictureDialog", "AdDialog"}));
}

// One dialog is answered in three rounds, by yes, by the close button and by no, with the counters
// running on. Each round may add exactly one to one of them.
TEST_F(MessageDialogTest, ConfirmativeDialogAnswersOnceAndTheCloseButtonMeansNo) {
    int yes = 0, no = 0;
    // The test keeps a record it can change while the handler receives it as const, so the same
    // object can be altered and shown again.
    auto ask = std::make_shared<ConfirmativePanelMessage>();
    ask->title = "Quit?";
    ask->message = "Leave the level?";
    ask->positiveAction = [&] { ++yes; };
    ask->negativeAction = [&] { ++no; };
    DialogueBox* d = Show(ask);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->titleText->text, "Quit?");
    EXPECT_EQ(d->messageText->text, "Leave the level?");
    EXPECT_TRUE(Shown(d->PositiveButton));
    EXPECT_TRUE(Shown(d->NegativeButton));
    EXPECT_FALSE(Shown(d->NeutralButton));
    EXPECT_EQ(Label(d->PositiveButton), "Yes");
    EXPECT_EQ(Label(d->NegativeButton), "No");

    Tap(d->PositiveButton);
    Tap(d->PositiveButton);  // a second tap while it closes
    // Lets the close finish, since a "No" sent at the end of the animation would only show up by
    // then.
    Step(kOpenFrames);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0) << "after \"Yes\" the close does not answer \"No\"";
    EXPECT_FALSE(d->gameObject().activeSelf());

    ask->positiveButtonText = "Leave";
    EXPECT_EQ(Show(ask), d) << "the same template reuses its dialog";
    // A reused dialog must take the new text in place of the default "Yes" it showed before.
    EXPECT_EQ(Label(d->PositiveButton), "Leave");
    // The close button runs negativeAction, so this is the first "No"; the tap on the negative
    // button in the next round makes it two.
    Tap(d->ClosePanelBtn);
    EXPECT_EQ(no, 1);
    Step(kOpenFrames);

    Show(ask);
    Tap(d->NegativeButton);
    Step(kOpenFrames);
    EXPECT_EQ(no, 2);
    EXPECT_EQ(yes, 1);
}

TEST_F(MessageDialogTest, OneButtonDialogsShowTheirDefaultTexts) {
    int ok = 0;
    auto info = std::make_shared<InformativePanelMessage>();
    info->neutralAction = [&] { ++ok; };
    DialogueBox* d = Show(info);
    // An informative record uses the neutral button alone, and its label falls back to "OK"
    // because no text was given.
    EXPECT_FALSE(Shown(d->PositiveButton));
    EXPECT_TRUE(Shown(d->NeutralButton));
    EXPECT_EQ(Label(d->NeutralButton), "OK");
    EXPECT_FALSE(Shown(d->RewardVideoButton));
    EXPECT_FALSE(d->titlePanel->activeSelf()) << "no title, no title bar";
    Tap(d->NeutralButton);
    EXPECT_EQ(ok, 1);
    Step(kOpenFrames);

    auto low = std::make_shared<LowCurrencySoPurchasePanelMessage>();
    low->canWatchRewardAds = true;
    // Goes to the same "Dialog" template, so d is still the dialog on screen and the result of
    // Show is not needed. The video button, hidden for the message before, must come back because
    // canWatchRewardAds is set.
    Show(low);
    EXPECT_EQ(Label(d->NeutralButton), "Buy More");
    EXPECT_TRUE(Shown(d->RewardVideoButton));
    // The dialog closed after the first message, so its closing mark must have been cleared when
    // it opened again.
    EXPECT_FALSE(d->GetComponent<TweenedPanel>()->isClosing);
    Tap(d->RewardVideoButton);
    EXPECT_TRUE(DialogOpen(d)) << "no rewarded video available: the offer stays";
}

TEST_F(MessageDialogTest, UpdateDialogCanLeaveTheButtonsToTheirAuthoredClicks) {
    int updates = 0;
    auto update = std::make_shared<UpdatePanelMessage>();
    update->positiveButtonText = "Update";
    update->positiveAction = [&] { ++updates; };
    // With this set the dialog adds no handling of its own: a tap neither runs positiveAction nor
    // closes the dialog. The prefab's button has no click authored, so nothing happens at all.
    update->useOnlyGivenButtonClicks = true;
    DialogueBox* d = Show(update);
    // An update record without a second choice shows its positive text on the neutral button, and
    // that button also runs positiveAction once the dialog handles clicks itself.
    EXPECT_EQ(Label(d->NeutralButton), "Update");
    Tap(d->NeutralButton);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(DialogOpen(d));

    // The same dialog serves the next message with its own button handling again.
    update->useOnlyGivenButtonClicks = false;
    // Shown while the dialog is still open from the first time. The count of exactly one below
    // proves that the handling is added for this showing and that no second copy piles up.
    Show(update);
    Tap(d->NeutralButton);
    EXPECT_EQ(updates, 1);
}

// Seen is counted once for each showing, not once for each record, which is why the second showing
// of the same record takes the count from 1 to 2.
TEST_F(MessageDialogTest, AnnouncementIsSeenOnceHoweverItCloses) {
    int seen = 0;
    auto news = std::make_shared<AnnouncementPanelMessage>();
    news->announcementSeen = [&] { ++seen; };
    DialogueBox* d = Show(news);
    EXPECT_EQ(Label(d->NeutralButton), "Ok");
    Tap(d->NeutralButton);
    // The tap and the end of the closing animation are both chances to report, and together they
    // must give one call.
    Step(kOpenFrames);
    EXPECT_EQ(seen, 1);

    Show(news);
    // Hides the dialog without a button or an animation. The report has to come right from the
    // hiding, as no frame runs before the check.
    d->gameObject().SetActive(false);
    EXPECT_EQ(seen, 2);
}

TEST_F(MessageDialogTest, PictureComesFromTheSpriteOrTheImageStore) {
    // Registers "sedan" in the image store with the sprite "cars/sedan". The image field is used
    // as the sprite name directly, while image_url is looked up in this store.
    Images::AddOrReplaceItem(ImageItem{"sedan", {"cars/sedan"}, ""});
    auto withSprite = std::make_shared<InformativePanelMessage>();
    withSprite->image = "cars/suv";
    DialogueBox* d = Show(withSprite);
    EXPECT_EQ(d->messageImage->sprite, "cars/suv");
    EXPECT_TRUE(d->messageImage->gameObject().activeSelf());

    auto stored = std::make_shared<InformativePanelMessage>();
    stored->image_url = "sedan";
    Show(stored);
    EXPECT_EQ(d->messageImage->sprite, "cars/sedan");
    // A name the store does not know must give the prefab's DefaultSprite, "default". Since the
    // dialog is reused, it would otherwise go on showing the sedan of the message before.
    stored->image_url = "no-such-item";
    Show(stored);
    EXPECT_EQ(d->messageImage->sprite, "default");

    // Without a picture the record goes to "Dialog", so a second dialog is made and its picture
    // object is switched off.
    DialogueBox* plain = Show(std::make_shared<InformativePanelMessage>());
    EXPECT_NE(plain, d) << "a message without a picture has its own template";
    EXPECT_FALSE(plain->messageImage->gameObject().activeSelf());
    // The store is static and outlasts the fixture, so the item is taken out again for the tests
    // that follow.
    Images::RemoveImageItem("sedan");
}

}  // namespace
