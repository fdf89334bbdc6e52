#pragma once
// A "please wait" notice with animated dots.

#include "shell/dialogs/PanelMessageDto.h"

struct LoadingPanelPanelMessage : PanelMessageDto {
    int repeatDotCount = 0;  // how many dots the loading animation cycles through
};
