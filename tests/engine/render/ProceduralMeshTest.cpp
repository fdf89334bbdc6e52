/*
 * Checks generated meshes by their properties, such as winding, extent and triangle count, and not
 * by exact vertices, so shapes can be restyled without touching the tests. MeshLibrary turns a
 * name and a set of parameters into a mesh and hands the same one out again for equal requests;
 * MeshRenderer chooses its mesh from its own fields in the same terms. Vehicle layouts are
 * compared with the body size they belong to. None of it needs a window or a GL context.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VehicleMeshes.h"

namespace {

using engine::MeshLibrary;
using engine::MeshParams;

// Every built-in mesh, with default and with odd parameters, is a clean triangle list: finite
// positions, unit normals, valid indices, and each triangle wound to face its normal (what the
// renderer's back-face culling relies on).
TEST(ProceduralMeshTest, EveryMeshIsWellFormedAndFacesOutwards) {
    // Uneven sizes, a negative seed and all road markings at once, in contrast to the defaults.
    MeshParams odd;
    odd.size = {3.3f, 7.7f, 13.1f};
    odd.lanes = 5;
    odd.count = 3;
    odd.seed = -7;
    odd.stopLine = odd.stopLineBack = odd.zebra = true;
    // The list is kept by hand: a new built-in mesh is covered only once its name is added here.
    const char* builtIn[] = {"ground",       "road",        "junction",      "zebra",     "stop_line",
                             "kerb",         "sidewalk",    "parking_bay",   "building",  "tree",
                             "bush",         "cone",        "traffic_light", "lamp",      "barrier_arm",
                             "barrier_post", "street_lamp", "shadow",        "box",       "plane",
                             "hatchback",    "sedan",       "suv",           "motorbike", "wheel",
                             "road_arrow"};
    for (const std::string name : builtIn) {
        EXPECT_TRUE(MeshLibrary::Has(name)) << name;
        for (const MeshParams& p : {MeshParams{}, odd}) {
            SCOPED_TRACE(name + " " + p.Key());
            auto mesh = MeshLibrary::Get(name, p);
            ASSERT_NE(mesh, nullptr);
            ASSERT_GT(mesh->triangleCount(), 0u);
            // Normals and colours run parallel to the positions. These are ASSERTs because the
            // loops below use position indices to read the normals.
            ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
            ASSERT_EQ(mesh->colors.size(), mesh->positions.size());
            EXPECT_LT(mesh->triangleCount(), 20000u) << "low-poly means low";
            int wrongWay = 0;
            for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
                const auto a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
                // All three indices are checked before any of them is used to read a position.
                ASSERT_LT(std::max({a, b, c}), mesh->positions.size());
                // The cross product of two edges points to the side from which the corners run
                // anticlockwise in right-handed axes: (0,0,0), (1,0,0), (0,1,0) give (0,0,1). Its
                // length is twice the triangle's area.
                const glm::vec3 n = glm::cross(mesh->positions[b] - mesh->positions[a],
                                               mesh->positions[c] - mesh->positions[a]);
                // A triangle with practically no area has no direction to compare.
                if (glm::length(n) < 1e-9f) continue;
                // Only the sign counts, as a smoothed vertex normal may lean away from the flat
                // face. Wrong triangles are counted, so that a bad mesh gives one failure with a
                // total and not one for each triangle.
                if (glm::dot(n, mesh->normals[a]) <= 0.0f) ++wrongWay;
            }
            EXPECT_EQ(wrongWay, 0);
            for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
                ASSERT_TRUE(std::isfinite(mesh->positions[i].x) && std::isfinite(mesh->positions[i].y) &&
                            std::isfinite(mesh->positions[i].z));
                ASSERT_NEAR(glm::length(mesh->normals[i]), 1.0f, 1e-3f);
            }
        }
    }
}

// Size parameters set the footprint: roads and bodies are as wide and long as asked, and stand on
// the ground.
TEST(ProceduralMeshTest, SizeSetsTheFootprint) {
    struct Case {
        const char* mesh;
        glm::vec3 size;
        // A fraction of the asked size, not metres: 0.12 on a width of 1.7 allows about 0.2 either
        // way.
        float tolerance;
    };
    const Case cases[] = {
        {"road", {7, 0, 20}, 0.01f},
        {"road", {12, 0, 40}, 0.01f},
        {"hatchback", {1.7f, 1.5f, 3.8f}, 0.12f},
        {"sedan", {1.9f, 1.4f, 4.9f}, 0.12f},
        {"suv", {2.0f, 1.9f, 4.8f}, 0.12f},
        {"building", {8, 20, 14}, 0.1f},
        {"box", {2, 3, 4}, 0.001f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mesh);
        MeshParams p;
        p.size = c.size;
        auto m = MeshLibrary::Get(c.mesh, p);
        ASSERT_NE(m, nullptr);
        const glm::vec3 extent = m->boundsMax() - m->boundsMin();
        EXPECT_NEAR(extent.x, c.size.x, c.size.x * c.tolerance);
        EXPECT_NEAR(extent.z, c.size.z, c.size.z * c.tolerance);
        const std::string name = c.mesh;
        if (name == "box") {
            // The box is centred on its origin, so a height of 3 puts its top at 1.5.
            EXPECT_NEAR(m->boundsMax().y, c.size.y / 2, 1e-4f);
        }
        if (name == "hatchback" || name == "sedan" || name == "suv") {
            // Vehicle bodies stand on the ground, so their top is compared with the full height.
            // It may rise up to 0.1 above the asked size but not fall short of it.
            EXPECT_GE(m->boundsMax().y, c.size.y - 1e-4f);
            EXPECT_LE(m->boundsMax().y, c.size.y + 0.1f);
        }
    }
}

// Content can ask for anything; what it gets is bounded and finite.
TEST(ProceduralMeshTest, AbsurdSizesAreBounded) {
    const float absurd[] = {1e30f, -5.0f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()};
    for (const std::string name :
         {"road", "kerb", "sidewalk", "building", "ground", "zebra", "parking_bay", "barrier_arm"}) {
        for (float v : absurd) {
            SCOPED_TRACE(name + " " + std::to_string(v));
            MeshParams p;
            p.size = glm::vec3(v);
            // Over a billion repeats and a negative lane count go in together with the absurd
            // size, so a generator that looped on the raw values would show in the triangle limit
            // or never finish.
            p.count = 1 << 30;
            p.lanes = -3;
            auto m = MeshLibrary::Get(name, p);
            ASSERT_NE(m, nullptr);
            EXPECT_LT(m->triangleCount(), 200000u);
            EXPECT_TRUE(std::isfinite(m->boundsMax().x) && std::isfinite(m->boundsMin().z));
            EXPECT_LE(m->boundsMax().x - m->boundsMin().x, 2000.0f);
        }
    }
}

// Compares the meshes by identity, not by shape: equal parameters must return the very same
// object, and a different seed alone must be enough for another one.
TEST(ProceduralMeshTest, SameParametersShareOneMeshAndUnknownNamesGiveNone) {
    MeshParams a;
    a.seed = 1;
    MeshParams b = a;
    b.seed = 2;
    EXPECT_EQ(MeshLibrary::Get("tree", a), MeshLibrary::Get("tree", a));
    EXPECT_NE(MeshLibrary::Get("tree", a), MeshLibrary::Get("tree", b));
    EXPECT_EQ(MeshLibrary::Get("no_such_mesh"), nullptr);
    EXPECT_FALSE(MeshLibrary::Has("no_such_mesh"));
}

TEST(ProceduralMeshTest, MarkingsFollowTheRoadOptions) {
    MeshParams plain;
    MeshParams marked;
    marked.stopLine = true;
    marked.zebra = true;
    auto p = MeshLibrary::Get("road", plain), m = MeshLibrary::Get("road", marked);
    EXPECT_GT(m->triangleCount(), p->triangleCount());
    // The stop line lies across the lanes heading +Z (the -X half: traffic keeps left) near the +Z end.
    bool stopLineFound = false;
    for (std::size_t i = 0; i < m->positions.size(); ++i) {
        const glm::vec3 q = m->positions[i];
        // Height and a strong red channel pick out the light paint lying above the road surface;
        // the x and z ranges then narrow it to the place where the line belongs.
        if (q.y > 0.03f && q.x < -1.0f && q.z > 4.0f && q.z < 6.0f && m->colors[i].r > 0.9f)
            stopLineFound = true;
    }
    EXPECT_TRUE(stopLineFound);
    MeshParams wide;
    wide.lanes = 4;
    EXPECT_GT(MeshLibrary::Get("road", wide)->triangleCount(), p->triangleCount());
}

TEST(ProceduralMeshTest, RegisteredGeneratorsReplaceCachedMeshes) {
    // Counts how often a generator runs, which tells a cached answer from a rebuilt one.
    int built = 0;
    MeshLibrary::Register("test_quad", [&](const MeshParams&) {
        ++built;
        auto m = std::make_shared<engine::Mesh>();
        m->positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
        m->indices = {0, 1, 2};
        m->MarkChanged();
        return m;
    });
    auto first = MeshLibrary::Get("test_quad");
    MeshLibrary::Get("test_quad");
    EXPECT_EQ(built, 1);
    // Registering the name again has to drop the mesh cached under it; otherwise the next Get
    // would return the first mesh and built would stay at 1.
    MeshLibrary::Register("test_quad", [&](const MeshParams&) {
        ++built;
        return std::make_shared<engine::Mesh>();
    });
    EXPECT_NE(MeshLibrary::Get("test_quad"), first);
    EXPECT_EQ(built, 2);
}

// Wheels and lamps of every body go where the body has its wheel arches and lamp housings.
TEST(VehicleLayoutTest, PartsSitInsideTheBody) {
    using K = engine::VehicleMeshes::Kind;
    for (K kind : {K::Hatchback, K::Sedan, K::Suv, K::Motorbike}) {
        for (float scale : {0.8f, 1.0f, 1.3f}) {
            // Packs kind and scale into one number for the failure text: a kind with value 2 at
            // scale 1.3 reads 21.3.
            SCOPED_TRACE(static_cast<int>(kind) * 10 + scale);
            // A zero size asks for the kind's default size, which the scales then multiply.
            const auto def = engine::VehicleMeshes::GetLayout(kind, glm::vec3(0));
            const auto l = engine::VehicleMeshes::GetLayout(kind, def.size * scale);
            EXPECT_NEAR(l.size.z, def.size.z * scale, 1e-4f);
            EXPECT_GT(l.frontAxleZ, 0.0f);
            EXPECT_LT(l.rearAxleZ, 0.0f);
            // The front edge of the wheel, axle plus radius, may pass the front of the body by 1
            // cm at most; the next check mirrors this at the rear, where z is negative.
            EXPECT_LT(l.frontAxleZ + l.wheelRadius, l.size.z * 0.5f + 0.01f);
            EXPECT_GT(l.rearAxleZ - l.wheelRadius, -l.size.z * 0.5f - 0.01f);
            EXPECT_LE(l.wheelX + l.wheelWidth * 0.5f, l.size.x * 0.5f + 1e-4f);
            const bool bike = kind == K::Motorbike;  // a bike's lamps sit above its wheels
            // A car's headlamp must lie ahead of the front axle, a bike's only ahead of the
            // middle.
            EXPECT_GT(l.headlamp.z, bike ? 0.0f : l.frontAxleZ);
            EXPECT_LT(l.tailLamp.z, bike ? 0.0f : l.rearAxleZ);
            EXPECT_GT(l.headlamp.y, l.wheelRadius * 0.5f);
            EXPECT_LT(l.headlamp.y, l.size.y);
            MeshParams p;
            p.size = l.size;
            auto body = engine::VehicleMeshes::Body(kind, p);
            EXPECT_GE(body->boundsMin().y, -1e-3f) << "bodies stand on the ground";
        }
    }
}

TEST(MeshRendererTest, UnknownMeshIsReportedOnceAndDrawsNothing) {
    int errors = 0;
    std::string text;
    // The capture refers to local variables, so it has to be removed before they go out of scope.
    // Up to that point the test uses only EXPECT, which does not leave the function early.
    engine::Log::SetCapture([&](engine::LogLevel level, std::string_view t) {
        if (level == engine::LogLevel::Error) {
            ++errors;
            text = t;
        }
    });
    engine::World world;
    auto* r = world.CreateObject("Thing")->AddComponent<engine::MeshRenderer>();
    r->mesh = "spaceship";
    EXPECT_EQ(r->sharedMesh(), nullptr);
    EXPECT_EQ(r->sharedMesh(), nullptr);
    // Changed parameters call for a new lookup, but the same unknown name must not be reported a
    // second time.
    r->size = {2, 2, 2};
    EXPECT_EQ(r->sharedMesh(), nullptr);
    engine::Log::SetCapture(nullptr);
    EXPECT_EQ(errors, 1);
    EXPECT_NE(text.find("'Thing'"), std::string::npos);
    EXPECT_NE(text.find("'spaceship'"), std::string::npos);
    EXPECT_NE(text.find("hatchback"), std::string::npos) << "the message lists the known meshes";
    // The failure does not stick: a known name makes the same renderer work again.
    r->mesh = "cone";
    EXPECT_NE(r->sharedMesh(), nullptr);
}

// The mesh follows the fields as they stand at each sharedMesh() call. One set from code overrides
// them, and setting null hands the choice back to the fields, which gives the wide road again.
TEST(MeshRendererTest, ParametersChosenAfterAddingAreTheOnesDrawn) {
    engine::World world;
    auto* r = world.CreateObject("Road")->AddComponent<engine::MeshRenderer>();
    r->mesh = "road";
    auto narrow = r->sharedMesh();
    r->size = {12, 0, 20};
    auto wide = r->sharedMesh();
    EXPECT_NE(narrow, wide);
    EXPECT_NEAR(wide->boundsMax().x - wide->boundsMin().x, 12.0f, 0.01f);
    auto code = std::make_shared<engine::Mesh>();
    r->SetMesh(code);
    EXPECT_EQ(r->sharedMesh(), code);
    r->SetMesh(nullptr);
    EXPECT_EQ(r->sharedMesh(), wide);
}

}  // namespace
