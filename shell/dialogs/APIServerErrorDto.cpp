/*
 * Gives reflection the field names under which an error answer is read.
 */
#include "shell/dialogs/APIServerErrorDto.h"

#include "engine/core/Reflection.h"

void APIServerErrorDto::Describe(engine::Fields<APIServerErrorDto>& f) {
    f("message", &APIServerErrorDto::message);
    f("errors", &APIServerErrorDto::errors);
}
