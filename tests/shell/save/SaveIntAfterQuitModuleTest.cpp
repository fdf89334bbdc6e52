/*
 * Checks what happens when the application quits: listeners of the quit action are called, and an
 * integer held in memory is written to the preferences. ApplicationQuitting::NotifyQuitting()
 * stands in for the real quit in both cases, so a test can look at the stored value before and
 * after it. Captured log lines serve as a second record of what ran.
 */
#include "shell/save/SaveIntAfterQuitModule.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "shell/lifecycle/ApplicationQuitHandler.h"
#include "shell/lifecycle/ApplicationQuitting.h"

namespace {

class QuitTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        engine::Log::SetCapture([this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); });
    }
    void TearDown() override {
        // The capture refers to this fixture, so it is removed before the fixture's members are
        // destroyed.
        engine::Log::SetCapture(nullptr);
        engine::PlayerPrefs::DeleteAll();
    }
    std::vector<std::string> lines;
    engine::World world;  // the quit registration and its listeners belong to a world
};

TEST_F(QuitTest, QuitHandlerRaisesOnQuitActionOncePerQuitHoweverOftenItRegistered) {
    int quits = 0;
    ApplicationQuitHandler::OnQuitAction().Add([&quits] { ++quits; });
    ApplicationQuitting::NotifyQuitting();
    EXPECT_EQ(quits, 0) << "nothing before Quit() registered";

    // Registering twice must still give one call and one log line for the quit.
    ApplicationQuitHandler::Quit();
    ApplicationQuitHandler::Quit();
    ApplicationQuitting::NotifyQuitting();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(lines, std::vector<std::string>{"quitting callback"});
}

TEST_F(QuitTest, KeptValueIsStoredOnlyWhenTheApplicationQuits) {
    engine::PlayerPrefs::SetInt("card_index", 4);
    // The optional lets the test destroy the module halfway through with reset(). The 11 kept last
    // is then lost, and the stored value stays 9.
    std::optional<SaveIntAfterQuitModule> module;
    module.emplace("card_index");
    EXPECT_EQ(module->Load(), 4) << "created with the stored value";

    module->TempSave(9);
    EXPECT_EQ(module->Load(), 9);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("card_index"), 4);

    ApplicationQuitting::NotifyQuitting();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("card_index"), 9);
    EXPECT_EQ(lines.back(), "Current Save Index:card_index:9");

    // A module that is gone no longer answers the quit.
    module->TempSave(11);
    module.reset();
    ApplicationQuitting::NotifyQuitting();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("card_index"), 9);
}

TEST_F(QuitTest, MissingStoredValueReadsAsZero) {
    SaveIntAfterQuitModule module("never_saved");
    EXPECT_EQ(module.Load(), 0);
}

}  // namespace
