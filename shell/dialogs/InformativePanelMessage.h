#pragma once
// A notice with one button, and optionally the offer of a rewarded video.

#include "shell/dialogs/PanelMessageDto.h"

struct InformativePanelMessage : PanelMessageDto {
    ActionDelegate neutralAction;
    std::string neutralButtonText;  // empty: "OK"
    bool canWatchRewardAds = false;
};
