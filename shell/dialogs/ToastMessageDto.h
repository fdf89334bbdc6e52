#pragma once
// A short notice that needs no answer.

#include "shell/dialogs/PanelMessageDto.h"

struct ToastMessageDto : PanelMessageDto {};
