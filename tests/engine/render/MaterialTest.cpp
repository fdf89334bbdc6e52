/*
 * Checks how a material stores its named properties and how mesh renderers share or separate their
 * materials. A renderer's authored fields lead to a shared material, equal looks giving the same
 * one; the first call to material() gives that renderer an instance of its own, which
 * drawMaterial() then returns. Most of this runs on plain objects in a world without a window. The
 * last test draws two lamps through RenderFixture and is skipped where no GL context can be
 * created.
 */
#include <gtest/gtest.h>

#include "GlTestWindow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

TEST(MaterialTest, NamedPropertiesAndAliases) {
    engine::Material m;
    EXPECT_EQ(m.GetColor("_Color"), glm::vec4(1.0f));
    EXPECT_FLOAT_EQ(m.GetFloat("_EmissionValue"), 1.0f);

    m.SetColor("_BaseColor", {0.2f, 0.4f, 0.6f, 1});
    EXPECT_EQ(m.GetColor("_Color"), glm::vec4(0.2f, 0.4f, 0.6f, 1));  // one base colour, two names
    m.SetColor("_EmissionColor", {1, 0.5f, 0, 1});
    m.SetFloat("_EmissionValue", 2.0f);
    // The emission is the colour times the value: (1, 0.5, 0) * 2 = (2, 1, 0).
    EXPECT_EQ(m.emission(), glm::vec3(2, 1, 0));
    // Written under one name and read under another: both stand for one stored value.
    m.SetFloat("_Glossiness", 3.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Smoothness"), 1.0f);  // clamped to 0..1

    // Names the shader does not use are kept for whoever reads them back.
    EXPECT_FALSE(m.HasProperty("_Tint"));
    m.SetFloat("_Tint", 0.25f);
    m.SetColor("_Rim", {0, 1, 0, 1});
    EXPECT_TRUE(m.HasProperty("_Tint"));
    EXPECT_FLOAT_EQ(m.GetFloat("_Tint"), 0.25f);
    EXPECT_EQ(m.GetColor("_Rim"), glm::vec4(0, 1, 0, 1));
    // A name that was never set reads as zero and is no error, so only HasProperty tells it from a
    // stored zero.
    EXPECT_FLOAT_EQ(m.GetFloat("_Nothing"), 0.0f);
    EXPECT_EQ(m.GetColor("_Nothing"), glm::vec4(0.0f));

    EXPECT_FALSE(m.transparent());
    // Set through the alias _Color; an alpha of 0.5 is enough to make the material count as
    // transparent.
    m.SetColor("_Color", {1, 1, 1, 0.5f});
    EXPECT_TRUE(m.transparent());
}

// Changes both a property the shader uses and a custom one on the clone, so a copy that still
// shared either with its source would show up in the source's values.
TEST(MaterialTest, CloneIsIndependentAndHasItsOwnIdentity) {
    engine::Material m;
    m.SetFloat("_Custom", 1.0f);
    auto c = m.Clone();
    EXPECT_NE(c->id(), m.id());
    c->SetFloat("_EmissionValue", 5.0f);
    c->SetFloat("_Custom", 2.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_EmissionValue"), 1.0f);
    EXPECT_FLOAT_EQ(m.GetFloat("_Custom"), 1.0f);
    EXPECT_FLOAT_EQ(c->GetFloat("_Custom"), 2.0f);
}

class MaterialInstanceTest : public ::testing::Test {
protected:
    // Every lamp gets the same look, and only name and position differ, so two of them qualify for
    // one shared material. The emission value of 0 keeps the lamp dark while its emission colour
    // stays authored.
    engine::MeshRenderer* Lamp(const char* name, const glm::vec3& pos) {
        engine::GameObject* g = world.CreateObject(name);
        g->transform().SetPosition(pos);
        auto* r = g->AddComponent<engine::MeshRenderer>();
        r->mesh = "box";
        r->color = {0.1f, 0.0f, 0.0f, 1};
        r->emissionColor = {1, 0, 0, 1};
        r->emissionValue = 0.0f;
        return r;
    }
    engine::World world;
};

// Two cars from one prefab share their lamp material until a script touches one of them.
TEST_F(MaterialInstanceTest, ChangingOneRenderersMaterialLeavesTheOthersAlone) {
    engine::MeshRenderer* a = Lamp("A", {0, 0, 0});
    engine::MeshRenderer* b = Lamp("B", {0, 0, 0});
    ASSERT_EQ(a->sharedMaterial(), b->sharedMaterial());  // authored alike: one material, one batch
    a->material().SetFloat("_EmissionValue", 1.5f);
    EXPECT_TRUE(a->hasOwnMaterial());
    EXPECT_FALSE(b->hasOwnMaterial());
    EXPECT_FLOAT_EQ(a->drawMaterial()->GetFloat("_EmissionValue"), 1.5f);
    EXPECT_FLOAT_EQ(b->drawMaterial()->GetFloat("_EmissionValue"), 0.0f);
    // sharedMaterial() goes on returning the authored material after a has its own, so the two
    // calls on a now disagree: 1.5 against 0.
    EXPECT_FLOAT_EQ(a->sharedMaterial()->GetFloat("_EmissionValue"), 0.0f);
    // The instance keeps the rest of the authored look.
    EXPECT_EQ(a->material().GetColor("_EmissionColor"), glm::vec4(1, 0, 0, 1));
    // Repeated calls return the same instance.
    EXPECT_EQ(&a->material(), &a->material());
}

TEST_F(MaterialInstanceTest, DifferentLooksGetDifferentSharedMaterialsAndFollowEdits) {
    engine::MeshRenderer* a = Lamp("A", {0, 0, 0});
    engine::MeshRenderer* b = Lamp("B", {0, 0, 0});
    // Nothing announces this edit to the renderer; sharedMaterial() has to go by the fields as
    // they are when it is called.
    b->color = {0, 0, 1, 1};
    EXPECT_NE(a->sharedMaterial(), b->sharedMaterial());
    EXPECT_EQ(b->sharedMaterial()->GetColor("_Color"), glm::vec4(0, 0, 1, 1));
    b->color = a->color;  // edited back: shares again
    EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
    auto custom = std::make_shared<engine::Material>();
    a->SetSharedMaterial(custom);
    a->color = {0, 1, 0, 1};  // an explicit shared material wins over the authored look
    EXPECT_EQ(a->sharedMaterial(), custom);
}

// The same independence, seen on screen: one lamp lit, its twin dark.
class MaterialRenderTest : public rendertest::RenderFixture {};

TEST_F(MaterialRenderTest, OneLitLampDoesNotLightItsTwin) {
    auto lamp = [&](const glm::vec3& p) {
        engine::GameObject* g = world->CreateObject("Lamp");
        g->transform().SetPosition(p);
        auto* r = g->AddComponent<engine::MeshRenderer>();
        r->mesh = "box";
        r->color = {0.1f, 0.0f, 0.0f, 1};
        r->emissionColor = {1, 0, 0, 1};
        r->emissionValue = 0.0f;
        return r;
    };
    engine::MeshRenderer* left = lamp({-1.5f, 0, 6});
    engine::MeshRenderer* right = lamp({1.5f, 0, 6});
    auto* cam = world->CreateObject("Camera")->AddComponent<engine::Camera>();
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->backgroundColor = {0, 0, 0, 1};
    // Must come before the frame is rendered. Only the right lamp gets an instance, so the shared
    // materials still compare equal at the end.
    right->material().SetFloat("_EmissionValue", 1.0f);

    const engine::Image img = RenderFrames(1);
    // Screen points count y from the bottom and image rows from the top, hence the flip: y 0 in a
    // 240 pixel high view is row 239.
    auto at = [&](const glm::vec3& p) {
        const glm::vec3 s = cam->WorldToScreenPoint(p);
        return img.At(static_cast<int>(s.x), cam->pixelHeight() - 1 - static_cast<int>(s.y));
    };
    // The boxes are centred at z 6, so z 5.5 samples the face turned to the camera.
    EXPECT_GT(at({1.5f, 0, 5.5f}).r, 240);
    EXPECT_LT(at({-1.5f, 0, 5.5f}).r, 90);
    EXPECT_EQ(left->sharedMaterial(), right->sharedMaterial());
}

}  // namespace
