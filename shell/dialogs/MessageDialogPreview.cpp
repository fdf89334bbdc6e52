/*
 * Turns a kind name into a sample message record and sends it through the scene's
 * MessagePanelsHandler. Start runs the whole path: MakeRecord builds the record from the
 * component's two fields, and ShowMessageInPanel picks a template and raises the event the loader
 * listens to. No view is touched here, so a dialog appears only if a MessagePanelsLoader has
 * subscribed by then. An unknown kind or a scene without a handler ends in a logged error.
 */
#include "shell/dialogs/MessageDialogPreview.h"

#include "shell/dialogs/AdConfirmativePanelMessage.h"
#include "shell/dialogs/AnnouncementPanelMessage.h"
#include "shell/dialogs/ConfirmativePanelMessage.h"
#include "shell/dialogs/InformativePanelMessage.h"
#include "shell/dialogs/LoadingPanelPanelMessage.h"
#include "shell/dialogs/LowCurrencyInformPanelMessage.h"
#include "shell/dialogs/LowCurrencySoPurchasePanelMessage.h"
#include "shell/dialogs/MessagePanelsHandler.h"
#include "shell/dialogs/ToastMessageDto.h"
#include "shell/dialogs/UpdatePanelMessage.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

// The list is built on the first call and the same object is returned afterwards, so the reference
// stays valid. Its names must match the branches of MakeRecord one for one; a new kind needs an
// entry in both.
const std::vector<std::string>& MessageDialogPreview::Kinds() {
    static const std::vector<std::string> kinds = {"confirmative", "informative",   "lowCurrency",
                                                   "lowCurrencyPurchase", "update", "announcement",
                                                   "adConfirmative", "loading",     "toast"};
    return kinds;
}

// Each branch fills a record of the concrete type before storing it in the base pointer. The
// dynamic type survives this, and the handler's cast to AdConfirmativePanelMessage depends on it.
// If no branch matches, r stays null and is returned so.
std::shared_ptr<PanelMessageDto> MessageDialogPreview::MakeRecord(const std::string& kind, bool withPicture) {
    std::shared_ptr<PanelMessageDto> r;
    if (kind == "confirmative") {
        auto m = std::make_shared<ConfirmativePanelMessage>();
        m->title = "Leave the level?";
        m->message = "Your progress in this level will be lost.";
        r = m;
    } else if (kind == "informative") {
        auto m = std::make_shared<InformativePanelMessage>();
        m->title = "Well done";
        m->message = "You passed the written test.";
        r = m;
    } else if (kind == "lowCurrency") {
        auto m = std::make_shared<LowCurrencyInformPanelMessage>();
        m->title = "Not enough coins";
        m->message = "You need 500 more coins for the Sedan.";
        m->canWatchRewardAds = true;
        r = m;
    } else if (kind == "lowCurrencyPurchase") {
        auto m = std::make_shared<LowCurrencySoPurchasePanelMessage>();
        m->title = "Not enough gems";
        m->message = "Get more gems to buy this item.";
        m->currencyIdentifier = "Gems";
        r = m;
    } else if (kind == "update") {
        auto m = std::make_shared<UpdatePanelMessage>();
        m->title = "Update available";
        m->message = "A new version of the game is ready.";
        m->positiveButtonText = "Update";
        m->negativeButtonText = "Later";
        // Even an empty lambda makes the std::function non-empty, so this record counts as having
        // a negative action and asks (update / later) instead of informing.
        m->negativeAction = [] {};
        r = m;
    } else if (kind == "announcement") {
        auto m = std::make_shared<AnnouncementPanelMessage>();
        m->title = "New levels";
        m->message = "Two new levels are waiting in Delhi.";
        r = m;
    } else if (kind == "adConfirmative") {
        auto m = std::make_shared<AdConfirmativePanelMessage>();
        m->title = "Continue?";
        m->message = "Watch a short video to continue from the last checkpoint.";
        r = m;
    } else if (kind == "loading") {
        auto m = std::make_shared<LoadingPanelPanelMessage>();
        m->title = "Please wait";
        m->message = "Loading...";
        m->repeatDotCount = 3;
        r = m;
    } else if (kind == "toast") {
        auto m = std::make_shared<ToastMessageDto>();
        m->message = "Saved";
        r = m;
    }
    // An unknown kind gets here too, hence the null check. Setting image makes HasPicture() true,
    // which moves the record to the dialogWithImage template; an adConfirmative record keeps its
    // own, since the handler tests the type first.
    if (r && withPicture) r->image = "ui/icons/star";
    return r;
}

void MessageDialogPreview::Start() {
    std::shared_ptr<PanelMessageDto> record = MakeRecord(kind, withPicture);
    if (!record) {
        engine::Log::Error("MessageDialogPreview: no dialog kind '{}'", kind);
        return;
    }
    // GetInstance searches the World when no handler has registered yet, so this does not depend
    // on the handler's Awake having run first.
    if (MessagePanelsHandler* handler = MessagePanelsHandler::GetInstance())
        handler->ShowMessageInPanel(record);
    else
        engine::Log::Error("MessageDialogPreview: the scene has no MessagePanelsHandler");
}

void MessageDialogPreview::Describe(engine::Fields<MessageDialogPreview>& f) {
    f("kind", &MessageDialogPreview::kind);
    f("withPicture", &MessageDialogPreview::withPicture);
}

ZEN_COMPONENT(MessageDialogPreview);
