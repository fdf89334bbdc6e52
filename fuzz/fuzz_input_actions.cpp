// An input action table, from its file as the game reads it.
#include "engine/input/InputActionAsset.h"
#include "fuzz/FuzzSupport.h"

namespace {
int Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    const std::string file = fuzz::WriteScratch("actions.json", fuzz::Text(data, size));
    (void)engine::input::InputActionAsset::FromFile(file);
    return 0;
}
}  // namespace

ZEN_FUZZ_TARGET(input_actions, Run);
