#pragma once
// A yes/no question. Closing it with the close button counts as "no" unless told otherwise.

#include "shell/dialogs/PanelMessageDto.h"

struct ConfirmativePanelMessage : PanelMessageDto {
    ActionDelegate positiveAction;
    ActionDelegate negativeAction;
    std::string positiveButtonText;  // empty: "Yes"
    std::string negativeButtonText;  // empty: "No"
    bool autoRunNegativeButtonActionOnCloseButton = true;
};
