// The build list: installed as the game does, and validated (names that leave the content folder,
// names too long for the file system).
#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "fuzz/FuzzSupport.h"

namespace {
int Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    const std::string root = fuzz::ScratchDir() + "/content";
    fuzz::WriteScratch("content/build.json", fuzz::Text(data, size));
    {
        engine::World world;
        engine::Content::Install(world, root);
    }
    (void)engine::Content::Validate(root);
    return 0;
}
}  // namespace

ZEN_FUZZ_TARGET(build_list, Run);
