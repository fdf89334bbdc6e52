// The body paint: the garage's colour service when the scene has one, else the stored choice,
// else the authored paint; applied to every painted body part.
#include <gtest/gtest.h>

#include <string>

#include "dashboard/IVehicleColorSource.h"
#include "dashboard/VehicleMaterialUpdater.h"
#include "engine/render/MeshRenderer.h"
#include "shell/save/SaveKeys.h"
#include "tests/dashboard/DashboardFixture.h"

namespace dashboard_test {
namespace {

// Must equal the colour written in the JSON bodies below, because the tests take it as the paint
// that stays when nothing overrides it.
const glm::vec4 kAuthored{0.85f, 0.12f, 0.1f, 1.0f};
// Matches the window's colour in BuildBody, which no test may change.
const glm::vec4 kGlass{0.2f, 0.25f, 0.3f, 1.0f};

// A component so that it can sit in the scene like a real service. Setting the data does not
// announce it: a test raises the event itself, which lets it separate the starting colour from a
// later change.
struct FakeColorService : engine::Component, IVehicleColorSource {
    VehicleColorData data;
    engine::Event<const VehicleColorData&> changed;
    const VehicleColorData& GetColorData() const override { return data; }
    engine::Event<const VehicleColorData&>& OnColorDataChanged() override { return changed; }
};

VehicleColorData Colour(const std::string& name, glm::vec4 c) {
    VehicleColorData d;
    d.colorName = name;
    d.color = {c.r, c.g, c.b, c.a};
    return d;
}

class BodyColour : public DashboardWorld {
protected:
    // A body of two painted parts and an unpainted window, authored red.
    void BuildBody() {
        // The shell's updater names no renderer and must use the one on its own object, while the
        // bonnet's names its renderer by id, so both ways are covered. The glass has no updater.
        Build(Json::parse(R"([{"id": "body", "name": "Body", "children": [
            {"id": "shell", "name": "Shell", "components": [
                {"type": "MeshRenderer", "mesh": "hatchback", "color": [0.85, 0.12, 0.1, 1]},
                {"type": "VehicleMaterialUpdater"}]},
            {"id": "bonnet", "name": "Bonnet", "components": [
                {"type": "MeshRenderer", "mesh": "box", "color": [0.85, 0.12, 0.1, 1]},
                {"type": "VehicleMaterialUpdater", "renderer": "bonnet"}]},
            {"id": "glass", "name": "Glass", "components": [
                {"type": "MeshRenderer", "mesh": "box", "color": [0.2, 0.25, 0.3, 1]}]}]}])"));
        for (const char* part : {"Shell", "Bonnet"}) painted.push_back(world.Find(part)->GetComponent<engine::MeshRenderer>());
        glass = world.Find("Glass")->GetComponent<engine::MeshRenderer>();
    }
    // Checks the material that is really drawn, both its main colour and the diffuse property,
    // since either could be left behind. The glass is checked each time too, so paint that spreads
    // too far is caught.
    void ExpectPaint(const glm::vec4& c) {
        for (engine::MeshRenderer* r : painted) {
            EXPECT_EQ(r->drawMaterial()->color(), c) << r->name();
            EXPECT_EQ(r->drawMaterial()->GetColor(VehicleMaterialUpdater::kDiffuseColor), c) << r->name();
        }
        EXPECT_EQ(glass->drawMaterial()->color(), kGlass) << "unpainted parts keep their colour";
    }

    std::vector<engine::MeshRenderer*> painted;
    engine::MeshRenderer* glass = nullptr;
};

TEST_F(BodyColour, TheStoredChoicePaintsEveryBodyPart) {
    const glm::vec4 blue{0.1f, 0.2f, 0.9f, 1.0f};
    // Saved before the body is built, so the choice is already there when the updaters first look
    // for it.
    Colour("Blue", blue).Save(std::string(SaveKeys::VehicleColor));
    BuildBody();
    Frame();
    ExpectPaint(blue);
}

TEST_F(BodyColour, WithNothingUsableStoredTheAuthoredPaintStays) {
    struct Case {
        const char* what;
        const char* stored;  // nullptr: nothing stored
    };
    for (Case c : {Case{"nothing stored", nullptr}, Case{"damaged text", "{not json"}, Case{"a list", "[1, 2]"}}) {
        SCOPED_TRACE(c.what);
        // Each row runs in its own world instead of the fixture's, so a new updater meets that
        // row's stored text. For the first row nothing is written and the key stays absent.
        FreshStatics fresh;
        if (c.stored) engine::PlayerPrefs::SetString(SaveKeys::VehicleColor, c.stored);
        engine::World w;
        engine::LoadContext ctx("paint");
        // The batch holds back waking until the objects are fully wired, as in a scene load.
        w.BeginBatch();
        ASSERT_TRUE(engine::Content::BuildObjects(Json::parse(R"([{"id": "body", "components": [
            {"type": "MeshRenderer", "mesh": "box", "color": [0.85, 0.12, 0.1, 1]},
            {"type": "VehicleMaterialUpdater"}]}])"), w, w.activeScene(), ctx));
        w.EndBatch();
        w.Step(1.0f / 60);
        auto* r = w.FindObjectOfType<engine::MeshRenderer>();
        EXPECT_EQ(r->drawMaterial()->color(), kAuthored);
    }
}

TEST_F(BodyColour, StoredChannelsOutsideTheRangeAreClamped) {
    engine::PlayerPrefs::SetString(SaveKeys::VehicleColor, R"({"colorName": "Odd", "color": {"r": 3, "g": -1, "a": 0.5}})");
    BuildBody();
    Frame();
    // Red comes down from 3 to 1, green comes up from -1 to 0, and the alpha of 0.5 is in range
    // and passes unchanged.
    ExpectPaint({1.0f, 0.0f, 1.0f, 0.5f});  // b keeps its default
}

TEST_F(BodyColour, TheGaragesColourServiceWinsAndEveryChangeRepaints) {
    // A different colour is stored on purpose: white on the body can then have come only from the
    // service, which is in the scene before the body is built.
    Colour("Blue", {0.1f, 0.2f, 0.9f, 1.0f}).Save(std::string(SaveKeys::VehicleColor));
    auto* service = world.CreateObject("Garage")->AddComponent<FakeColorService>();
    const glm::vec4 white{0.95f, 0.95f, 0.95f, 1.0f};
    service->data = Colour("White", white);
    BuildBody();
    Frame();
    ExpectPaint(white);

    const glm::vec4 green{0.1f, 0.6f, 0.2f, 1.0f};
    service->data = Colour("Green", green);
    // No frame runs after this, so both parts must be repainted by the event itself.
    service->changed.Raise(service->data);
    ExpectPaint(green);
}

}  // namespace
}  // namespace dashboard_test
