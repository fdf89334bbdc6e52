#pragma once
// Where the `zentaro` command finds the game's content when --content does not say:
//   1. $ZEN_CONTENT_DIR, when set (a value that is not a folder is an error, not skipped);
//   2. <folder of the program>/../share/zentaro/content, where `cmake --install` and the .deb
//      put it (so an installed game works from any prefix and any working folder);
//   3. the source tree's content/, only for the program the build itself made (it still sits in
//      its build folder): a developer's build runs without installing.
// An installed copy never reads the source tree, even though the build's path is compiled in.
#include <string>

struct ContentLocation {
    std::string dir;      // the content folder; empty when none was found
    std::string lookedIn; // the places tried, for the message when none was found
};

ContentLocation FindContentDir();
