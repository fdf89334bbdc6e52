// The choice carousel: the first page opens on the first frame, paging wraps both ways with its
// log lines, the old page is deactivated before the new one is activated and the change is
// announced in between, and buttons page it.
#include "menu/ChoicePanelControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/engine/prefs/LogLines.h"

namespace {

std::vector<std::string>* journal = nullptr;

class Page : public ChoicePanel {
public:
    void OnActivate() override { journal->push_back("+" + name()); }
    void OnDeactivate() override { journal->push_back("-" + name()); }
};

class ChoicePanelControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal = &log;
        control = world.CreateObject("Carousel")->AddComponent<ChoicePanelControl>();
        for (const char* n : {"A", "B", "C"}) control->choices.emplace_back(world.CreateObject(n)->AddComponent<Page>());
        control->onChoiceChanged.AddListener([this](int i) { log.push_back(std::to_string(i)); });
    }
    void TearDown() override { journal = nullptr; }

    engine::World world;
    ChoicePanelControl* control = nullptr;
    std::vector<std::string> log;
};

TEST_F(ChoicePanelControlTest, PagesWrapBothWaysInTheirOrder) {
    world.Step(1.0f / 60);
    EXPECT_EQ(log, std::vector<std::string>{"+A"});
    control->Next();
    control->Next();
    {
        LogLines lines;
        control->Next();
        ASSERT_FALSE(lines.All().empty());
        EXPECT_EQ(lines.All().back().text, "Already last panel");
    }
    {
        LogLines lines;
        control->Previous();
        ASSERT_FALSE(lines.All().empty());
        EXPECT_EQ(lines.All().back().text, "No prev panel");
    }
    EXPECT_EQ(log, (std::vector<std::string>{"+A", "-A", "1", "+B", "-B", "2", "+C", "-C", "0", "+A", "-A", "2", "+C"}));
    EXPECT_EQ(control->currentIndex(), 2);
}

TEST_F(ChoicePanelControlTest, OpensOnTheStartPage) {
    control->StartAt(1);
    control->StartAt(7);  // out of range: kept at 1
    world.Step(1.0f / 60);
    EXPECT_EQ(log, std::vector<std::string>{"+B"});
    control->Next();
    EXPECT_EQ(log, (std::vector<std::string>{"+B", "-B", "2", "+C"}));
}

TEST(ChoicePanelControlEmpty, PagingWithoutPagesDoesNothing) {
    engine::World world;
    auto* control = world.CreateObject("Carousel")->AddComponent<ChoicePanelControl>();
    int changes = 0;
    control->onChoiceChanged.AddListener([&](int) { ++changes; });
    world.Step(1.0f / 60);
    control->Next();
    control->Previous();
    EXPECT_EQ(changes, 0);
}

}  // namespace
