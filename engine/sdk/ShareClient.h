#pragma once
// ShareClient: the desktop's way of sharing a screenshot with a message. There is no share sheet:
// the picture is saved as a PNG in the user's pictures folder and the message is put on the
// clipboard, ready to paste next to it. The pictures folder is the XDG one (XDG_PICTURES_DIR in
// $XDG_CONFIG_HOME/user-dirs.dirs, as `xdg-user-dir PICTURES` reads it), else ~/Pictures.
#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace engine::sdk {

class ShareClient {
public:
    struct Result {
        bool saved = false;            // the picture is in the pictures folder
        bool copied = false;           // the message is on the clipboard
        std::filesystem::path picture;  // where the picture went (when saved)
        std::string error;             // why it was not saved (when not)
    };

    static std::filesystem::path PicturesFolder();
    // Saves `picture` under `fileName` in the pictures folder (created when missing) and puts
    // `text` on the clipboard.
    static Result Share(const Image& picture, const std::string& fileName, const std::string& text);
};

}  // namespace engine::sdk
