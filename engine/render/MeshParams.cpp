/*
 * Writes mesh parameters as text; sizes keep four decimals, so 1.00001 and 1.0 give the same key.
 */
#include "engine/render/MeshParams.h"

#include <fmt/format.h>

namespace engine {

std::string MeshParams::Key() const {
    return fmt::format("{:.4f},{:.4f},{:.4f}|{}|{}|{}|{}{}{}", size.x, size.y, size.z, lanes, count, seed,
                       stopLine ? 1 : 0, stopLineBack ? 1 : 0, zebra ? 1 : 0);
}

}  // namespace engine
