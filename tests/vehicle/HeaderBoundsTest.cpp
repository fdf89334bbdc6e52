// What the car's headers bring in, and who may include the private headers of the files split
// along their sections (the physics world, the camera, the autopilot).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "vehicle/CarController.h"

// Every unit that includes CarController.h (rules, dashboard, camera, hints, ...) would parse
// Bullet if it came in through the wheel colliders; it must not.
#if defined(BT_VECTOR3_H) || defined(BT_RIGIDBODY_H) || defined(BT_DISCRETE_DYNAMICS_WORLD_H)
#error "vehicle/CarController.h brings in Bullet: keep Bullet's headers in the .cpp files (forward-declare)"
#endif

namespace {

namespace fs = std::filesystem;

TEST(HeaderBounds, PrivateHeadersOfSplitFilesAreIncludedOnlyByTheirOwnFiles) {
    struct Private {
        const char* header;
        const char* allowedPrefix;  // path prefix (from the source root) of the files that may include it
    };
    const Private privates[] = {
        {"engine/physics/PhysicsWorldInternal.h", "engine/physics/"},
        {"camera/CameraControllerRig.h", "camera/CameraController"},
        {"vehicle/AutopilotInternal.h", "vehicle/Autopilot"},
    };
    const fs::path root(ZEN_SOURCE_DIR);
    std::vector<std::string> offenders;
    int scanned = 0;
    for (const auto& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        if (!top.is_directory() || name.starts_with(".") || name == "build" || name == "content") continue;
        for (const auto& entry : fs::recursive_directory_iterator(top.path())) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            ++scanned;
            const std::string rel = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string body = text.str();
            for (const Private& p : privates)
                if (body.find(std::string("#include \"") + p.header + "\"") != std::string::npos &&
                    rel.rfind(p.allowedPrefix, 0) != 0)
                    offenders.push_back(rel + " includes " + p.header);
        }
    }
    EXPECT_GT(scanned, 100) << "the source tree was not found at " << root;
    std::string list;
    for (const std::string& o : offenders) list += o + "\n";
    EXPECT_TRUE(offenders.empty()) << list;
}

}  // namespace
