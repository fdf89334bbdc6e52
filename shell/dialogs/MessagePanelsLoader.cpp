/*
 * Listens for the handler's event and shows each record in a dialog, reusing one live dialog per
 * template name. Show prunes MessagePanels, searches it by Identifier and calls Make only when
 * nothing matches; Make adds the new dialog to the same list for next time.
 */
#include "shell/dialogs/MessagePanelsLoader.h"

#include <algorithm>

#include "shell/dialogs/MessagePanelsHandler.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"

void MessagePanelsLoader::Awake() {
    handler_ += MessagePanelsHandler::OnMessageToViewObtained().Subscribe(
        [this](std::shared_ptr<const PanelMessageDto> record, const std::string& dialogTemplate) {
            Show(std::move(record), dialogTemplate);
        });
}

void MessagePanelsLoader::OnDestroy() {
    // The subscribed lambda captures this, so it must not outlive the component.
    handler_.Clear();
}

MessagePanelView* MessagePanelsLoader::Show(std::shared_ptr<const PanelMessageDto> record,
                                            const std::string& dialogTemplate) {
    if (!record || dialogTemplate.empty()) return nullptr;
    // Dead and dying dialogs must go before the search, or a message could land in one that is
    // about to vanish. It also lets the loop below dereference each entry without a check.
    std::erase_if(MessagePanels, [](const engine::Ref<MessagePanelView>& v) {
        return !v || v->IsBeingDestroyed() || v->gameObject().IsBeingDestroyed();
    });
    MessagePanelView* view = nullptr;
    for (const engine::Ref<MessagePanelView>& v : MessagePanels)
        if (v->Identifier == dialogTemplate) {
            view = v.Get();
            break;
        }
    if (!view) view = Make(dialogTemplate);
    if (!view) return nullptr;
    view->transform().SetAsLastSibling();
    view->gameObject().SetActive(true);
    view->SetData(std::move(record));
    return view;
}

MessagePanelView* MessagePanelsLoader::Make(const std::string& dialogTemplate) {
    engine::GameObject* container = ContainerForInstantiateObj.Get();
    engine::GameObject* made = engine::Content::Instantiate(dialogTemplate, {}, {1, 0, 0, 0},
                                                            container ? &container->transform() : nullptr);
    if (!made) {
        engine::Log::Error("MessagePanelsLoader: the dialog template '{}' could not be made", dialogTemplate);
        return nullptr;
    }
    auto* view = made->GetComponentInChildren<MessagePanelView>(true);
    if (!view) {
        engine::Log::Error("MessagePanelsLoader: the dialog template '{}' has no dialog component",
                           dialogTemplate);
        // An object without a view never enters MessagePanels, so it is destroyed here rather than
        // left in the scene untracked.
        engine::Destroy(made);
        return nullptr;
    }
    // Overwrites whatever the prefab authored, because Show matches on this name: the next message
    // for the same template then finds this view.
    view->Identifier = dialogTemplate;
    MessagePanels.emplace_back(view);
    return view;
}

void MessagePanelsLoader::Describe(engine::Fields<MessagePanelsLoader>& f) {
    f("ContainerForInstantiateObj", &MessagePanelsLoader::ContainerForInstantiateObj);
}

ZEN_COMPONENT(MessagePanelsLoader);
