// Pictures shipped under content/images: ids map to files below that folder only, and a level's
// picture loads as a sprite of the committed size.

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/ui/SpriteRegistry.h"
#include "screens/ContentSpriteLoader.h"

namespace {

// Checks the mapping from sprite id to path on its own, then loads sprites through the registry
// with the loader installed on the content folder. Registry and loader are static, so the fixture
// sets them up before each test and takes them down after it.
TEST(ContentSpriteLoaderTest, IdsNameFilesBelowTheImagesFolderOnly) {
    EXPECT_EQ(ContentSpriteLoader::PathFor("levels/Delhi/RingRoad"), "images/levels/Delhi/RingRoad.png");
    // PathFor gives an empty optional for these, not a repaired path: parent steps are refused
    // even in the middle of an id, as are backslashes and drive letters.
    for (const char* bad : {"", "../secrets", "levels/../../x", "/etc/passwd", "a\\b", "C:/x", "./x"})
        EXPECT_FALSE(ContentSpriteLoader::PathFor(bad).has_value()) << bad;
}

class ContentSpritesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR);
        ContentSpriteLoader::Install();
    }
    void TearDown() override {
        engine::ui::SpriteRegistry::SetLoader(nullptr);
        engine::ui::SpriteRegistry::Clear();
    }
};

TEST_F(ContentSpritesTest, LoadsLevelPicturesAndIcons) {
    auto picture = engine::ui::SpriteRegistry::Find("levels/Delhi/RingRoad");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 320);
    EXPECT_EQ(picture->height, 180);
    auto star = engine::ui::SpriteRegistry::Find("ui/icons/star");
    ASSERT_NE(star, nullptr);
    // Four bytes per pixel, so the buffer must match the icon's own size.
    EXPECT_EQ(star->rgba.size(), static_cast<std::size_t>(star->width * star->height * 4));
}

TEST_F(ContentSpritesTest, MissingAndUnsafeIdsGiveNoSprite) {
    EXPECT_EQ(engine::ui::SpriteRegistry::Find("levels/Delhi/NoSuchLevel"), nullptr);
    EXPECT_EQ(engine::ui::SpriteRegistry::Find("../build.json"), nullptr);
}

}  // namespace
