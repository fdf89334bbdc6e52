#pragma once
// "A new version is available". With a negative action it asks (update / later); without one it
// informs, its one button running the positive action. With useOnlyGivenButtonClicks the dialog
// runs none of its own button handling: only the clicks authored on the buttons act.

#include "shell/dialogs/PanelMessageDto.h"

struct UpdatePanelMessage : PanelMessageDto {
    ActionDelegate positiveAction;
    ActionDelegate negativeAction;
    std::string positiveButtonText;
    std::string negativeButtonText;
    bool useOnlyGivenButtonClicks = false;
};
