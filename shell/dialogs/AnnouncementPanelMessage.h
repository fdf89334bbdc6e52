#pragma once
// An announcement; announcementSeen runs once when the player has seen it (its button, or the
// dialog closing any other way).

#include "shell/dialogs/PanelMessageDto.h"

struct AnnouncementPanelMessage : PanelMessageDto {
    ActionDelegate announcementSeen;
};
