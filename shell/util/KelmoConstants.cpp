/*
 * Maps a coin count to a picture name, testing limits in ascending order, so negative counts also
 * give the small heap.
 */
#include "shell/util/KelmoConstants.h"

const char* KelmoConstants::Names::GetCoinName(long long n) {
    if (n < 100) return "coin_small_heap";
    if (n < 1000) return "coin_multiple";
    return "coin";
}
