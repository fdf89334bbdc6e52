// The review prompt after level wins (thresholds reached once each, stored across restarts, the
// game's own rating view on the desktop, four or five stars open the game's page) and sharing a
// screenshot (saved in the pictures folder, or a clear message when it cannot be).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/GlobalTrafficRuleEventHandler.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/ScreenCapture.h"
#include "engine/sdk/UrlOpener.h"
#include "screens/InAppReviewManager.h"
#include "screens/ReviewAsker.h"
#include "screens/ReviewPanel.h"
#include "screens/ShareScript.h"
#include "shell/save/SaveKeys.h"
#include "tests/engine/prefs/LogLines.h"
#include "tests/engine/prefs/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;

// Runs the real components in a small World and checks what they leave in PlayerPrefs, in files
// and in messages. The asker's tests count wins across worlds that are created again over the same
// stored values. The panel's tests swap the program that opens addresses for a script that records
// its arguments. The share tests point the home folder at a temporary one and play the window
// loop's part by delivering the frame. Preferences, opener, capture request and environment are
// shared by the whole process, so each has to be put back or used up before the next test.
class ReviewAskerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Close();
    }
    void TearDown() override {
        // The world goes first, so whatever its components do while being destroyed happens before
        // the preferences are closed.
        world.reset();
        SetUp();
    }
    // A game scene's worth: the level outcome, the asker with `rates` and a rating view.
    void CreateLevel(std::vector<int> rates) {
        // The assignment builds the new world before it destroys the old one. The raw pointers
        // refer to the old world until the lines below replace them.
        world = std::make_unique<engine::World>();
        // Inside the batch the asker's fields can be set before it is created; its thresholds and
        // view have to be there by then.
        world->BeginBatch();
        outcome = world->CreateObject("Outcome")->AddComponent<GlobalTrafficRuleEventHandler>();
        view = world->CreateObject("RatingView");
        view->SetActive(false);
        engine::GameObject* host = world->CreateObject("Review");
        asker = host->AddComponent<ReviewAsker>();
        asker->reviewAskRate = std::move(rates);
        asker->reviewView = view;
        asker->showNativeAndroidReview = true;  // no store dialog here: the rating view comes anyway
        asker->inAppReviewManager = host->AddComponent<InAppReviewManager>();
        world->EndBatch();
        world->Step(1.0f / 60);
    }
    // Wins one level; true when the rating view came up for it.
    bool Win() {
        // Hidden first, so a view still up from the previous win is not counted for this one.
        view->SetActive(false);
        outcome->onLevelSuccessEvent.Raise();
        world->Step(1.0f / 60);
        return view->activeSelf();
    }

    // Owns what the three pointers below refer to; they are valid until the next CreateLevel or
    // TearDown.
    std::unique_ptr<engine::World> world;
    GlobalTrafficRuleEventHandler* outcome = nullptr;
    ReviewAsker* asker = nullptr;
    engine::GameObject* view = nullptr;
};

// Win 3 meets the first threshold: the view comes up and ReviewCheck goes from 0 to 1. Wins 4 to 6
// are then held against 10. The second asker reads count 6 and position 1 back, so 7 to 9 stay
// quiet and 10 asks.
TEST_F(ReviewAskerTest, AsksAtEachThresholdOnceAndRemembersWhereItIs) {
    CreateLevel({3, 10});
    std::vector<int> asked;
    int uiEvents = 0;
    ReviewAsker::TestEventForUI().Add([&] { ++uiEvents; });
    for (int win = 1; win <= 6; ++win)
        if (Win()) asked.push_back(win);
    EXPECT_EQ(asked, std::vector<int>{3});
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::GameWon), 6);
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::ReviewCheck), 1);
    EXPECT_EQ(uiEvents, 7) << "each win, and the threshold moving on at the 3rd";

    CreateLevel({3, 10});  // the game started again: the count and the position were stored
    for (int win = 7; win <= 12; ++win)
        if (Win()) asked.push_back(win);
    EXPECT_EQ(asked, (std::vector<int>{3, 10})) << "not at the 11th or later";
    // The event is static and its handler refers to uiEvents on this stack, so it must be gone
    // before the test returns.
    ReviewAsker::TestEventForUI().Clear();
}

TEST_F(ReviewAskerTest, ACountPastTheNextThresholdStopsThePromptsUntilCreatedAgain) {
    // Stored before the asker exists, as if four wins had been counted in an earlier run.
    PlayerPrefs::SetInt(SaveKeys::GameWon, 4);
    CreateLevel({3, 10});
    EXPECT_FALSE(Win()) << "5 wins while the next threshold is 3";
    EXPECT_TRUE(asker->limitReached());
    for (int win = 6; win <= 12; ++win) EXPECT_FALSE(Win()) << win << ": not even at 10";
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::ReviewCheck), 1) << "the passed-over threshold is behind it";

    CreateLevel({3, 10, 20});  // created again, with a further threshold: 13 is past 10 as well
    // The count was 12, so this win makes 13. That is past 10, so the position moves on to 2 and
    // this asker stops prompting as well.
    EXPECT_FALSE(Win());
    CreateLevel({3, 10, 20});  // and again: the next threshold is 20
    for (int win = 14; win < 20; ++win) EXPECT_FALSE(Win()) << win;
    EXPECT_TRUE(Win()) << "the 20th";
}

// With no threshold to compare against, the wins are still counted and stored.
TEST_F(ReviewAskerTest, NoThresholdsNeverAsks) {
    CreateLevel({});
    for (int win = 1; win <= 3; ++win) EXPECT_FALSE(Win());
    EXPECT_EQ(PlayerPrefs::GetInt(SaveKeys::GameWon), 3);
}

// An opener that writes its arguments to a file, one per line.
class FakeOpener {
public:
    FakeOpener() {
        script_ = dir_.Path() / "open.sh";
        out_ = dir_.Path() / "args.txt";
        // The script writes under a .tmp name and renames it at the end, so args.txt exists only
        // once it is complete. Arguments relies on that. The stream is a temporary, closed at the
        // end of the statement, so the script is no longer open for writing when it is started.
        std::ofstream(script_) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << out_.string()
                               << ".tmp' && mv '" << out_.string() << ".tmp' '" << out_.string() << "'\n";
        fs::permissions(script_, fs::perms::owner_all);
        engine::sdk::UrlOpener::SetProgram(script_.string());
    }
    // Runs before dir_ is destroyed, so the opener never points at a script that has been deleted.
    ~FakeOpener() { engine::sdk::UrlOpener::SetProgram("xdg-open"); }
    // The arguments the opener was started with (waits up to two seconds for it to run).
    std::vector<std::string> Arguments() const {
        for (int i = 0; i < 200 && !fs::exists(out_); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<std::string> args;
        // If the script never ran, the file cannot be opened and the list stays empty, so the
        // caller's comparison fails instead of hanging.
        std::ifstream in(out_);
        for (std::string line; std::getline(in, line);) args.push_back(line);
        return args;
    }
    bool Ran() const { return fs::exists(out_); }

private:
    TempDir dir_;
    fs::path script_, out_;
};

TEST(ReviewPanelTest, FourOrFiveStarsOpenTheGamesPageAndLessOnlyCloses) {
    struct Case {
        int stars;
        bool opens;
    };
    for (Case c : {Case{1, false}, Case{3, false}, Case{4, true}, Case{5, true}}) {
        SCOPED_TRACE(c.stars);
        // A new opener for each case, so a file written for one rating cannot be taken for the
        // next.
        FakeOpener opener;
        engine::World world;
        engine::GameObject* view = world.CreateObject("RatingView");
        auto* panel = view->AddComponent<ReviewPanel>();
        // A shell would act on the semicolon, the $(...), the ampersand, the quotes and the bar,
        // so the address arrives whole only if no shell handles it.
        panel->androidStoreUrl = "https://zentaro.example/?from=game;x=$(id)&y='z'|w";
        world.Step(1.0f / 60);
        panel->SetRating(c.stars);
        EXPECT_EQ(panel->Rate(), c.opens ? panel->androidStoreUrl : "");
        EXPECT_FALSE(view->activeSelf()) << "the view closes either way";
        if (c.opens) {
            EXPECT_EQ(opener.Arguments(), std::vector<std::string>{panel->androidStoreUrl})
                << "the address arrives as one argument, untouched by any shell";
        } else {
            // Nothing signals that a program was not started, so a wrongly started one gets 50 ms
            // to leave its file.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            EXPECT_FALSE(opener.Ran());
        }
    }
}

TEST(ReviewPanelTest, AnAddressThatIsNotPlainHttpsIsNotOpened) {
    FakeOpener opener;
    for (const char* url : {"http://zentaro.example/", "file:///etc/passwd", "https://", "https://-n x", "",
                            "https://zentaro.example/a b", "javascript:alert(1)"}) {
        SCOPED_TRACE(url);
        engine::World world;
        auto* panel = world.CreateObject("RatingView")->AddComponent<ReviewPanel>();
        panel->androidStoreUrl = url;
        // Five stars would open a good address, so only the address can be the reason for the
        // refusal.
        panel->SetRating(5);
        LogLines log;
        EXPECT_EQ(panel->Rate(), "");
        EXPECT_EQ(log.Errors().size(), 1u);
    }
    // One wait covers all seven addresses, since they share this opener.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(opener.Ran());
}

// Environment variables set for one test, restored after it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // Copied, because the pointer from getenv may not survive the setenv below. A null result
        // leaves old_ empty, which keeps "not set" apart from "set to nothing".
        if (const char* old = getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

class ShareTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerPrefs::Close();
        // The pictures folder gets an unusual name, so a picture found there shows that this file
        // was read and $HOME expanded.
        fs::create_directories(home.Path() / ".config");
        std::ofstream(home.Path() / ".config" / "user-dirs.dirs")
            << "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    }
    // Shares once; `deliver` hands the routine a drawn frame as the window's loop would.
    std::string ShareOnce(bool deliver) {
        engine::World world;
        share = world.CreateObject("Share")->AddComponent<ShareScript>();
        world.Step(1.0f / 60);
        share->Share();
        // A share that never ends leaves the loop after 120 frames, 2 s of game time, and fails
        // the check below.
        for (int i = 0; i < 120 && share->sharing(); ++i) {
            if (deliver && engine::sdk::ScreenCapture::Pending()) {
                engine::Image shot(64, 36);
                engine::sdk::ScreenCapture::Deliver(std::move(shot));
            }
            world.Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_FALSE(share->sharing()) << "the share finished";
        // The text is copied out before the local world, and the component with it, is destroyed.
        return share->lastMessage();
    }

    // Declared before the two variables that use its path; they are restored before the folder
    // goes.
    TempDir home;
    ScopedEnv homeEnv{"HOME", home.Path().string()};
    ScopedEnv configEnv{"XDG_CONFIG_HOME", (home.Path() / ".config").string()};
    ShareScript* share = nullptr;
};

TEST_F(ShareTest, TheScreenshotGoesToTheXdgPicturesFolderAndThePlayerIsToldWhere) {
    const std::string message = ShareOnce(true);
    std::vector<fs::path> pictures;
    // SetUp does not create this folder, so the share has to; iterating over a missing one throws.
    for (const auto& e : fs::directory_iterator(home.Path() / "Bilder")) pictures.push_back(e.path());
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].extension(), ".png");
    EXPECT_NE(message.find(pictures[0].string()), std::string::npos) << message;
}

TEST_F(ShareTest, AnUnwritablePicturesFolderGivesAClearMessage) {
    const fs::path pictures = home.Path() / "Bilder";
    {
        SCOPED_TRACE("a file where the folder should be");
        std::ofstream(pictures) << "not a folder";
        const std::string message = ShareOnce(true);
        EXPECT_NE(message.find("The picture could not be saved"), std::string::npos) << message;
        EXPECT_NE(message.find(pictures.string()), std::string::npos) << message;
        fs::remove(pictures);
    }
    if (geteuid() != 0) {  // root writes into any folder
        SCOPED_TRACE("a folder without write permission");
        fs::create_directories(pictures);
        fs::permissions(pictures, fs::perms::owner_read | fs::perms::owner_exec);
        const std::string message = ShareOnce(true);
        // Write access comes back before the checks, so the folder can be cleaned up whatever they
        // find.
        fs::permissions(pictures, fs::perms::owner_all);
        EXPECT_NE(message.find("could not be written to " + pictures.string()), std::string::npos) << message;
        EXPECT_TRUE(fs::is_empty(pictures));
    }
}

TEST_F(ShareTest, WithoutADrawnFrameTheShareSaysTheScreenWasNotCaptured) {
    // No frame ever comes, so the share has to give up by itself within the 120 frames of
    // ShareOnce.
    const std::string message = ShareOnce(false);
    EXPECT_NE(message.find("the screen could not be captured"), std::string::npos) << message;
    EXPECT_FALSE(engine::sdk::ScreenCapture::Pending()) << "the request does not linger";
}

}  // namespace
