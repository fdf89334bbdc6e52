// An input script: the vehicle's script and a level run's script (with "Continue" entries).
#include "app/SimLevelRun.h"
#include "fuzz/FuzzSupport.h"
#include "vehicle/InputScript.h"

namespace {
int Run(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    const std::string file = fuzz::WriteScratch("script.json", fuzz::Text(data, size));
    std::string error;
    if (auto script = InputScript::Load(file, error)) (void)script->duration();
    (void)SimLevelRun::LoadScript(file, error);
    return 0;
}
}  // namespace

ZEN_FUZZ_TARGET(input_script, Run);
