/*
 * Turns a button click into one coroutine run that captures, saves and reports. Share() sets
 * sharing_ and starts EShare(), which waits for the capture callback to fill picture_ and set
 * captured_, hands the image to ShareClient and passes the outcome to Tell(). sharing_ stays true
 * until the routine's last line, so picture_ and captured_ serve one run at a time.
 */
#include "screens/ShareScript.h"

#include <ctime>

#include <fmt/format.h>

#include "shell/dialogs/InformativePanelMessage.h"
#include "shell/localization/LocalizationManager.h"
#include "shell/dialogs/MessagePanelsHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/sdk/ScreenCapture.h"
#include "engine/sdk/ShareClient.h"

namespace {
// Without a localization manager the key itself is returned; the keys are English sentences, so
// the player still gets readable text.
std::string Localized(const std::string& key) {
    LocalizationManager* loc = LocalizationManager::GetInsatance();
    return loc ? loc->GetCurrentLanguageText(key) : key;
}

// A name of its own for every share, so earlier pictures are kept.
std::string PictureName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The stamp takes 15 characters plus the terminator. Year first and zero-padded fields make
    // the file names sort in time order.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string("Zentaro-") + stamp + ".png";
}
}  // namespace

void ShareScript::Start() {
    // An unassigned button is skipped, so a screen may have just one of the two.
    for (engine::Ref<engine::ui::Button>* b : {&BtnShare, &shareAchievement})
        if (engine::ui::Button* button = b->Get()) bindings_.Add(*button, button->onClick, [this] { Share(); });
}

void ShareScript::OnDestroy() {
    bindings_.Release();
    // The capture callback writes through this, so a pending request must not outlive the
    // component.
    if (sharing_) engine::sdk::ScreenCapture::Cancel();
}

void ShareScript::Share() {
    if (sharing_) return;  // one picture at a time
    sharing_ = true;
    StartCoroutine(EShare());
}

engine::Routine ShareScript::EShare() {
    co_await engine::EndOfFrame();
    // captured_ is still true after an earlier successful share; left so, it would end the wait
    // below before the new picture arrives.
    captured_ = false;
    picture_ = {};
    engine::sdk::ScreenCapture::Request([this](engine::Image shot) {
        picture_ = std::move(shot);
        captured_ = true;
    });
    const float timeout = captureTimeout;
    float waited = 0.0f;
    // waited adds up nominal 0.05 s steps, not measured time: the default 0.5 s means about ten
    // polls.
    while (!captured_ && waited < timeout) {
        co_await engine::RealSeconds(0.05);
        waited += 0.05f;
    }
    // A timeout does not return early: the empty picture_ still goes to ShareClient, and its
    // result picks the dialog as usual.
    if (!captured_) engine::sdk::ScreenCapture::Cancel();
    const std::string name = PictureName();
    const engine::sdk::ShareClient::Result r =
        engine::sdk::ShareClient::Share(picture_, name, fmt::format("{}: {}", kSubject, kText));
    const std::string target = r.saved ? r.picture.string() : engine::sdk::ShareClient::PicturesFolder().string();
    engine::Log::Warning("trying to share the ss in {} and result is {}", target, r.saved ? "saved" : r.error);
    if (r.saved) {
        std::string message = fmt::format("{}\n{}", Localized("Your picture is saved in"), r.picture.string());
        if (r.copied) message += fmt::format("\n{}", Localized("The message is on the clipboard to paste next to it."));
        Tell(Localized("Shared"), message);
    } else {
        Tell(Localized("Not shared"), Localized("The picture could not be saved:") + "\n" + r.error);
    }
    picture_ = {};
    sharing_ = false;
}

// statusText is filled whether or not a dialog follows; the title reaches only the dialog.
void ShareScript::Tell(const std::string& title, const std::string& message) {
    lastMessage_ = message;
    if (engine::ui::Text* t = statusText.Get()) t->text = message;
    if (MessagePanelsHandler* dialogs = MessagePanelsHandler::GetInstance()) {
        auto record = std::make_shared<InformativePanelMessage>();
        record->title = title;
        record->message = message;
        dialogs->ShowMessageInPanel(record);
    }
}

void ShareScript::Describe(engine::Fields<ShareScript>& f) {
    f("BtnShare", &ShareScript::BtnShare);
    f("shareAchievement", &ShareScript::shareAchievement);
    f("statusText", &ShareScript::statusText);
    f("captureTimeout", &ShareScript::captureTimeout);
}

ZEN_COMPONENT(ShareScript);
