// The garage screen: paging through the vehicles with wrap, the preview model on the turntable,
// the figures shown, the colour steps with wrap, and both choices kept across a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dashboard/VehicleMaterialUpdater.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Text.h"
#include "garage/CarChoice.h"
#include "garage/VehiclePreview.h"
#include "shell/save/SaveKeys.h"
#include "shell/save/SaveManager.h"
#include "tests/engine/prefs/LogLines.h"
#include "tests/garage/GarageFixture.h"

namespace garage_test {
namespace {

// Pages the garage through its carousel and colour updater, then reads the outcome back from the
// selection manager, the model under the preview point, the text objects and the preference store.
// Open() has to run before the carousel, colours or selection pointers are used, and a second
// Open() destroys the first world, so those pointers are filled again. After a carousel move a
// Step() comes before the selection, model or texts are read, whereas the preview's paint is
// checked straight after a colour change. Logged() matches whole log lines, not parts of them.
bool Logged(const LogLines& log, const std::string& text) {
    for (const LogLines::Line& l : log.All())
        if (l.text == text) return true;
    return false;
}

// The one display model on the turntable and the paint of its body.
struct PreviewModel {
    // Stays empty unless exactly one model stands on the turntable.
    std::string name;
    // Stays all zero when the model has no body updater or no renderer, so comparing it with a
    // real colour fails.
    glm::vec4 paint{0.0f};
};

class GarageTest : public GarageFixture {
protected:
    PreviewModel Preview() const {
        PreviewModel m;
        engine::GameObject* point = PreviewPoint();
        // Demanding a single child makes every name check a check for leftovers too: an old model
        // still beside the new one gives an empty name.
        if (!point || point->transform().childCount() != 1) return m;
        engine::GameObject& model = point->transform().GetChild(0)->gameObject();
        m.name = model.name();
        if (auto* body = model.GetComponentInChildren<VehicleMaterialUpdater>())
            if (body->renderer) m.paint = body->renderer->drawMaterial()->color();
        return m;
    }
    // A missing object or text component yields a marker with the object's name, so a failed
    // comparison shows which one was absent.
    std::string TextOf(const std::string& object) const {
        engine::GameObject* g = world->Find(object);
        auto* t = g ? g->GetComponent<engine::ui::Text>() : nullptr;
        return t ? t->text : "<missing " + object + ">";
    }
};

TEST_F(GarageTest, TheCarouselPagesThroughEveryVehicleWithWrap) {
    Open();
    EXPECT_EQ(Selected(), "Santro") << "the default vehicle on a fresh start";
    EXPECT_EQ(Preview().name, "SantroPreview");
    EXPECT_EQ(TextOf("Name"), "Santro");
    EXPECT_EQ(TextOf("Top speedValue"), "158 km/h");
    EXPECT_EQ(TextOf("0-100 km/hValue"), "15.3 s");
    VehicleItemProfile slow;  // a vehicle that never reaches 100 km/h says so
    slow.zeroTo100Seconds = -1.0f;
    EXPECT_EQ(GarageView::ZeroTo100Text(slow), "Not reached");

    std::vector<int> changes;
    // Added after Open(), so only the moves made below are recorded, not the choice made while the
    // scene loads.
    carousel->onChoiceChanged.AddListener([&](int i) { changes.push_back(i); });
    const std::vector<std::string> order = {"Sedan", "SUV", "Motorbike"};
    for (const std::string& v : order) {
        carousel->Next();
        Step();
        EXPECT_EQ(Selected(), v);
        EXPECT_EQ(Preview().name, v + "Preview") << "one model at a time";
    }
    EXPECT_EQ(TextOf("0-100 km/hValue"), "17.9 s");
    EXPECT_EQ(TextOf("GearboxValue"), "5 gears");
    {
        // The capture covers this one call. The message accompanies the wrap and does not stop it:
        // after the next Step() the first vehicle is selected.
        LogLines log;
        carousel->Next();
        EXPECT_TRUE(Logged(log, "Already last panel"));
    }
    Step();
    EXPECT_EQ(Selected(), "Santro");
    {
        LogLines log;
        carousel->Previous();
        EXPECT_TRUE(Logged(log, "No prev panel"));
    }
    Step();
    EXPECT_EQ(Selected(), "Motorbike");
    EXPECT_EQ(Preview().name, "MotorbikePreview");
    // Three Next() calls give 1, 2, 3, the fourth wraps to 0, and Previous() from 0 wraps to 3.
    // Each move is announced once.
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3, 0, 3}));
}

TEST_F(GarageTest, TheTurntableTurnsFifteenDegreesASecond) {
    Open();
    engine::GameObject* point = PreviewPoint();
    ASSERT_NE(point, nullptr);
    const glm::vec3 before = point->transform().forward();
    Step(120);  // two seconds
    const glm::vec3 after = point->transform().forward();
    // 120 steps of 1/60 s at 15 degrees a second make 30 degrees. The clamp keeps a dot product
    // rounded just above 1 from turning acos into NaN. The angle carries no sign, so either
    // direction of turning passes.
    EXPECT_NEAR(glm::degrees(std::acos(glm::clamp(glm::dot(before, after), -1.0f, 1.0f))), 30.0f, 0.5f);
}

TEST_F(GarageTest, ColoursStepWithWrapAndRepaintThePreview) {
    Open();
    ASSERT_GE(colours->allColorProfiles.size(), 8u) << "at least eight colours to choose from";
    EXPECT_EQ(colours->GetColorData().colorName, "Red") << "the authored default with nothing stored";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(SaveKeys::VehicleColor)) << "nothing is stored until a choice";
    std::vector<std::string> announced;
    colours->onColorDataChanged.Add([&](const VehicleColorData& d) { announced.push_back(d.colorName); });

    colours->ChangeVehicleColorPrevious();
    EXPECT_EQ(colours->GetColorData().colorName, "Sky Blue") << "previous on the first is the last";
    colours->ChangeVehicleColorNext();
    EXPECT_EQ(colours->GetColorData().colorName, "Red") << "next on the last is the first";
    // Read from the store itself, not from the updater, to show that the step was saved as well as
    // applied.
    auto stored = SaveManager::Load<VehicleColorData>(SaveKeys::VehicleColor);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->colorName, "Red");
    colours->ChangeVehicleColorNext();
    EXPECT_EQ(announced, (std::vector<std::string>{"Sky Blue", "Red", "Blue"}));
    // No Step() since the change, so the repaint has to happen within the call that changes the
    // colour.
    EXPECT_EQ(Preview().paint, colours->GetColorData().Color()) << "the preview follows at once";
    EXPECT_EQ(TextOf("ColourName"), "Blue");
}

TEST_F(GarageTest, TheChoicesAreKeptAcrossARestart) {
    Open();
    carousel->Next();
    carousel->Next();  // SUV
    colours->ChangeVehicleColorTo(1);  // Blue
    Step();
    // Copied by value, because the next Open() destroys the updater it came from.
    const glm::vec4 blue = colours->GetColorData().Color();

    Open();  // the game starts again over the same store
    EXPECT_EQ(Selected(), "SUV");
    EXPECT_EQ(carousel->currentIndex(), 2) << "the carousel opens on the stored vehicle";
    EXPECT_EQ(Preview().name, "SUVPreview");
    EXPECT_EQ(colours->GetColorData().colorName, "Blue");
    EXPECT_EQ(Preview().paint, blue);
    EXPECT_EQ(VehicleSelectionManager::StoredChoicePrefab(), "SUV");
}

TEST_F(GarageTest, AStoredChoiceTheGarageNoLongerOffersFallsBackToTheDefaults) {
    // Both bad values are written before Open(), since the garage reads its stored choices while
    // it starts.
    engine::PlayerPrefs::SetString(SaveKeys::SelectedVehicle, "Tractor");
    engine::PlayerPrefs::SetString(SaveKeys::VehicleColor, "{not json");
    LogLines log;
    EXPECT_EQ(VehicleSelectionManager::StoredChoicePrefab(), "") << "not handed to a level run";
    Open();
    EXPECT_EQ(Selected(), "Santro");
    EXPECT_EQ(carousel->currentIndex(), 0);
    EXPECT_EQ(colours->GetColorData().colorName, "Red");
    // Opening replaces the stored "Tractor" with "Santro", so the store agrees with what is on the
    // turntable.
    EXPECT_EQ(engine::PlayerPrefs::GetString(SaveKeys::SelectedVehicle), "Santro") << "the shown vehicle is the choice";
}

}  // namespace
}  // namespace garage_test
