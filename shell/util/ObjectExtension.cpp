/*
 * Tests one bit of a layer mask; the range check comes first because shifting a 32-bit value by 32
 * or more is undefined.
 */
#include "shell/util/ObjectExtension.h"

bool ObjectExtension::Contains(int mask, int layer) {
    if (layer < 0 || layer > 31) return false;
    return (static_cast<unsigned>(mask) & (1u << static_cast<unsigned>(layer))) != 0;
}
