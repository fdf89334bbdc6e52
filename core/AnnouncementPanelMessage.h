#pragma once
// An announcement; announcementSeen runs once when the player has seen it (its button, or the
// dialog closing any other way).

#include "core/PanelMessageDto.h"

struct AnnouncementPanelMessage : PanelMessageDto {
    ActionDelegate announcementSeen;
};
