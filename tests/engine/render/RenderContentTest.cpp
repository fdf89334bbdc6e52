/*
 * Feeds small JSON scenes through the content loader and reads the result back from the world:
 * named objects, their render components and the fields those components took. Good input must
 * give exact values, while bad input must leave errors in the load context and still build the
 * objects after it. The demo scene goes through the same loader by name. Separate tests cover PNG
 * saving and loading, and the validator, which checks a content folder on disk without a world.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/core/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderDemoScene.h"
#include "engine/render/RenderSettings.h"

namespace {

// Content creates the render components by name with their authored fields.
TEST(RenderContentTest, ComponentsComeFromContentWithTheirFields) {
    engine::World world;
    engine::LoadContext ctx("test.json");
    const engine::Json objects = engine::Json::parse(R"([
      {"id": "car", "name": "Car", "components": [
        {"type": "MeshRenderer", "mesh": "sedan", "size": [1.8, 1.4, 4.6], "color": [1, 0, 0, 1], "smoothness": 0.5}]},
      {"id": "cam", "name": "Cam", "components": [
        {"type": "Camera", "fieldOfView": 45, "rect": [0.5, 0.5, 0.5, 0.5], "renderOnDemand": true,
         "targetTextureSize": [128, 64], "clearFlags": 2}]},
      {"id": "sun", "name": "Sun", "components": [{"type": "DirectionalLight", "intensity": 0.8}]},
      {"id": "env", "name": "Env", "components": [{"type": "RenderSettings", "fog": false, "fogEnd": 90}]}
    ])");
    // The first error is streamed only when the assertion fails, so `front()` is not called on the
    // empty list of a successful build.
    ASSERT_TRUE(engine::Content::BuildObjects(objects, world, world.activeScene(), ctx))
        << ctx.errors().front();
    auto* r = world.Find("Car")->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->mesh, "sedan");
    EXPECT_EQ(r->size, glm::vec3(1.8f, 1.4f, 4.6f));
    // The authored colour and smoothness are read back from the material, not from the component,
    // which shows that they reach what the shader uses.
    EXPECT_EQ(r->sharedMaterial()->GetColor("_Color"), glm::vec4(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(r->sharedMaterial()->GetFloat("_Smoothness"), 0.5f);
    auto* cam = world.Find("Cam")->GetComponent<engine::Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 45);
    EXPECT_TRUE(cam->renderOnDemand);
    EXPECT_EQ(cam->clearFlags, engine::CameraClearFlags::SolidColor);
    // `targetTextureSize` alone makes the camera own a texture; no texture object is named in the
    // JSON.
    ASSERT_NE(cam->targetTexture(), nullptr);
    EXPECT_EQ(cam->targetTexture()->width(), 128);
    EXPECT_FLOAT_EQ(world.Find("Sun")->GetComponent<engine::DirectionalLight>()->intensity, 0.8f);
    EXPECT_FALSE(world.Find("Env")->GetComponent<engine::RenderSettings>()->fog);
}

TEST(RenderContentTest, BadFieldsAreReportedWithoutStoppingTheLoad) {
    engine::World world;
    engine::LoadContext ctx("bad.json");
    // Object A has a number for a mesh name, a string for a colour and a misspelt key; object B
    // has a clear mode outside the known ones.
    const engine::Json objects = engine::Json::parse(R"([
      {"name": "A", "components": [{"type": "MeshRenderer", "mesh": 5, "color": "red", "colour": [1, 1, 1, 1]}]},
      {"name": "B", "components": [{"type": "Camera", "clearFlags": 9}]}
    ])");
    EXPECT_FALSE(engine::Content::BuildObjects(objects, world, world.activeScene(), ctx));
    // A lower bound, so that extra or more detailed messages do not break the test.
    EXPECT_GE(ctx.errors().size(), 3u);
    // B comes after the faulty A, so finding it shows that the build went on past the first
    // errors.
    ASSERT_NE(world.Find("B"), nullptr);
    // An impossible clear mode is drawn as the sky.
    EXPECT_EQ(world.Find("B")->GetComponent<engine::Camera>()->effectiveClearFlags(),
              engine::CameraClearFlags::Skybox);
}

TEST(RenderContentTest, DemoSceneLoadsThroughContent) {
    engine::RenderDemoScene::Register();
    engine::World world;
    // Registration and installation both come before the load, which asks for the scene by name
    // only.
    engine::Content::Install(world, ZEN_CONTENT_DIR);
    ASSERT_TRUE(world.LoadSceneNow(engine::RenderDemoScene::kName));
    EXPECT_NE(engine::Camera::main(), nullptr);
    EXPECT_GT(world.FindObjectsOfType<engine::MeshRenderer>().size(), 200u);
    // A renderer whose mesh name resolves to nothing fails here, and the message gives its
    // object's name.
    for (auto* r : world.FindObjectsOfType<engine::MeshRenderer>())
        EXPECT_NE(r->sharedMesh(), nullptr) << r->gameObject().name();
}

TEST(ImageTest, PngRoundTripAndBadFiles) {
    // The sides differ, so swapped width and height would show. The two marked pixels are opposite
    // corners, and the alpha of 128 checks that partial transparency survives the file.
    engine::Image img(3, 2);
    img.Set(0, 0, {255, 0, 0, 255});
    img.Set(2, 1, {0, 0, 255, 128});
    img.Set(9, 9, {1, 1, 1, 1});  // outside: ignored
    const std::string path = ::testing::TempDir() + "zentaro-image-test.png";
    ASSERT_TRUE(img.SavePng(path));
    const engine::Image back = engine::Image::Load(path);
    ASSERT_EQ(back.width(), 3);
    EXPECT_EQ(back.At(0, 0), glm::u8vec4(255, 0, 0, 255));
    EXPECT_EQ(back.At(2, 1), glm::u8vec4(0, 0, 255, 128));
    // Reading outside the image gives transparent black, the counterpart of the ignored write
    // above.
    EXPECT_EQ(back.At(-1, 0), glm::u8vec4(0, 0, 0, 0));
    // Flips in place: with two rows, the red pixel of row 0 moves to row 1.
    img.FlipVertically();
    EXPECT_EQ(img.At(0, 1), glm::u8vec4(255, 0, 0, 255));

    EXPECT_TRUE(engine::Image::Load(::testing::TempDir() + "no-such-file.png").empty());
    EXPECT_FALSE(engine::Image().SavePng(path));
}

}  // namespace

namespace {

// `zentaro validate` reports renderers that name a mesh or a texture that does not exist.
TEST(RenderContentCheckTest, ValidationReportsUnknownMeshesAndMissingTextures) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(::testing::TempDir()) / "zentaro-render-validate";
    // Files left by an earlier run could add or hide problems, and the exact count at the end
    // depends on a known folder.
    fs::remove_all(root);
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "textures");
    engine::Image(2, 2).SavePng((root / "textures" / "ok.png").string());
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before validation reads it.
    std::ofstream(root / "build.json") << R"({"scenes": ["Street"]})";
    std::ofstream(root / "scenes" / "Street.json") << R"({"name": "Street", "objects": [
      {"name": "Good", "components": [{"type": "MeshRenderer", "mesh": "road", "texture": "textures/ok.png"}]},
      {"name": "Car", "children": [
        {"name": "Body", "components": [{"type": "MeshRenderer", "mesh": "sedna"}]}]},
      {"name": "Sign", "components": [{"type": "MeshRenderer", "mesh": "box", "texture": "textures/stop.png"}]},
      {"name": "Sneaky", "components": [{"type": "MeshRenderer", "mesh": "box", "texture": "../../etc/passwd"}]}
    ]})";
    const auto problems = engine::Content::Validate(root.string());
    // Both texts must occur in the same message, so a name from one problem cannot pair with the
    // reason of another.
    auto mentions = [&](const std::string& a, const std::string& b) {
        for (const auto& p : problems)
            if (p.find(a) != std::string::npos && p.find(b) != std::string::npos) return true;
        return false;
    };
    // A nested object is reported by its path from the root, parent first.
    EXPECT_TRUE(mentions("'Car/Body'", "unknown mesh 'sedna'"));
    EXPECT_TRUE(mentions("'Sign'", "'textures/stop.png' does not exist"));
    EXPECT_TRUE(mentions("'Sneaky'", "inside the content folder"));
    EXPECT_FALSE(mentions("'Good'", ""));
    // The three matches above name different objects, so exactly three messages means one for each
    // broken renderer and none to spare.
    EXPECT_EQ(problems.size(), 3u) << ::testing::PrintToString(problems);
}

}  // namespace
