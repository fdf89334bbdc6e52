#pragma once
// MessagePanelsLoader: shows the dialogs that MessagePanelsHandler asks for. A template already
// made once is reused (the first live dialog made from it); otherwise the template prefab is
// instantiated under ContainerForInstantiateObj. The dialog is brought to the front, activated
// and given the record.

#include <memory>
#include <string>
#include <vector>

#include "shell/util/ListenerBindings.h"
#include "shell/dialogs/MessagePanelView.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class MessagePanelsLoader : public engine::Component {
public:
    engine::Ref<engine::GameObject> ContainerForInstantiateObj;
    std::vector<engine::Ref<MessagePanelView>> MessagePanels;  // dialogs made so far

    // Shows `record` in a dialog made from the prefab `dialogTemplate`; the dialog, or nullptr.
    MessagePanelView* Show(std::shared_ptr<const PanelMessageDto> record, const std::string& dialogTemplate);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<MessagePanelsLoader>& f);

private:
    MessagePanelView* Make(const std::string& dialogTemplate);

    ListenerBindings handler_;
};
