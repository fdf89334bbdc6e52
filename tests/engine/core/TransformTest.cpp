/*
 * Builds small hierarchies in a fresh World for each test and checks poses, parenting, active
 * state, component queries and object references against values worked out by hand. Poses are
 * compared within a tolerance, while identities and counts are compared exactly. Each World owns
 * the objects it creates, so the raw pointers and Transform references hold only until the object
 * is destroyed or the World leaves scope. Destruction is delayed, so the reference test has to
 * step the World before it can see an object gone.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/World.h"

using namespace engine;

namespace {
// The tolerance is absolute and applies to each component separately. Both vectors are printed on
// failure, since the condition by itself would just say false.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps))) << a.x << "," << a.y << "," << a.z << " vs " << b.x << ","
                                                        << b.y << "," << b.z;
}
}  // namespace

TEST(Transform, EulerAnglesRoundTripAndFollowTheAxisConvention) {
    const glm::vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 90.5f, 1}, {45, 180, 270}, {89, 45, 0}};
    for (const auto& e : cases) {
        const glm::quat q = EulerToQuat(e);
        // Compares a rotated vector and not the angles, because different Euler triples can
        // describe the same rotation. The components 1, 2, 3 all differ, so swapped axes would
        // show.
        ExpectNear(glm::vec3(EulerToQuat(QuatToEuler(q)) * glm::vec3(1, 2, 3)), q * glm::vec3(1, 2, 3));
    }
    // A positive yaw turns forward (+Z) toward +X.
    ExpectNear(EulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    // Angles come back in positive form: -90 is returned as 270.
    ExpectNear(QuatToEuler(EulerToQuat({0, -90, 0})), {0, 270, 0});
}

TEST(Transform, WorldAndLocalPosesThroughTheHierarchy) {
    World w;
    Transform& parent = w.CreateObject("p")->transform();
    Transform& child = w.CreateObject("c")->transform();
    parent.SetPosition({10, 0, 0});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale({2, 2, 2});
    child.SetParent(&parent, false);
    child.SetLocalPosition({0, 0, 1});
    // The local point (0,0,1) is scaled by 2 to (0,0,2), turned by the 90 degree yaw to (2,0,0),
    // then moved by (10,0,0) to give (12,0,0).
    ExpectNear(child.position(), {12, 0, 0});
    ExpectNear(child.forward(), {1, 0, 0});
    ExpectNear(parent.InverseTransformPoint(child.position()), {0, 0, 1});

    // Keeping the world pose when re-parented, and when un-parented.
    Transform& other = w.CreateObject("o")->transform();
    other.SetPosition({-5, 3, 0});
    // With true the local pose is recomputed: under a parent at (-5,3,0) the child's local
    // position has to become (17,-3,0) for its world position to stay at (12,0,0).
    child.SetParent(&other, true);
    ExpectNear(child.position(), {12, 0, 0});
    // The factor 2 came from the old parent. The new one has scale 1, so the child's own local
    // scale must take it over.
    ExpectNear(child.lossyScale(), {2, 2, 2});
    child.SetParent(nullptr, true);
    ExpectNear(child.position(), {12, 0, 0});
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_EQ(other.childCount(), 0u);
}

TEST(Transform, RefusesCyclesAndKeepsSiblingOrder) {
    World w;
    Transform& a = w.CreateObject("a")->transform();
    Transform& b = w.CreateObject("b")->transform();
    Transform& c = w.CreateObject("c")->transform();
    b.SetParent(&a);
    c.SetParent(&a);
    a.SetParent(&b);  // would be a cycle: refused
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(a.GetChild(0), &b);
    // The children were b, c in the order they were attached; now they are c, b, which puts b at
    // index 1.
    c.SetAsFirstSibling();
    EXPECT_EQ(a.GetChild(0), &c);
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    EXPECT_EQ(a.Find("b"), &b);
    Transform& d = w.CreateObject("d")->transform();
    d.SetParent(&b);
    EXPECT_EQ(a.Find("b/d"), &d);
    EXPECT_TRUE(d.IsChildOf(a));
}

TEST(Transform, ReparentingUnderAnInactiveParentDeactivates) {
    struct C : Component {
        int disables = 0;
        void OnDisable() override { ++disables; }
    };
    World w;
    GameObject* off = w.CreateObject("off");
    off->SetActive(false);
    GameObject* g = w.CreateObject("g");
    auto* c = g->AddComponent<C>();
    // Only activeInHierarchy depends on the ancestors. The object's own flag stays true, and the
    // change reaches its components as a single OnDisable.
    g->transform().SetParent(&off->transform());
    EXPECT_FALSE(g->activeInHierarchy());
    EXPECT_TRUE(g->activeSelf());
    EXPECT_EQ(c->disables, 1);
}

TEST(Queries, FindComponentsByHierarchyTypeAndTag) {
    struct A : Component {};
    // B derives from A, so a query for A must also match a B.
    struct B : A {};
    World w;
    GameObject* root = w.CreateObject("root");
    GameObject* mid = w.CreateObject("mid");
    GameObject* leaf = w.CreateObject("leaf");
    mid->transform().SetParent(&root->transform());
    leaf->transform().SetParent(&mid->transform());
    auto* b = leaf->AddComponent<B>();
    auto* a = root->AddComponent<A>();
    leaf->SetTag("Obstacles");

    EXPECT_EQ(root->GetComponentInChildren<B>(), b);
    EXPECT_EQ(leaf->GetComponentInParent<A>(), b) << "its own object first";
    EXPECT_EQ(mid->GetComponentInParent<A>(), a);
    // The search includes the starting object: a on root itself and b on leaf make 2.
    EXPECT_EQ(root->GetComponentsInChildren<A>().size(), 2u);
    EXPECT_EQ(FindObjectOfType<B>(), b);
    EXPECT_EQ(GameObject::FindWithTag("Obstacles"), leaf);

    // Leaf's own flag is untouched, yet it is inactive through its parent. Queries skip it from
    // here on unless they are passed true.
    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<B>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<B>(true), b);
    EXPECT_EQ(FindObjectOfType<B>(), nullptr);
    EXPECT_EQ(FindObjectOfType<B>(true), b);
    EXPECT_EQ(GameObject::FindWithTag("Obstacles"), nullptr);
    EXPECT_EQ(w.Find("leaf"), nullptr);
}

TEST(Ref, GenerationCheckSurvivesSlotReuse) {
    World w;
    GameObject* g = w.CreateObject("first");
    Ref<GameObject> r(g);
    // The id is copied while g is alive, because g must not be read after the step below.
    const ObjectId id = g->Id();
    Destroy(g);
    w.Step(0.01f);
    EXPECT_FALSE(r);
    GameObject* h = w.CreateObject("second");  // likely reuses the slot
    EXPECT_FALSE(r) << "a new object in the old slot is not the old object";
    EXPECT_NE(h->GetInstanceID(), 0);
    EXPECT_EQ(Object::Resolve(id), nullptr);
    Ref<Component> rc(&h->transform());
    EXPECT_EQ(rc.Get(), &h->transform());
}
