/*
 * Routes a message record to the loader by choosing a template name from the record's type and
 * picture, then raising an event with both. The handler in use sits in a per-World slot: Awake
 * fills it, GetInstance refills it by a search when it is empty or its handler is dying, and
 * OnDestroy clears it.
 */
#include "shell/dialogs/MessagePanelsHandler.h"

#include "shell/dialogs/AdConfirmativePanelMessage.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

MessagePanelsHandler* MessagePanelsHandler::GetInstance() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    engine::Ref<MessagePanelsHandler>& instance =
        world->services().Get<engine::ServiceSlot<MessagePanelsHandler>>().instance;
    if (MessagePanelsHandler* h = instance.Get(); h && !h->IsBeingDestroyed()) return h;
    instance = world->FindObjectOfType<MessagePanelsHandler>(true);
    return instance.Get();
}

void MessagePanelsHandler::Awake() {
    engine::Ref<MessagePanelsHandler>& instance = engine::ServiceSlotOf<MessagePanelsHandler>(*this).instance;
    // The first live handler keeps the slot; a second one waking up does not displace it.
    if (!instance || instance->IsBeingDestroyed()) instance = this;
}

void MessagePanelsHandler::OnDestroy() {
    // Without this test, destroying a duplicate would unregister the handler still in use.
    if (auto& slot = engine::ServiceSlotOf<MessagePanelsHandler>(*this); slot.instance.Get() == this)
        slot.instance.Reset();
}

void MessagePanelsHandler::ShowMessageInPanel(std::shared_ptr<const PanelMessageDto> record) {
    if (!record) return;
    // The type is tested before the picture, so a rewarded-video offer with an image still gets
    // adConfirmationDialog. The reference is to a member string, not to the record, so moving the
    // record below leaves it valid.
    const std::string& dialog = dynamic_cast<const AdConfirmativePanelMessage*>(record.get())
                                    ? adConfirmationDialog
                                : record->HasPicture() ? dialogWithImage
                                                       : dialogWithoutImage;
    OnMessageToViewObtained().Raise(std::move(record), dialog);
}

void MessagePanelsHandler::Describe(engine::Fields<MessagePanelsHandler>& f) {
    f("dialogWithImage", &MessagePanelsHandler::dialogWithImage);
    f("dialogWithoutImage", &MessagePanelsHandler::dialogWithoutImage);
    f("adConfirmationDialog", &MessagePanelsHandler::adConfirmationDialog);
}

ZEN_COMPONENT(MessagePanelsHandler);
