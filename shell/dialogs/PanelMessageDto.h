#pragma once
// PanelMessageDto: base of the message records that the generic dialogs show. A record says what
// to show (title, message, picture by sprite id or by image-store identifier) and how the dialog
// may be closed; the derived records add their buttons and actions.

#include <functional>
#include <string>

// A parameterless callback run by a dialog button.
using ActionDelegate = std::function<void()>;

struct PanelMessageDto {
    virtual ~PanelMessageDto() = default;

    std::string title;
    std::string message;
    std::string image;      // sprite id shown in the dialog; empty: none
    std::string image_url;  // image-store identifier, used when `image` is empty
    bool canCloseWithOverlayPanel = false;
    bool canCloseWithEscapeButton = true;

    bool HasPicture() const { return !image.empty() || !image_url.empty(); }
};
