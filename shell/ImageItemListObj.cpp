/*
 * Registers ImageItemListObj with the engine as an asset type.
 */
#include "shell/ImageItemListObj.h"

ZEN_ASSET(ImageItemListObj);
