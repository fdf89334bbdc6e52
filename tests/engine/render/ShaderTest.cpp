/*
 * Builds the engine's own shader pairs against real GL contexts, in the desktop and the ES
 * dialect, and then checks how a failed build reports itself. A table of source functions drives
 * the success tests, so a pair added there is covered in both kinds of context. The last test
 * needs the opposite condition, no live context at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "GlTestWindow.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Shader.h"

namespace {

// Holds functions rather than text, so the sources are fetched when a test builds them.
struct Program {
    const char* name;
    const char* (*vertex)();
    const char* (*fragment)();
};
const Program kPrograms[] = {
    {"standard", engine::BuiltinShaders::StandardVertex, engine::BuiltinShaders::StandardFragment},
    {"sky", engine::BuiltinShaders::SkyVertex, engine::BuiltinShaders::SkyFragment},
};

// The desktop core context compiles both dialects: Mesa accepts "#version 300 es" on a core
// profile, which checks that the bodies stay inside the subset GLSL ES 3.00 allows.
TEST(ShaderTest, BuiltinProgramsBuildAsGlsl330CoreAndAsGlslEs300) {
    engine::Window window;
    ZEN_REQUIRE_GL(window, false);
    ASSERT_FALSE(window.isGles());
    for (const Program& p : kPrograms) {
        for (bool es : {false, true}) {
            // A fresh shader for each build, so an earlier success cannot hide a later failure.
            engine::Shader s;
            EXPECT_TRUE(s.Build(p.name, p.vertex(), p.fragment(), es)) << s.error();
            EXPECT_TRUE(s.valid());
        }
    }
}

TEST(ShaderTest, BuiltinProgramsBuildInAnOpenGlEs3Context) {
    engine::Window window;
    ZEN_REQUIRE_GL(window, true);
    ASSERT_TRUE(window.isGles());
    EXPECT_TRUE(engine::GpuContext::IsGles());
    for (const Program& p : kPrograms) {
        engine::Shader s;
        // The dialect argument is left out here, so the build has to suit the current ES context
        // by default.
        EXPECT_TRUE(s.Build(p.name, p.vertex(), p.fragment())) << s.error();
    }
}

TEST(ShaderTest, CompileAndLinkFailuresNameTheShaderAndStage) {
    engine::Window window;
    ZEN_REQUIRE_GL(window, false);
    // Declared after the window and so destroyed before it, while the window still exists.
    engine::Shader bad;
    // The fragment stage is a built-in one, so the error must come from the vertex stage.
    EXPECT_FALSE(bad.Build("broken", "void main() { gl_Position = undefinedThing; }",
                           engine::BuiltinShaders::SkyFragment()));
    EXPECT_FALSE(bad.valid());
    EXPECT_NE(bad.error().find("'broken' (vertex) does not compile"), std::string::npos) << bad.error();

    // Both stages compile, but the vertex stage calls a function nobody defines.
    engine::Shader unlinked;
    const bool built = unlinked.Build("mismatch", "vec4 Missing(); void main() { gl_Position = Missing(); }",
                                      engine::BuiltinShaders::SkyFragment());
    EXPECT_FALSE(built);
    EXPECT_NE(unlinked.error().find("'mismatch'"), std::string::npos) << unlinked.error();
    // -1 is also GL's own answer for an unknown uniform, and GL ignores values set at that
    // location.
    EXPECT_EQ(unlinked.Location("anything"), -1);
}

TEST(ShaderTest, NoContextMeansNoProgramAndNoCrash) {
    // A precondition: with a context still alive, the build below could succeed and the test would
    // prove nothing.
    ASSERT_FALSE(engine::GpuContext::Alive());
    engine::Shader s;
    EXPECT_FALSE(s.Build("standard", engine::BuiltinShaders::StandardVertex(),
                         engine::BuiltinShaders::StandardFragment()));
    EXPECT_EQ(s.error(), "no GL context");
}

}  // namespace
