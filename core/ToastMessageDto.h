#pragma once
// A short notice that needs no answer.

#include "core/PanelMessageDto.h"

struct ToastMessageDto : PanelMessageDto {};
