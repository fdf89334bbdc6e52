#pragma once
// The per-user folders of the XDG base-directory layout: where the game keeps its data (the
// preference store) and its state (the log file).

#include <filesystem>

namespace engine {

class UserDirs {
public:
    UserDirs() = delete;

    // $HOME, else the home folder of the user database; empty when neither gives one.
    static std::filesystem::path Home();
    // The folder the XDG variable `variable` names when it holds an absolute path (a relative one
    // is ignored, as the XDG layout asks), else `underHome` below the home folder; the game's own
    // "zentaro" sub-folder in both cases. Empty when there is no home folder to fall back on.
    //   Base("XDG_DATA_HOME", ".local/share")   ~/.local/share/zentaro
    //   Base("XDG_STATE_HOME", ".local/state")  ~/.local/state/zentaro
    static std::filesystem::path Base(const char* variable, const char* underHome);
};

}  // namespace engine
