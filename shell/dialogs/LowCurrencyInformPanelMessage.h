#pragma once
// "Not enough coins": a notice whose one button leads to buying more.

#include "shell/dialogs/PanelMessageDto.h"

struct LowCurrencyInformPanelMessage : PanelMessageDto {
    ActionDelegate neutralAction;
    std::string neutralButtonText;  // empty: "Buy More"
    bool canWatchRewardAds = false;
};
