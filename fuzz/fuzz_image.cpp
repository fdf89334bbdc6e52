// Pictures: any bytes given to the image loader, as a content file.
#include "engine/render/Image.h"
#include "fuzz/FuzzSupport.h"

namespace {
int Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    (void)engine::Image::Decode(data, size, "fuzz.png");
    return 0;
}
}  // namespace

ZEN_FUZZ_TARGET(image, Run);
