/*
 * Builds small canvas scenes in memory and checks which object a ray from a screen point hits
 * first. The tests share no state: each builds its own UiScene, places boxes around the canvas
 * centre, and asks Top for the winner before and after changing one property. Hierarchy order,
 * canvas sorting order, canvas groups, masks and disabled components are covered in turn. Since
 * the scene is changed between queries without stepping the world, the raycaster has to work from
 * the current state of the objects.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiRaycaster.h"

using namespace uitest;

namespace {

// Takes a point relative to the canvas centre, which At turns into a screen point, so {0, 0}
// becomes {400, 300} on the default 800x600 screen. A ray that hits nothing gives nullptr.
GameObject* Top(UiScene& ui, glm::vec2 p) { return UiRaycaster::Raycast(ui.world, ui.At(p)).gameObject; }

TEST(RaycastTest, LaterSiblingsAreOnTopAndSiblingOrderCanChange) {
    UiScene ui;
    GameObject* back = ui.Box("back", nullptr, {0, 0}, {200, 200});
    GameObject* front = ui.Box("front", nullptr, {50, 0}, {200, 200});
    // Back covers x from -100 to 100 and front from -50 to 150, so both lie under the centre.
    EXPECT_EQ(Top(ui, {0, 0}), front);
    EXPECT_EQ(Top(ui, {-90, 0}), back);  // only the back one is there
    EXPECT_EQ(Top(ui, {300, 0}), nullptr);
    back->transform().SetAsLastSibling();
    EXPECT_EQ(Top(ui, {0, 0}), back);
    // Children draw over their parent.
    GameObject* child = ui.Box("child", front, {0, 0}, {20, 20});
    // Moving front also moves its child above back. At x = 50 all three overlap, since the child
    // covers 40 to 60, and RaycastAll must list them topmost first.
    front->transform().SetAsLastSibling();
    EXPECT_EQ(Top(ui, {50, 0}), child);
    std::vector<UiRaycastHit> all;
    UiRaycaster::RaycastAll(ui.world, ui.At({50, 0}), all);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameObject, child);
    EXPECT_EQ(all[1].gameObject, front);
    EXPECT_EQ(all[2].gameObject, back);
}

TEST(RaycastTest, RulesThatLetRaysThrough) {
    struct Case {
        const char* name;
        void (*change)(GameObject& front, GameObject& group);
    };
    const Case cases[] = {
        {"raycastTarget off", [](GameObject& f, GameObject&) { f.GetComponent<Image>()->raycastTarget = false; }},
        {"graphic disabled", [](GameObject& f, GameObject&) { f.GetComponent<Image>()->SetEnabled(false); }},
        {"object inactive", [](GameObject& f, GameObject&) { f.SetActive(false); }},
        {"parent inactive", [](GameObject&, GameObject& g) { g.SetActive(false); }},
        {"group blocks no rays",
         [](GameObject&, GameObject& g) { g.AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"own group blocks no rays",
         [](GameObject& f, GameObject&) { f.AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
        {"scaled to nothing", [](GameObject& f, GameObject&) { f.transform().SetLocalScale({0, 0, 1}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The changes are never undone, so each case needs a fresh scene.
        UiScene ui;
        GameObject* back = ui.Box("back", nullptr, {0, 0}, {300, 300});
        GameObject* group = ui.Object("group", nullptr, {0, 0}, {300, 300});
        GameObject* front = ui.Box("front", group, {0, 0}, {100, 100});
        // Shows that front is hit before the change; otherwise a case could pass without its rule
        // having done anything.
        ASSERT_EQ(Top(ui, {0, 0}), front);
        c.change(*front, *group);
        EXPECT_EQ(Top(ui, {0, 0}), back);
    }
}

TEST(RaycastTest, CanvasGroupRulesCombineUnlessAGroupIgnoresItsParents) {
    UiScene ui;
    GameObject* outer = ui.Object("outer", nullptr, {0, 0}, {300, 300});
    outer->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    GameObject* inner = ui.Object("inner", outer, {0, 0}, {300, 300});
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    GameObject* box = ui.Box("box", inner);
    // The inner group has not been told to block nothing; the outer group's setting alone lets the
    // ray through the box.
    EXPECT_EQ(Top(ui, {0, 0}), nullptr);
    innerGroup->ignoreParentGroups = true;
    EXPECT_EQ(Top(ui, {0, 0}), box);
    // A disabled group has no effect at all.
    innerGroup->ignoreParentGroups = false;
    // With ignoreParentGroups off again, the outer group would hide the box, so a hit here can
    // only come from disabling that group.
    outer->GetComponent<CanvasGroup>()->SetEnabled(false);
    EXPECT_EQ(Top(ui, {0, 0}), box);
}

TEST(RaycastTest, HigherSortingOrderCanvasesAreOnTop) {
    UiScene ui;
    GameObject* low = ui.Box("low");
    GameObject* overlayRoot = ui.world.CreateObject("Overlay");
    auto* overlay = overlayRoot->AddComponent<Canvas>();
    GameObject* high = ui.Box("high", overlayRoot);
    EXPECT_EQ(Top(ui, {0, 0}), high);  // same order: the later canvas draws last
    overlay->sortingOrder = -1;
    EXPECT_EQ(Top(ui, {0, 0}), low);
    overlay->sortingOrder = 5;
    EXPECT_EQ(Top(ui, {0, 0}), high);
}

TEST(RaycastTest, MasksClipHits) {
    UiScene ui;
    GameObject* viewport = ui.Object("viewport", nullptr, {0, 0}, {100, 100});
    viewport->AddComponent<RectMask2D>();
    GameObject* item = ui.Box("item", viewport, {0, 100}, {100, 300});  // sticks out above and below
    // The item covers y from -50 to 250 and the viewport -50 to 50. So y = 20 lies in both, while
    // y = 150 lies in the item alone and is hit only once the mask is disabled.
    EXPECT_EQ(Top(ui, {0, 20}), item);
    EXPECT_EQ(Top(ui, {0, 150}), nullptr);  // outside the viewport: no tap reaches it
    viewport->GetComponent<RectMask2D>()->SetEnabled(false);
    EXPECT_EQ(Top(ui, {0, 150}), item);
}

TEST(RaycastTest, DisabledCanvasHidesItsObjects) {
    UiScene ui;
    ui.Box("box");
    ui.canvas->SetEnabled(false);
    EXPECT_EQ(Top(ui, {0, 0}), nullptr);
    ui.canvas->SetEnabled(true);
    EXPECT_NE(Top(ui, {0, 0}), nullptr);
}

}  // namespace
