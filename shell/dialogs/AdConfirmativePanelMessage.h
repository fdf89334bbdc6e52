#pragma once
// The offer of a rewarded video (its own dialog template, with the video button only).

#include "shell/dialogs/PanelMessageDto.h"

struct AdConfirmativePanelMessage : PanelMessageDto {};
