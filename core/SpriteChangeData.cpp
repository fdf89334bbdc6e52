/*
 * Lists the button, image and two sprite ids under the names reflection knows them by.
 */
#include "core/SpriteChangeData.h"

#include "engine/core/Reflection.h"

void SpriteChangeData::Describe(engine::Fields<SpriteChangeData>& f) {
    f("toggleButton", &SpriteChangeData::toggleButton);
    f("myImage", &SpriteChangeData::myImage);
    f("onSprite", &SpriteChangeData::onSprite);
    f("offSprite", &SpriteChangeData::offSprite);
}
