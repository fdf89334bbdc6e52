/*
 * Checks the picture store in two ways: as separate ImageManager objects filled in memory, and
 * through the static Images functions, which read a list file below the content root. The first
 * group makes a new manager in each test, so nothing carries over. The second works on static
 * state, so its fixture points the content root at a temporary folder before Init runs, counts
 * load events and error lines, and undoes all this in TearDown.
 */
#include "shell/images/Images.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "tests/engine/prefs/TempDir.h"

namespace {

// Leaving out the thumbnail gives an empty string, which the lookups below treat as having no
// thumbnail.
ImageItem Item(std::string id, std::vector<std::string> sprites, std::string thumbnail = {}) {
    return ImageItem{std::move(id), std::move(sprites), std::move(thumbnail)};
}

TEST(ImageManagerTest, LookupPrefersTheThumbnailOnlyWhenAskedAndPresent) {
    ImageItemListObj list;
    list.ImageItemList = {Item("car", {"car_a.png", "car_b.png"}, "car_thumb.png"), Item("bike", {"bike.png"}),
                          Item("empty", {})};
    ImageManager images;
    images.Load(list);

    EXPECT_EQ(images.GetImage("car"), "car_a.png");
    EXPECT_EQ(images.GetImage("car", true), "car_thumb.png");
    EXPECT_EQ(images.GetImage("bike", true), "bike.png") << "no thumbnail: the first picture";
    // An item that exists but has no sprites answers like an unknown identifier, so a caller can't
    // tell the two apart by this result.
    EXPECT_EQ(images.GetImage("empty"), std::nullopt);
    EXPECT_EQ(images.GetImage("unknown"), std::nullopt);
    EXPECT_EQ(images.GetImages("car"), (std::vector<std::string>{"car_a.png", "car_b.png"}));
    EXPECT_TRUE(images.GetImages("unknown").empty());
}

TEST(ImageManagerTest, FirstItemWithAnIdentifierWinsAndListEntriesBeatDefaults) {
    ImageItemListObj list;
    list.ImageItemList = {Item("sign", {"first.png"}), Item("sign", {"second.png"})};
    list.DefaultItems = {Item("sign", {"default.png"}), Item("coin", {"coin.png"})};
    ImageManager images;
    images.Load(list);

    EXPECT_EQ(images.GetImage("sign"), "first.png");
    EXPECT_EQ(images.GetImage("coin"), "coin.png");
    // Four entries were loaded, but the three called "sign" collapse into one, which leaves "sign"
    // and "coin".
    EXPECT_EQ(images.Count(), 2u);
}

TEST(ImageManagerTest, EditingOperationsChangeTheStore) {
    ImageManager images;
    EXPECT_TRUE(images.AddImageItem(Item("a", {"a1.png"})));
    // A refused add must also leave the stored item alone, which the next line checks; overwriting
    // takes AddOrReplaceItem.
    EXPECT_FALSE(images.AddImageItem(Item("a", {"other.png"})));
    EXPECT_EQ(images.GetImage("a"), "a1.png");

    images.AddOrReplaceItem(Item("a", {"a2.png", "a3.png"}));
    EXPECT_EQ(images.GetImage("a"), "a2.png");

    EXPECT_TRUE(images.ReplaceImage("a", "new.png"));
    // Only the first picture is exchanged: a2.png became new.png, while a3.png kept its place.
    EXPECT_EQ(images.GetImages("a"), (std::vector<std::string>{"new.png", "a3.png"}));
    EXPECT_FALSE(images.ReplaceImage("missing", "x.png"));

    EXPECT_TRUE(images.RemoveImageItem("a"));
    EXPECT_FALSE(images.RemoveImageItem("a"));
    EXPECT_EQ(images.GetImage("a"), std::nullopt);
}

class ImagesInitTest : public ::testing::Test {
protected:
    engine::World world;  // the loaded notification's listeners belong to a world
    void SetUp() override {
        previousRoot = engine::AssetDatabase::ContentRoot();
        engine::AssetDatabase::SetContentRoot(dir.Path().string());
        std::filesystem::create_directories(dir.Path() / "assets");
        // The listener captures this fixture, so the token is kept to remove it before the fixture
        // is gone.
        token = Images::OnImagesLoaded().Add([this] { ++loaded; });
        engine::Log::SetCapture([this](engine::LogLevel level, std::string_view) {
            if (level == engine::LogLevel::Error) ++errors;
        });
    }
    void TearDown() override {
        engine::Log::SetCapture(nullptr);
        Images::OnImagesLoaded().Remove(token);
        engine::AssetDatabase::SetContentRoot(previousRoot);
        // The manager is static, so items left in it would show up in the next test's counts.
        Images::Manager().Clear();
    }
    void WriteList(const std::string& json) {
        std::ofstream(dir.Path() / "assets" / "ImageItemList.json") << json;
    }

    TempDir dir;
    std::string previousRoot;
    engine::EventToken token = engine::kNoToken;
    int loaded = 0;
    int errors = 0;
};

TEST_F(ImagesInitTest, WithoutAnAuthoredListTheStoreStartsEmptyAndQuietly) {
    // Put in before Init so that a count of 0 proves Init empties the store even when there is no
    // file to load.
    Images::AddImageItem(Item("left over", {"x.png"}));
    Images::Init(true);
    EXPECT_EQ(Images::Manager().Count(), 0u);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(errors, 0);

    Images::Init(false);
    EXPECT_EQ(loaded, 1) << "OnImagesLoaded only when asked for";
}

TEST_F(ImagesInitTest, LoadsTheAuthoredList) {
    WriteList(R"({"type": "ImageItemListObj",
                  "ImageItemList": [{"identifer": "stop", "sprites": ["signs/stop.png"], "thumbnail": "signs/stop_s.png"}],
                  "DefaultItems": [{"identifer": "coin", "sprites": ["coin.png"]}]})");
    Images::Init(true);
    EXPECT_EQ(Images::GetImage("stop", true), "signs/stop_s.png");
    EXPECT_EQ(Images::GetImage("coin"), "coin.png");
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(loaded, 1);
}

TEST_F(ImagesInitTest, UnreadableListIsReportedAndTheStoreStartsEmpty) {
    WriteList("{ not json");
    Images::Init(true);
    EXPECT_EQ(Images::Manager().Count(), 0u);
    // The number of error lines is left open; the load event still fires once, so listeners are
    // not left waiting on a bad file.
    EXPECT_GT(errors, 0);
    EXPECT_EQ(loaded, 1);
}

}  // namespace
