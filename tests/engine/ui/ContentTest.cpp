/*
 * Builds a whole screen from JSON and uses it the way a player would. The text is parsed, turned
 * into objects and components inside a batch, laid out for a fixed screen size and then tapped.
 * The tap has to travel from the event system through the button to an action on another object
 * that the data names only by id. The result thus covers property loading, canvas scaling and the
 * wiring of references together.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Content.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

TEST(UiContentTest, ScreensAreBuiltAndWiredFromData) {
    // The size is static and not part of the world, so it is set before the canvas is built and
    // put back to 800 x 600 at the end.
    Canvas::SetScreenSize(1600, 900);
    World world;
    const Json objects = Json::parse(R"([
      {"id": "events", "name": "EventSystem", "components": [{"type": "EventSystem", "pixelDragThreshold": 12}]},
      {"id": "canvas", "name": "Canvas", "components": [
          {"type": "Canvas", "sortingOrder": 2},
          {"type": "CanvasScaler", "uiScaleMode": 1, "referenceResolution": [800, 450], "matchWidthOrHeight": 0.5}],
       "children": [
         {"id": "panel", "name": "Panel", "active": false, "components": [
             {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
             {"type": "Image", "color": [0, 0, 0, 0.5]}]},
         {"id": "play", "name": "Play", "components": [
             {"type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
              "anchoredPosition": [-20, 20], "sizeDelta": [160, 60]},
             {"type": "Image", "sprite": "ui/rounded", "imageType": 1},
             {"type": "Button", "onClick": [{"target": "panel", "action": "SetActive", "argument": true}]}],
          "children": [
            {"name": "Label", "components": [
               {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
               {"type": "Text", "text": "खेलें", "fontSize": 28, "alignment": 4, "raycastTarget": false}]}]}]}
    ])");
    LoadContext ctx("ui-test");
    world.BeginBatch();
    // The message is evaluated only when the assertion fails, so front() is not called on the
    // empty error list of a successful build.
    ASSERT_TRUE(Content::BuildObjects(objects, world, world.activeScene(), ctx)) << ctx.errors().front();
    world.EndBatch();
    GameObject* play = world.Find("Play");
    ASSERT_NE(play, nullptr);
    // Scale 2 (1600x900 against 800x450): the 160x60 button sits 40 px in from the bottom right.
    const Rect r = play->GetComponent<RectTransform>()->ScreenBounds();
    // Anchor and pivot are both the lower right corner, so the right edge is at 1600 - 20 * 2 =
    // 1560 and the left edge is 160 * 2 = 320 further in. Below, y = 40 shows that screen y counts
    // upwards from the bottom.
    EXPECT_NEAR(r.x, 1600 - 40 - 320, 1e-3f);
    EXPECT_NEAR(r.y, 40, 1e-3f);
    EXPECT_NEAR(r.width, 320, 1e-3f);
    // The data gives imageType as the number 1, so the order of the ImageType enumerators is part
    // of the file format.
    EXPECT_EQ(play->GetComponent<Image>()->type, ImageType::Sliced);
    EXPECT_EQ(EventSystem::current()->pixelDragThreshold, 12);
    // The label covers the whole button, but its raycastTarget is false, so the press goes to the
    // button. The panel was loaded inactive, and only the onClick entry can switch it on.
    EventSystem::current()->Tap(r.center());
    GameObject* panel = world.Find("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeSelf());
    Canvas::SetScreenSize(800, 600);
}

}  // namespace
