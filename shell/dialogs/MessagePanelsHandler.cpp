#include "shell/dialogs/MessagePanelsHandler.h"

#include "shell/dialogs/AdConfirmativePanelMessage.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

MessagePanelsHandler* MessagePanelsHandler::GetInstance() {
    if (MessagePanelsHandler* h = instance_.Get(); h && !h->IsBeingDestroyed()) return h;
    if (!engine::World::Current()) return nullptr;
    instance_ = engine::FindObjectOfType<MessagePanelsHandler>(true);
    return instance_.Get();
}

void MessagePanelsHandler::Awake() {
    if (!instance_ || instance_->IsBeingDestroyed()) instance_ = this;
}

void MessagePanelsHandler::OnDestroy() {
    if (instance_.Get() == this) instance_.Reset();
}

void MessagePanelsHandler::ShowMessageInPanel(std::shared_ptr<const PanelMessageDto> record) {
    if (!record) return;
    const std::string& dialog = dynamic_cast<const AdConfirmativePanelMessage*>(record.get())
                                    ? adConfirmationDialog
                                : record->HasPicture() ? dialogWithImage
                                                       : dialogWithoutImage;
    OnMessageToViewObtained.Raise(std::move(record), dialog);
}

void MessagePanelsHandler::Describe(engine::Fields<MessagePanelsHandler>& f) {
    f("dialogWithImage", &MessagePanelsHandler::dialogWithImage);
    f("dialogWithoutImage", &MessagePanelsHandler::dialogWithoutImage);
    f("adConfirmationDialog", &MessagePanelsHandler::adConfirmationDialog);
}

ZEN_COMPONENT(MessagePanelsHandler);
