#pragma once
// MessageDialogPreview: a test screen that shows one kind of message dialog on its first frame,
// with sample texts, through the scene's MessagePanelsHandler (zentaro play --scene DialogPreview).
// kind: "confirmative", "informative", "lowCurrency", "lowCurrencyPurchase", "update",
// "announcement", "adConfirmative", "loading" or "toast". MakeRecord builds the same records for
// tests.
#include <memory>
#include <string>
#include <vector>

#include "shell/dialogs/PanelMessageDto.h"
#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

class MessageDialogPreview : public engine::Component {
public:
    std::string kind = "confirmative";
    bool withPicture = false;

    static const std::vector<std::string>& Kinds();
    // A record of `kind` with sample texts (nullptr for an unknown kind).
    static std::shared_ptr<PanelMessageDto> MakeRecord(const std::string& kind, bool withPicture = false);

    void Start() override;

    static void Describe(engine::Fields<MessageDialogPreview>& f);
};
