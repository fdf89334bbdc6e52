// The selection screens' content: the screen and card prefabs and the preview scenes build
// without a single problem, their fixed labels exist in both text tables, and every level and
// state record names a picture that ships under content/images.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "engine/core/World.h"
#include "progression/LevelStateData.h"
#include "screens/ContentSpriteLoader.h"

namespace {

namespace fs = std::filesystem;

// Checks the content files themselves in three passes: prefabs and scenes are built and their
// errors read, label texts are looked up in two text tables, and picture ids are followed to files
// on disk. The first two passes share this prefab list. The label pass reads the prefab JSON
// directly and needs no world, while the picture pass goes through the asset database that the
// fixture points at the content folder.
const char* const kPrefabs[] = {"ui/StateSelection", "ui/LevelSelection", "ui/StateCard", "ui/LevelCard"};

class SelectionContentTest : public ::testing::Test {
protected:
    void SetUp() override { engine::AssetDatabase::SetContentRoot(ZEN_CONTENT_DIR); }
    void TearDown() override { engine::AssetDatabase::Clear(); }

    static engine::Json Read(const fs::path& file) {
        std::ifstream in(file);
        // The last argument turns parse exceptions off, so malformed text yields a discarded value
        // instead of throwing.
        return engine::Json::parse(in, nullptr, false);
    }
    // A key is the text before a line's first comma, and lines without a comma are skipped. A
    // table that cannot be opened gives an empty set, so every label is then reported as absent
    // from it.
    static std::set<std::string> TableKeys(const char* table) {
        std::set<std::string> keys;
        std::ifstream in(fs::path(ZEN_CONTENT_DIR) / "localization" / table);
        std::string line;
        std::getline(in, line);  // header
        while (std::getline(in, line))
            if (const auto comma = line.find(','); comma != std::string::npos) keys.insert(line.substr(0, comma));
        return keys;
    }
    // The texts of every label with a LocText below `object` (their own text is their key).
    static void LocalizedLabels(const engine::Json& object, std::set<std::string>& out) {
        if (!object.is_object()) return;
        bool localized = false;
        std::string text;
        for (const auto& c : object.value("components", engine::Json::array())) {
            if (c.value("type", "") == "LocText") localized = true;
            if (c.value("type", "") == "Text") text = c.value("text", "");
        }
        // Decided only after the loop because LocText and Text may be listed in either order.
        if (localized && !text.empty()) out.insert(text);
        for (const auto& child : object.value("children", engine::Json::array())) LocalizedLabels(child, out);
    }
};

TEST_F(SelectionContentTest, ScreensCardsAndPreviewScenesBuildCleanly) {
    engine::World world;
    world.SetLifecycleSuppressed(true);
    for (const char* prefab : kPrefabs) {
        engine::LoadContext ctx(prefab);
        // BuildObjects takes an array of object descriptions, so the prefab name is wrapped as a
        // single entry. Each prefab has its own context, which ties an error to the prefab that
        // caused it.
        engine::Content::BuildObjects(engine::Json::array({{{"prefab", prefab}}}), world, world.activeScene(), ctx);
        EXPECT_TRUE(ctx.ok()) << prefab << ": " << (ctx.errors().empty() ? "" : ctx.errors().front());
    }
    for (const char* scene : {"SelectionPreview", "TutorialPreview", "LevelListPreview"}) {
        engine::LoadContext ctx(scene);
        engine::Content::BuildScene(scene, world, world.activeScene(), ctx);
        EXPECT_TRUE(ctx.ok()) << scene << ": " << (ctx.errors().empty() ? "" : ctx.errors().front());
    }
}

TEST_F(SelectionContentTest, FixedLabelsExistInBothLanguages) {
    std::set<std::string> labels;
    for (const char* prefab : kPrefabs)
        LocalizedLabels(Read(fs::path(ZEN_CONTENT_DIR) / "prefabs" / (std::string(prefab) + ".json"))["root"], labels);
    // Without this floor, a pass that found no labels would succeed by checking nothing.
    EXPECT_GE(labels.size(), 5u);
    const std::set<std::string> english = TableKeys("English.txt"), hindi = TableKeys("Hindi.txt");
    for (const std::string& label : labels) {
        EXPECT_TRUE(english.count(label)) << "'" << label << "' is not in English.txt";
        EXPECT_TRUE(hindi.count(label)) << "'" << label << "' is not in Hindi.txt";
    }
}

TEST_F(SelectionContentTest, EveryLevelAndStateShowsAShippedPicture) {
    int states = 0;
    for (const std::string& id : engine::AssetDatabase::AllIds()) {
        auto state = std::dynamic_pointer_cast<Script::LicenseLevel::LevelStateData>(engine::AssetDatabase::Load(id));
        // The ids cover other kinds of asset too, for which the cast gives null.
        if (!state) continue;
        ++states;
        // A state with four levels yields five pictures, its own icon first.
        std::vector<std::string> pictures = {state->icon};
        for (const auto& level : state->levelInfos) pictures.push_back(level->levelImage);
        for (const std::string& picture : pictures) {
            const auto path = ContentSpriteLoader::PathFor(picture);
            // Stops the test here because the path is dereferenced next; a missing file is only
            // recorded and the loop carries on.
            ASSERT_TRUE(path.has_value()) << state->stateName << ": '" << picture << "' is not a usable picture id";
            EXPECT_TRUE(fs::is_regular_file(fs::path(ZEN_CONTENT_DIR) / *path)) << *path << " is missing";
        }
    }
    EXPECT_GE(states, 1);
}

}  // namespace
