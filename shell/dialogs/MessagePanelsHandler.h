#pragma once
// MessagePanelsHandler: picks the dialog template for a message record and hands both to the
// loader (OnMessageToViewObtained()). Templates are prefab names: one for the rewarded-video offer,
// one for messages with a picture and one for messages without.

#include <memory>
#include <string>

#include "shell/dialogs/PanelMessageDto.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/Services.h"

class MessagePanelsHandler : public engine::Component {
public:
    std::string dialogWithImage;
    std::string dialogWithoutImage;
    std::string adConfirmationDialog;

    // (record, template prefab name)
    static engine::Event<std::shared_ptr<const PanelMessageDto>, std::string>& OnMessageToViewObtained() {
        return engine::CurrentService<Hub>().OnMessageToViewObtained;
    }

    // The handler of the loaded scenes, or nullptr.
    static MessagePanelsHandler* GetInstance();
    void ShowMessageInPanel(std::shared_ptr<const PanelMessageDto> record);

    void Awake() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<MessagePanelsHandler>& f);

private:
private:
    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Hub {
        engine::Event<std::shared_ptr<const PanelMessageDto>, std::string> OnMessageToViewObtained;
    };
};
