#pragma once
// The offer of a rewarded video (its own dialog template, with the video button only).

#include "core/PanelMessageDto.h"

struct AdConfirmativePanelMessage : PanelMessageDto {};
