// The game's own dialog templates (content/prefabs/ui: Dialog, PictureDialog, AdDialog) show every
// kind of message record with the buttons and texts that kind asks for (the DialogPreview scene).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "shell/dialogs/DialogueBox.h"
#include "core/GameManager.h"
#include "shell/localization/LanguageManager.h"
#include "shell/dialogs/MessageDialogPreview.h"
#include "shell/dialogs/MessagePanelsHandler.h"
#include "shell/dialogs/MessagePanelsLoader.h"
#include "shell/panels/PanelsHandlerEvent.h"
#include "shell/panels/TweenedPanel.h"
#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "shell/settings/GameSetting.h"

namespace {

using engine::ui::Button;

// Works on the real content directory and the DialogPreview scene, so a change to a template's
// buttons or labels can fail here without any change in code.
class MessageDialogContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The preference store and the settings are static, so they are cleared before the world
        // is built and once more after it is gone. The screen size is likewise fixed before the
        // scene with its canvases is loaded.
        Reset();
        engine::ui::Canvas::SetScreenSize(1280, 720);
        world = std::make_unique<engine::World>();
        // A failed ASSERT in SetUp makes the framework skip the test body, so the tests can use
        // handler and loader without checking them.
        ASSERT_TRUE(engine::Content::Install(*world, ZEN_CONTENT_DIR));
        ASSERT_TRUE(world->LoadSceneNow("DialogPreview"));
        Step(20);
        handler = MessagePanelsHandler::GetInstance();
        loader = world->FindObjectOfType<MessagePanelsLoader>();
        ASSERT_NE(handler, nullptr);
        ASSERT_NE(loader, nullptr);
    }
    void TearDown() override {
        world.reset();
        Reset();
    }
    static void Reset() {
        engine::PlayerPrefs::Close();
        GameSetting::Reset();
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(1.0f / 60.0f);
    }
    // Shows the record and returns the dialog that opened for it.
    DialogueBox* Show(const std::string& kind, bool picture = false) {
        // Hides every dialog already made, at once and without its closing animation. The search
        // below takes the first active panel, so one left open from the previous record would be
        // returned in its place.
        for (auto& v : loader->MessagePanels)
            if (auto* d = dynamic_cast<DialogueBox*>(v.Get())) d->gameObject().SetActive(false);
        handler->ShowMessageInPanel(MessageDialogPreview::MakeRecord(kind, picture));
        // Twenty frames, a third of a second, let the dialog be made and opened before it is
        // looked at.
        Step(20);
        for (auto& v : loader->MessagePanels)
            if (v && v->gameObject().activeSelf()) return dynamic_cast<DialogueBox*>(v.Get());
        return nullptr;
    }
    // Joins the labels of the visible buttons with "|" in the fixed order yes, no, neutral, video;
    // a dialog with yes and no gives "Yes|No". A button under a hidden parent is left out. Each
    // visible button needs a Text below it, as the result of the lookup is used unchecked.
    static std::string Buttons(const DialogueBox& d) {
        std::string shown;
        for (const engine::Ref<Button>* b : {&d.PositiveButton, &d.NegativeButton, &d.NeutralButton, &d.RewardVideoButton})
            if (*b && (*b)->gameObject().activeInHierarchy())
                shown += (shown.empty() ? "" : "|") + (*b)->GetComponentInChildren<engine::ui::Text>(true)->text;
        return shown;
    }

    std::unique_ptr<engine::World> world;
    MessagePanelsHandler* handler = nullptr;
    MessagePanelsLoader* loader = nullptr;
};

TEST_F(MessageDialogContentTest, EveryKindShowsItsButtonsInTheGamesTemplates) {
    struct Case {
        const char* kind;
        bool picture;
        const char* dialog;   // template the record goes to
        const char* buttons;  // labels of the shown buttons: yes, no, neutral, video
    };
    // One row for each kind that MessageDialogPreview offers. The picture flag is passed on to
    // MakeRecord, and the rows that set it expect the picture template.
    const Case cases[] = {
        {"confirmative", false, "ui/Dialog", "Yes|No"},
        {"informative", false, "ui/Dialog", "OK"},
        {"lowCurrency", true, "ui/PictureDialog", "Buy More|Watch a video"},
        {"lowCurrencyPurchase", false, "ui/Dialog", "Buy More"},
        {"update", false, "ui/Dialog", "Update|Later"},
        {"announcement", false, "ui/Dialog", "Ok"},
        {"adConfirmative", false, "ui/AdDialog", "Watch a video"},
        {"loading", false, "ui/Dialog", "OK"},
        {"toast", true, "ui/PictureDialog", "OK"},
    };
    // Adding a kind to the preview fails here until it gets a row, so none goes untested
    // unnoticed.
    ASSERT_EQ(std::size(cases), MessageDialogPreview::Kinds().size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        DialogueBox* d = Show(c.kind, c.picture);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Identifier, c.dialog);
        EXPECT_EQ(Buttons(*d), c.buttons);
        // Builds the record a second time to know the expected message, so MakeRecord must give
        // the same text for the same arguments.
        const auto record = MessageDialogPreview::MakeRecord(c.kind, c.picture);
        EXPECT_EQ(d->messageText->text, record->message);
        // A template may have no picture at all; where it has one, the picture is shown exactly
        // when the record carries it.
        if (d->messageImage) {
            EXPECT_EQ(d->messageImage->gameObject().activeSelf(), c.picture);
        }
    }
    // Nine records went to three different templates, so three panels means that the later records
    // reused a dialog.
    EXPECT_EQ(loader->MessagePanels.size(), 3u) << "each template is made once and reused";
}

}  // namespace
