#pragma once
// An error answer of the game's server: a message and the individual errors.

#include <string>
#include <vector>

#include "engine/core/ReflectionFwd.h"

struct APIServerErrorDto {
    std::string message;
    std::vector<std::string> errors;

    static void Describe(engine::Fields<APIServerErrorDto>& f);
};
