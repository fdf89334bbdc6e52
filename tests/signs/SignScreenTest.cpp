// The road-sign study: the grids, the class carousel and the tabs, the tab button views, the
// names list, pictures that follow the UI scale, and the roadside sign.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "menu/ChoicePanelControl.h"
#include "menu/GameButtonView.h"
#include "menu/MenuController.h"
#include "menu/MenuPanel.h"
#include "signs/RoadSign.h"
#include "signs/SignChoice.h"
#include "signs/SignControl.h"
#include "signs/SignImage.h"
#include "signs/SignUIView.h"
#include "signs/StreetSignsCallbacks.h"
#include "tests/quiz/QuizFixture.h"

namespace fs = std::filesystem;

namespace {

// Builds the sign screen anew for each test and keeps plain pointers to its two components. A
// failed ASSERT_ in SetUp stops the test body from running, so the tests can use these pointers
// without checking them.
class SignScreenTest : public quiztest::QuizFixture {
protected:
    void SetUp() override {
        QuizFixture::SetUp();
        screen = Build("ui/StreetSigns", "signs");
        ASSERT_NE(screen, nullptr);
        control = screen->GetComponent<Signs::SignControl>();
        callbacks = screen->GetComponent<Signs::StreetSignsCallbacks>();
        ASSERT_TRUE(control && callbacks);
        Step();
    }
    // Looks at direct children only and skips those without a SignUIView. The result keeps the
    // order of the children, which lets a test compare a card's index with that of the data list.
    std::vector<Signs::SignUIView*> Cards(const engine::Ref<engine::GameObject>& parent) const {
        std::vector<Signs::SignUIView*> out;
        for (engine::Transform* t : parent->transform().children())
            if (auto* v = t->gameObject().GetComponent<Signs::SignUIView>()) out.push_back(v);
        return out;
    }
    MenuController* Tabs() const { return callbacks->streetSignMenuController.Get(); }

    engine::GameObject* screen = nullptr;
    Signs::SignControl* control = nullptr;
    Signs::StreetSignsCallbacks* callbacks = nullptr;
};

TEST_F(SignScreenTest, EachClassGetsItsCardsInOrderAndWarningsTriangularOnes) {
    callbacks->OpenRequiredTab();  // the names render once their tab is on screen
    Step(2);
    const auto regulatory = Cards(control->regulatoryParent), warning = Cards(control->warningParent),
               information = Cards(control->informationParent);
    ASSERT_EQ(regulatory.size(), control->regulatoryDataList.size());
    EXPECT_GE(regulatory.size(), 15u);
    EXPECT_GE(warning.size(), 15u);
    EXPECT_GE(information.size(), 15u);
    EXPECT_EQ(regulatory[0]->signImage->picture, control->regulatoryDataList[0].id());
    EXPECT_EQ(regulatory[0]->textUI->text, "Stop");
    EXPECT_EQ(warning[0]->gameObject().name(), "Sign_" + control->warningDataList[0]->name);
    // The Shape child is what tells the two kinds of card apart here: the warning card has it and
    // the information card does not.
    EXPECT_NE(warning[0]->gameObject().transform().Find("Shape"), nullptr) << "a triangular card";
    EXPECT_EQ(information[0]->gameObject().transform().Find("Shape"), nullptr);
}

TEST_F(SignScreenTest, AnEmptyClassGivesAnEmptyGridAndLeavesTheOthers) {
    const std::size_t regulatory = control->regulatoryDataList.size();
    control->warningDataList.clear();
    // The screen was already built once, so this second Build has to replace the old cards. If it
    // only added, the regulatory count would be twice the one taken above.
    control->Build();
    Step();
    EXPECT_TRUE(Cards(control->warningParent).empty());
    EXPECT_EQ(Cards(control->regulatoryParent).size(), regulatory) << "rebuilt, not doubled";
    EXPECT_GE(Cards(control->informationParent).size(), 15u);
}

TEST_F(SignScreenTest, OpeningWithoutMovingTheCarouselOpensTheFirstTab) {
    // Neither Next nor Previous was called before, so the tab that opens can only come from the
    // carousel's starting choice.
    callbacks->openButton->Press();
    Step(2);
    EXPECT_EQ(Tabs()->currentPanel(), callbacks->menus[0].Get());
    EXPECT_TRUE(callbacks->menus[0]->gameObject().activeInHierarchy());
}

TEST_F(SignScreenTest, TheCarouselWrapsBothWaysAndTheOpenButtonFollowsIt) {
    ChoicePanelControl* carousel = callbacks->choiceMenu.Get();
    std::vector<int> seen;
    // The listener joins after the screen has started, so it records only the moves made here. The
    // index goes from 0 to 2, then to 0, and the button press takes it to 1, which gives 2, 0, 1.
    carousel->onChoiceChanged.AddListener([&](int i) { seen.push_back(i); });
    carousel->Previous();
    EXPECT_EQ(carousel->currentIndex(), 2) << "from the first page to the last";
    // Wrapping is no error: each direction writes its own line once, at the Normal level.
    EXPECT_EQ(Count(engine::LogLevel::Normal, "No prev panel"), 1);
    carousel->Next();
    EXPECT_EQ(carousel->currentIndex(), 0) << "from the last page to the first";
    EXPECT_EQ(Count(engine::LogLevel::Normal, "Already last panel"), 1);
    carousel->nextButton->Press();
    EXPECT_EQ(seen, (std::vector<int>{2, 0, 1}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(carousel->choices[static_cast<std::size_t>(i)]->gameObject().activeSelf(), i == 1) << "page " << i;
    callbacks->OpenRequiredTab();
    Step(2);
    EXPECT_EQ(Tabs()->currentPanel(), callbacks->menus[1].Get()) << "the warning tab";
    // The panel's button is cast to GameButtonView to reach the selected state and the text
    // colour. The cast gives null for another kind of button, hence the check before use.
    auto* view = dynamic_cast<GameButtonView*>(callbacks->menus[1]->buttonPanel.Get());
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isSelected());
    EXPECT_EQ(view->buttonText->color, view->selectedTextColor);
    auto* other = dynamic_cast<GameButtonView*>(callbacks->menus[0]->buttonPanel.Get());
    EXPECT_FALSE(other->isSelected());
    EXPECT_EQ(other->buttonText->color, glm::vec4(1.0f));
}

TEST_F(SignScreenTest, ActivatingTheCurrentTabDeactivatesAndReactivatesIt) {
    callbacks->OpenRequiredTab();
    Step(2);
    MenuPanel* current = Tabs()->currentPanel();
    std::vector<std::string> log;
    // The listeners are added after the tab was first opened, so the log holds only the events of
    // the call below. Activating the current tab must not be ignored: it goes off first, then on,
    // and ends active and still current.
    current->onPanelDeactivate.AddListener([&] { log.push_back("off"); });
    current->onPanelActivate.AddListener([&] { log.push_back("on"); });
    Tabs()->ActivatePanel(current);
    EXPECT_EQ(log, (std::vector<std::string>{"off", "on"}));
    EXPECT_TRUE(current->gameObject().activeSelf());
    EXPECT_EQ(Tabs()->currentPanel(), current);
}

TEST_F(SignScreenTest, SignNamesAreWrittenToTheDataFolderNotTheContent) {
    // The process id keeps test runs at the same time out of each other's folder. Clearing it
    // first removes what a run left behind if a failed ASSERT_ returned before the clean-up at the
    // end. The folder does not exist at the call, so NamesOfSigns has to create it.
    const fs::path dir = fs::temp_directory_path() / ("zen-sign-names-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    ASSERT_TRUE(control->NamesOfSigns(dir));
    std::ifstream in(dir / Signs::SignControl::kNamesFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // One line for each regulatory sign; the warning and information lists add none.
    ASSERT_EQ(lines.size(), control->regulatoryDataList.size());
    EXPECT_EQ(lines[0], "Stop");
    EXPECT_FALSE(fs::exists(fs::path(ZEN_CONTENT_DIR) / Signs::SignControl::kNamesFile));
    EXPECT_FALSE(fs::exists(fs::path(ZEN_CONTENT_DIR) / "Assets" / "WriteLines.txt"));
    fs::remove_all(dir);
}

TEST_F(SignScreenTest, PicturesAreDrawnAgainAtTheNewSizeWhenTheScreenGrows) {
    callbacks->OpenRequiredTab();
    Step(2);
    // The same component is followed across the resize, so it must redraw itself and not rely on a
    // new card being built.
    Signs::SignImage* picture = Cards(control->regulatoryParent)[0]->signImage.Get();
    const glm::ivec2 before = picture->drawnPixels();
    EXPECT_GT(before.x, 50);
    engine::ui::Canvas::SetScreenSize(2560, 1440);
    Step(2);
    const glm::ivec2 after = picture->drawnPixels();
    // A picture 100 pixels wide must become 200, give or take 2 for rounding.
    EXPECT_NEAR(after.x, before.x * 2, 2) << "twice the scale, twice the pixels: no blurred upscale";
    auto sprite = picture->image->activeSprite();
    ASSERT_NE(sprite, nullptr);
    // The sprite in use must have the new width as well; otherwise the reported size could change
    // while the image still showed the old drawing.
    EXPECT_EQ(sprite->width, after.x);
}

TEST_F(SignScreenTest, ARoadSignShowsAnySignOnAPlateAndABadIdLeavesItBlank) {
    engine::GameObject* post = world->CreateObject("RoadSign");
    auto* sign = post->AddComponent<Signs::RoadSign>();
    sign->sign = "signs/warning/School";
    engine::GameObject* bad = world->CreateObject("BadSign");
    auto* blank = bad->AddComponent<Signs::RoadSign>();
    blank->sign = "signs/warning/NoSuchSign";
    // Both ids are set before this frame, because the signs make their post and plate from them
    // when they first run.
    Step();
    EXPECT_TRUE(sign->textured());
    ASSERT_EQ(post->transform().children().size(), 2u) << "a post and a plate";
    auto* plate = post->transform().Find("Plate")->gameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(plate, nullptr);
    EXPECT_NE(plate->material().mainTexture(), nullptr);
    EXPECT_EQ(plate->material().mainTexture()->width(), sign->texturePixels);
    // A bad id must not stop the frame: the good sign beside it is still textured, and this one
    // just reports that it has no picture.
    EXPECT_FALSE(blank->textured());
    EXPECT_EQ(Count(engine::LogLevel::Error, "NoSuchSign"), 2) << "the picture lookup and the sign say so";
}

}  // namespace
