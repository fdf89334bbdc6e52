/*
 * Builds draw lists from small scenes and checks the triangles and commands that result, without a
 * renderer. Build walks a world and fills one vertex array, and each command covers a run of it
 * with one texture and one clip state. Two helpers measure the geometry by extent and by area, so
 * the tests need not depend on the order of vertices inside a quad. The last two tests turn to the
 * sprite registry, which is static and outlives the scenes, so they remove the ids they
 * registered.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/SpriteRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

using namespace uitest;

namespace {

// Grows a box around the given vertices, starting from an inverted one that lies far outside the
// pixel range. The count must be at least 1, otherwise the inverted start values come back.
Rect Bounds(const UiDrawList& l, std::size_t first, std::size_t count) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (std::size_t i = first; i < first + count; ++i) {
        lo = glm::min(lo, l.vertices()[i].position);
        hi = glm::max(hi, l.vertices()[i].position);
    }
    return Rect::MinMax(lo, hi);
}

// Reads the vertices as a plain triangle list and adds half the absolute cross product of each
// triangle. The absolute value makes the winding irrelevant. The sum equals the covered area only
// as long as triangles do not overlap. An empty list gives 0.
float Area(const UiDrawList& l) {
    float a = 0;
    for (std::size_t i = 0; i + 2 < l.vertices().size(); i += 3) {
        const glm::vec2 p = l.vertices()[i].position, q = l.vertices()[i + 1].position, r = l.vertices()[i + 2].position;
        a += std::abs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

TEST(DrawListTest, ImagesBecomeColouredQuadsInScreenPixels) {
    UiScene ui;
    ui.Box("red", nullptr, {0, 0}, {100, 50}, {1, 0, 0, 1});
    UiDrawList list;
    list.Build(ui.world);
    ASSERT_EQ(list.commands().size(), 1u);
    EXPECT_EQ(list.commands()[0].vertexCount, 6u);
    // The screen is 800 x 600, so a centred 100 x 50 box starts at 400 - 50 = 350 and 300 - 25 =
    // 275.
    EXPECT_EQ(Bounds(list, 0, 6), (Rect{350, 275, 100, 50}));
    EXPECT_EQ(list.vertices()[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(list.commands()[0].texture.sprite, nullptr);
}

TEST(DrawListTest, GroupsFadeAndHideHiddenThingsAreLeftOut) {
    UiScene ui;
    GameObject* panel = ui.Object("panel", nullptr, {0, 0}, {400, 400});
    auto* group = panel->AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    ui.Box("a", panel, {0, 0}, {10, 10}, {1, 1, 1, 0.8f});
    ui.Box("hidden", panel, {50, 0})->SetActive(false);
    UiDrawList list;
    list.Build(ui.world);
    ASSERT_EQ(list.vertices().size(), 6u);
    // The group's alpha multiplies the image's own: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(list.vertices()[0].color.a, 0.4f);
    group->alpha = 0;  // invisible: nothing is drawn
    // The same list is built again: Build replaces the earlier contents and does not add to them.
    list.Build(ui.world);
    EXPECT_TRUE(list.vertices().empty());
}

TEST(DrawListTest, MasksClipAndCull) {
    UiScene ui;
    GameObject* view = ui.Object("view", nullptr, {0, 0}, {100, 100});
    view->AddComponent<RectMask2D>();
    // Taller than the mask, so part of it must be hidden. It still keeps its full quad, since the
    // clip rectangle travels with the command and the vertices are not cut.
    ui.Box("inside", view, {0, 0}, {50, 200});
    ui.Box("outside", view, {0, 400}, {50, 50});
    ui.Box("free", nullptr, {300, 0}, {10, 10});
    UiDrawList list;
    list.Build(ui.world);
    ASSERT_EQ(list.commands().size(), 2u);  // the clipped item, then the free one (not clipped)
    EXPECT_TRUE(list.commands()[0].clip.enabled);
    EXPECT_EQ(list.commands()[0].clip.rect, (Rect{350, 250, 100, 100}));
    EXPECT_EQ(list.commands()[0].vertexCount, 6u);  // "outside" was culled
    EXPECT_FALSE(list.commands()[1].clip.enabled);
}

TEST(DrawListTest, FillAmountShowsPartOfTheImage) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        float expectedArea;  // of a 200 x 100 image
    };
    // The areas are the amount times 20000. For radial fills this holds because the sweep follows
    // the shape of the rectangle: an eighth of a turn ends in a corner and covers 2500, whereas a
    // true 45 degree angle on a 200 x 100 image would cover 1250 or 3750, depending on the side it
    // starts from.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.5f, 10000},  {FillMethod::Horizontal, 1, 0.25f, 5000},
        {FillMethod::Vertical, 0, 0.3f, 6000},     {FillMethod::Radial360, 0, 0.25f, 5000},
        {FillMethod::Radial360, 2, 0.5f, 10000},   {FillMethod::Radial360, 1, 0.125f, 2500},
        {FillMethod::Radial360, 0, 1.0f, 20000},   {FillMethod::Horizontal, 0, 0.0f, 0},
    };
    for (const Case& c : cases) {
        UiScene ui;
        auto* image = ui.Box("bar", nullptr, {0, 0}, {200, 100})->GetComponent<Image>();
        image->type = ImageType::Filled;
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        UiDrawList list;
        list.Build(ui.world);
        EXPECT_NEAR(Area(list), c.expectedArea, 1.0f) << static_cast<int>(c.method) << " " << c.amount;
    }
    // A horizontal fill from the left keeps the left part.
    UiScene ui;
    auto* image = ui.Box("bar", nullptr, {0, 0}, {200, 100})->GetComponent<Image>();
    image->type = ImageType::Filled;
    image->fillAmount = 0.5f;
    UiDrawList list;
    list.Build(ui.world);
    // Method and origin are left at their defaults here. The image spans x from 300 to 500, and
    // half of it ends at 400.
    EXPECT_EQ(Bounds(list, 0, list.vertices().size()), (Rect{300, 250, 100, 100}));
}

TEST(DrawListTest, SlicedImagesKeepTheirCorners) {
    UiScene ui;
    auto* image = ui.Box("panel", nullptr, {0, 0}, {300, 200})->GetComponent<Image>();
    image->sprite = "ui/rounded";
    image->type = ImageType::Sliced;
    UiDrawList list;
    list.Build(ui.world);
    // Four corners, four edges and the centre, each a quad of two triangles.
    ASSERT_EQ(list.vertices().size(), 9u * 6u);
    EXPECT_NE(list.commands()[0].texture.sprite, nullptr);
    // The lower-left corner piece is 24 x 24 pixels whatever the size.
    EXPECT_EQ(Bounds(list, 0, 6), (Rect{250, 200, 24, 24}));
}

TEST(DrawListTest, UnknownSpritesDrawAsPlainColour) {
    UiScene ui;
    auto* image = ui.Box("icon")->GetComponent<Image>();
    image->sprite = "icons/none";
    UiDrawList list;
    list.Build(ui.world);
    ASSERT_EQ(list.commands().size(), 1u);
    // The image keeps its quad and only loses the texture, so a wrong sprite name shows up as a
    // plain box.
    EXPECT_EQ(list.commands()[0].texture.sprite, nullptr);
}

TEST(DrawListTest, TextDrawsItsGlyphRuns) {
    UiScene ui;
    auto* text = ui.Object("label", nullptr, {0, 0}, {400, 60})->AddComponent<Text>();
    text->text = "Score: अंक";
    text->fontSize = 24;
    text->color = {0, 0, 0, 1};
    UiDrawList list;
    list.Build(ui.world);
    std::size_t runs = 0;
    for (const UiDrawCommand& c : list.commands())
        if (c.texture.glyphs) ++runs;
    // Without fonts there are no glyphs to count, so the test is skipped and does not fail on such
    // a machine.
    if (runs == 0) GTEST_SKIP() << "no fonts installed";
    EXPECT_EQ(runs, 2u);  // one Latin run, one Devanagari run
    EXPECT_EQ(list.vertices()[0].color, glm::vec4(0, 0, 0, 1));
}

}  // namespace

// A picture replaced under the same id (a mirror camera's latest frame) shows at once, and a
// removed one falls back to the plain colour.
TEST(DrawListTest, AnImageShowsTheSpriteRegisteredLastUnderItsId) {
    UiScene ui;
    Image* img = ui.Box("mirror", nullptr, {0, 0}, {40, 20}, {1, 1, 1, 1})->GetComponent<Image>();
    // Four bytes for each pixel: 2 x 1 pixels need 8 bytes, and the 4 x 2 replacement below needs
    // 32.
    ASSERT_TRUE(SpriteRegistry::Register("test/replaced", 2, 1, std::vector<std::uint8_t>(8, 10)));
    img->sprite = "test/replaced";
    const auto first = img->activeSprite();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(SpriteRegistry::Register("test/replaced", 4, 2, std::vector<std::uint8_t>(32, 20)));
    const auto second = img->activeSprite();
    ASSERT_NE(second, nullptr);
    // The id is the same for both pictures, so the uid is what tells a replacement from its
    // predecessor.
    EXPECT_NE(second->uid, first->uid);
    EXPECT_EQ(second->width, 4);
    SpriteRegistry::Remove("test/replaced");
    EXPECT_EQ(img->activeSprite(), nullptr);
}

// A picture drawn by code on demand is painted by the first lookup only, and a group's painter
// leaves a picture registered meanwhile under one of its ids alone.
TEST(DrawListTest, OnDemandSpritesArePaintedByTheirFirstLookupOnly) {
    int painted = 0;
    // Paints both pictures of the group in one go, whichever id was asked for, and counts its
    // runs. The check for Registered keeps it from overwriting a picture that was put under one of
    // the ids in the meantime.
    const auto paintGroup = [&painted] {
        ++painted;
        for (const char* id : {"test/lazy-a", "test/lazy-b"})
            if (!SpriteRegistry::Registered(id)) SpriteRegistry::Register(id, 1, 1, {1, 2, 3, 4});
    };
    SpriteRegistry::RegisterOnDemand("test/lazy-a", paintGroup);
    SpriteRegistry::RegisterOnDemand("test/lazy-b", paintGroup);
    ASSERT_TRUE(SpriteRegistry::Register("test/lazy-b", 2, 1, std::vector<std::uint8_t>(8, 9)));  // replaced
    // Known also covers ids whose painter has not run yet, while Registered wants an actual
    // picture.
    EXPECT_TRUE(SpriteRegistry::Known("test/lazy-a"));
    EXPECT_FALSE(SpriteRegistry::Registered("test/lazy-a"));
    EXPECT_EQ(painted, 0) << "registering paints nothing";

    UiScene ui;
    Image* img = ui.Box("icon", nullptr, {0, 0}, {40, 20}, {1, 1, 1, 1})->GetComponent<Image>();
    img->sprite = "test/lazy-a";
    // This first lookup runs the painter, which registers lazy-a and skips lazy-b.
    const auto a = img->activeSprite();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rgba, (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_EQ(SpriteRegistry::Find("test/lazy-b")->width, 2) << "the replacement stays";
    EXPECT_NE(SpriteRegistry::Find("test/lazy-a"), nullptr);
    // Still one run after three lookups. The lookup of lazy-b found the picture registered
    // directly and did not call its painter.
    EXPECT_EQ(painted, 1);

    // A painter that registers nothing is reported once and not called again.
    int failed = 0;
    SpriteRegistry::RegisterOnDemand("test/lazy-none", [&failed] { ++failed; });
    EXPECT_EQ(SpriteRegistry::Find("test/lazy-none"), nullptr);
    // The second lookup must not try the painter again, otherwise an image with a failing painter
    // would call it on each lookup.
    EXPECT_EQ(SpriteRegistry::Find("test/lazy-none"), nullptr);
    EXPECT_EQ(failed, 1);
    for (const char* id : {"test/lazy-a", "test/lazy-b", "test/lazy-none"}) SpriteRegistry::Remove(id);
}
