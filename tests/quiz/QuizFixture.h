/*
 * Gives each test its own world, a captured log and helpers that put a prefab on a canvas and run
 * frames. SetUp first clears the preferences and sign pictures, which are shared by the whole
 * process, then starts capturing the log and installs the content; TearDown takes this apart
 * again. Build describes the services and the canvas as JSON and loads them like scene objects,
 * and BuildQuiz finds the controller in the result. Tests then advance time with Step and search
 * the captured lines with Count.
 */
#pragma once
// The written-test screen built from its prefab in a headless world with the game's content (the
// nine question sets), the text tables and a fresh in-memory preference store. Log lines are
// captured. Frames are 1/60 s.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/localization/LanguageManager.h"
#include "shell/localization/LocalizationManager.h"
#include "engine/core/Assets.h"
#include "engine/core/Content.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "quiz/QuizController.h"
#include "signs/SignArt.h"

namespace quiztest {

class QuizFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        engine::ui::Canvas::SetScreenSize(1280, 720);
        // The callback holds this, so TearDown has to remove it before the fixture is gone. The
        // text arrives as a view and is copied, because it need not outlive the call.
        engine::Log::SetCapture([this](engine::LogLevel level, std::string_view text) {
            logs.emplace_back(level, std::string(text));
        });
        world = std::make_unique<engine::World>();
        ASSERT_TRUE(engine::Content::Install(*world, ZEN_CONTENT_DIR));
    }
    void TearDown() override {
        // The world goes first, while the capture is still in place, so lines logged during its
        // destruction still reach logs.
        world.reset();
        engine::Log::SetCapture(nullptr);
        Reset();
    }
    // Runs before and after each test, so nothing left by an earlier one is seen and nothing is
    // passed on.
    static void Reset() {
        engine::PlayerPrefs::Close();
        Signs::SignArt::Clear();
    }
    // Services (texts, icons) and a canvas holding `prefab`, built and started.
    engine::GameObject* Build(const std::string& prefab, const std::string& id) {
        using J = nlohmann::json;
        const J languages = J::array({J{{"LocalizeTextAsset", "localization/English.txt"}, {"LanguageType", 0}},
                                      J{{"LocalizeTextAsset", "localization/Hindi.txt"}, {"LanguageType", 1}}});
        const J objects = J::array(
            {J{{"id", "services"},
               {"components", J::array({J{{"type", "LocalizationManager"}, {"LanguageProperties", languages}}})}},
             J{{"id", "canvas"},
               {"components", J::array({J{{"type", "Canvas"}},
                                        J{{"type", "CanvasScaler"}, {"uiScaleMode", 1},
                                          {"referenceResolution", {1280, 720}}, {"matchWidthOrHeight", 0.5}},
                                        J{{"type", "MenuIcons"}}})},
               {"children", J::array({J{{"prefab", prefab}, {"id", id}}})}}});
        engine::LoadContext ctx("test");
        world->BeginBatch();
        engine::Content::BuildObjects(objects, *world, world->activeScene(), ctx);
        world->EndBatch();
        // A load error fails the test but does not stop here; the search below still runs and may
        // return nullptr.
        EXPECT_TRUE(ctx.ok()) << (ctx.errors().empty() ? "" : ctx.errors().front());
        Step();
        // The services object has no children, so the search passes over it and returns the first
        // named child of the canvas, which is the prefab's root.
        for (engine::GameObject* g : world->RootObjects(world->activeScene()))
            if (g->name() == "canvas" || g->transform().children().size() > 0)
                for (engine::Transform* t : g->transform().children())
                    if (t->gameObject().name() != "") return &t->gameObject();
        return nullptr;
    }
    // Returns nullptr if the screen was not built or has no controller on its root object, so
    // callers must check the result.
    Quiz::QuizController* BuildQuiz() {
        engine::GameObject* screen = Build("ui/WrittenTest", "written");
        return screen ? screen->GetComponent<Quiz::QuizController>() : nullptr;
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(1.0f / 60.0f);
    }
    int Count(engine::LogLevel level, const std::string& text) const {
        int n = 0;
        // The whole condition is added as 0 or 1, so a line that contains the text twice still
        // counts once.
        for (const auto& [l, t] : logs) n += l == level && t.find(text) != std::string::npos;
        return n;
    }

    // Owns the objects the tests point to; raw pointers taken from it are invalid after TearDown.
    std::unique_ptr<engine::World> world;
    std::vector<std::pair<engine::LogLevel, std::string>> logs;
};

}  // namespace quiztest
