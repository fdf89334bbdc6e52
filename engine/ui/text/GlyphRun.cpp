/*
 * Each run owns its surface, so destroying the run releases it.
 */
#include "engine/ui/text/GlyphRun.h"

#include <SDL2/SDL_surface.h>

namespace engine::ui {

GlyphRun::~GlyphRun() {
    if (surface) SDL_FreeSurface(surface);
}

}  // namespace engine::ui
