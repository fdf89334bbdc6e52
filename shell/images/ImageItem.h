#pragma once
// ImageItem: one entry of the image store: an identifier, its pictures and an optional
// thumbnail. Pictures are named by their content path or id until the renderer supplies real
// textures; an empty thumbnail means none.

#include <string>
#include <vector>

#include "engine/core/ReflectionFwd.h"

struct ImageItem {
    std::string identifer;
    std::vector<std::string> sprites;
    std::string thumbnail;

    static void Describe(engine::Fields<ImageItem>& f);
};
