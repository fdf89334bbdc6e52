// Mirror views: tapped on and off, all shown in reverse and hidden in every other gear, and their
// cameras rendered at their own interval.
#include <gtest/gtest.h>

#include "ControlsFixture.h"
#include "controls/CameraToggleControl.h"
#include "controls/CameraUpdateCall.h"
#include "controls/GearValueGetter.h"
#include "controls/MirrorInputHandler.h"
#include "engine/render/Camera.h"

namespace controls_test {
namespace {

// Counts renders over 60 frames, which make up one second: a wait of 0.25 s gives 4 renders, and a
// wait of 0 gives one per frame, 60.
TEST(CameraUpdateCallTest, AMirrorCameraRendersOncePerIntervalWhileItIsOn) {
    const struct {
        float waitTime;
        int perSecond;
    } cases[] = {{0.1f, 10}, {0.25f, 4}, {0.5f, 2}, {0.0f, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.waitTime);
        engine::World world;
        engine::GameObject* g = world.CreateObject("MirrorCamera");
        g->AddComponent<engine::Camera>()->renderOnDemand = true;
        auto* update = g->AddComponent<CameraUpdateCall>();
        // Set before the first step, because that step starts the routine that uses it.
        update->waitTime = c.waitTime;
        world.Step(kFrame);  // the first frame starts the routine
        // The baseline is taken after the first frame, so renders made while starting up don't
        // count towards the second being measured.
        const auto start = update->renderCalls();
        for (int i = 0; i < 60; ++i) world.Step(kFrame);
        EXPECT_EQ(update->renderCalls() - start, static_cast<std::uint64_t>(c.perSecond));
        // Off (its mirror view switched off): no renders; back on: renders again.
        g->SetActive(false);
        const auto off = update->renderCalls();
        for (int i = 0; i < 60; ++i) world.Step(kFrame);
        EXPECT_EQ(update->renderCalls(), off);
        g->SetActive(true);
        for (int i = 0; i < 60; ++i) world.Step(kFrame);
        // Measured from the count at switch-off, with no warm-up frame this time: the routine has
        // to start again by itself on activation and still fit the full number into the second.
        EXPECT_EQ(update->renderCalls() - off, static_cast<std::uint64_t>(c.perSecond));
    }
}

class MirrorTest : public ControlsFixture {
protected:
    MirrorInputHandler* Mirrors() const { return Layout()->mirrorHandler.Get(); }
    // Looks at the picture object that a tap toggles, not at the view's own object, which can be
    // on screen while its picture is off.
    bool ViewShown(int id) const { return Mirrors()->ViewOf(id)->objectToChangeState->activeSelf(); }
    // Views and cameras are matched by id, so the same number finds the mirror's camera through
    // the car's toggle control.
    bool CameraOn(int id) const {
        return car->GetComponent<CameraToggleControl>()->GetCameraUsingID(id)->camera->activeSelf();
    }
    void TapMirror(int id) {
        TapOn(Mirrors()->ViewOf(id));
        Step();
    }
    // Changes gear through the on-screen lever. The step afterwards lets the change reach the
    // mirrors before a test reads them.
    void Gear(int gear) {
        TapOn(Layout()->gearSystem->CurrentLever()->SlotOf(gear));
        Step();
    }
};

// Mirror 0 is on before reverse and mirror 2 is switched off during it, so the final loop shows
// that first gear clears both kinds of manual choice as well as what reverse turned on.
TEST_F(MirrorTest, ReverseShowsEveryMirrorAndAnyOtherGearHidesThemAllEvenOnesSwitchedOn) {
    LoadAll();
    for (int id : {0, 1, 2}) {
        EXPECT_FALSE(ViewShown(id));
        EXPECT_FALSE(CameraOn(id));
    }
    TapMirror(0);  // the player wants the rear view while driving forward
    EXPECT_TRUE(ViewShown(0));
    EXPECT_TRUE(CameraOn(0)) << "its camera comes on with it";
    EXPECT_EQ(Mirrors()->selectedID, 0);
    Gear(-1);
    for (int id : {0, 1, 2}) {
        EXPECT_TRUE(ViewShown(id));
        EXPECT_TRUE(CameraOn(id));
    }
    TapMirror(2);  // one switched off in reverse
    EXPECT_FALSE(ViewShown(2));
    EXPECT_FALSE(CameraOn(2));
    Gear(1);
    for (int id : {0, 1, 2}) {
        EXPECT_FALSE(ViewShown(id));
        EXPECT_FALSE(CameraOn(id));
    }
}

TEST_F(MirrorTest, TheGearKeysSwitchTheMirrorsAsTheLeverDoes) {
    LoadAll();
    // One press takes the gearbox from 0 to -1. The mirrors must therefore follow the car's gear
    // and not the lever's taps.
    Key(SDL_SCANCODE_LCTRL);  // N -> R with the keyboard, the lever untouched
    ASSERT_EQ(car->CurrentGear(), -1);
    for (int id : {0, 1, 2}) {
        EXPECT_TRUE(ViewShown(id));
        EXPECT_TRUE(CameraOn(id));
    }
    StepSeconds(0.5f);  // the gearbox's shift time
    Key(SDL_SCANCODE_LSHIFT);
    ASSERT_EQ(car->CurrentGear(), 0);
    for (int id : {0, 1, 2}) EXPECT_FALSE(ViewShown(id));
}

TEST_F(MirrorTest, WithTheControlsHiddenOnlyMirrorsThatShowTheRoadAreOnScreen) {
    // Has to be set before LoadAll, as the controls decide at loading whether they start hidden.
    touchScreen = false;  // a desktop: the controls start hidden
    LoadAll();
    // Checks the view's own object, whereas ViewShown checks its picture. With the controls hidden
    // both must be off, and with the controls up the view stays while its picture goes.
    for (int id : {0, 1, 2}) EXPECT_FALSE(Mirrors()->ViewOf(id)->gameObject().activeInHierarchy()) << "no dark glass";
    Key(SDL_SCANCODE_LCTRL);
    for (int id : {0, 1, 2}) {
        EXPECT_TRUE(Mirrors()->ViewOf(id)->gameObject().activeInHierarchy()) << "reversing shows them";
        EXPECT_TRUE(ViewShown(id));
    }
    Key(SDL_SCANCODE_H);  // controls up: every mirror is there, to tap on or off
    StepSeconds(0.5f);
    // Leaves reverse with the controls up: the pictures go off but the views remain to be tapped.
    Key(SDL_SCANCODE_LSHIFT);
    for (int id : {0, 1, 2}) {
        EXPECT_TRUE(Mirrors()->ViewOf(id)->gameObject().activeInHierarchy());
        EXPECT_FALSE(ViewShown(id));
    }
}

TEST_F(MirrorTest, AMirrorCameraRendersOnlyWhileItsViewIsShown) {
    LoadAll();
    auto* rear = car->GetComponent<CameraToggleControl>()->GetCameraUsingID(0)->camera->GetComponent<CameraUpdateCall>();
    ASSERT_NE(rear, nullptr);
    StepSeconds(1.0f);
    EXPECT_EQ(rear->renderCalls(), 0u);
    TapMirror(0);
    StepSeconds(1.0f);
    // A wait of 0.1 s would give about 10 renders. The tolerance of one allows for where the
    // interval falls relative to the tap and the measured second.
    EXPECT_NEAR(static_cast<double>(rear->renderCalls()), 1.0 / rear->waitTime, 1.0);
}

TEST(MirrorInputHandlerTest, ASecondViewWithTheSameIdIsIgnored) {
    // A plain TEST has no fixture to clear the shared state left by earlier tests, so this is done
    // by hand.
    controls_test::ResetStatics();
    engine::World world;
    engine::GameObject* root = world.CreateObject("Mirrors");
    MirrorInputGetter* views[2];
    for (auto*& v : views) {
        engine::GameObject* g = world.CreateObject("View");
        g->transform().SetParent(&root->transform(), false);
        v = g->AddComponent<MirrorInputGetter>();
        v->id = 4;
        v->objectToChangeState = world.CreateObject("Picture");
    }
    auto* handler = root->AddComponent<MirrorInputHandler>();
    // The order decides which view owns id 4: the first in the list is kept. The list is filled
    // before the first step, after which the handler is expected to be listening.
    handler->mirrorInputGetter = {views[0], views[1]};
    world.Step(kFrame);
    EXPECT_EQ(handler->ViewOf(4), views[0]);
    views[1]->OnClickEvent.Invoke(4);  // the duplicate's tap reaches nobody
    EXPECT_TRUE(views[0]->objectToChangeState->activeSelf());
    // The picture of view 0 was still on after the duplicate's event, so this one event turns it
    // off. Had the duplicate been heard too, the two toggles would have cancelled out or hit the
    // wrong picture.
    views[0]->OnClickEvent.Invoke(4);
    EXPECT_FALSE(views[0]->objectToChangeState->activeSelf());
    EXPECT_TRUE(views[1]->objectToChangeState->activeSelf());
}

}  // namespace
}  // namespace controls_test
