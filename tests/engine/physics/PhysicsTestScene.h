/*
 * Each builder creates an object in the given World, places it by its centre and returns a raw
 * pointer, so a test can go on configuring it. TriggerLog sends its three trigger callbacks
 * through Add into one list; a test steps the world first and then reads the entries or tallies
 * one kind with Count.
 */
#pragma once
// Small builders shared by the physics tests: a ground slab, boxes, spheres, trigger volumes,
// and a component that records the trigger callbacks it receives.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

// The slab is 2 high and centred on its object, so the centre goes 1 below `top`: with top 0 it
// spans y from -2 to 0.
inline engine::GameObject* Ground(engine::World& w, float top = 0.0f) {
    engine::GameObject* g = w.CreateObject("Ground");
    g->transform().SetPosition({0, top - 1.0f, 0});
    g->AddComponent<engine::BoxCollider>()->SetSize({200, 2, 200});
    return g;
}

// With `body` false no Rigidbody is added and `mass` is ignored, which leaves a static solid box.
inline engine::GameObject* Box(engine::World& w, const std::string& name, const glm::vec3& pos,
                               const glm::vec3& size = glm::vec3(1.0f), float mass = 1.0f, bool body = true) {
    engine::GameObject* g = w.CreateObject(name);
    g->transform().SetPosition(pos);
    if (body) g->AddComponent<engine::Rigidbody>()->SetMass(mass);
    g->AddComponent<engine::BoxCollider>()->SetSize(size);
    return g;
}

inline engine::GameObject* TriggerBox(engine::World& w, const std::string& name, const glm::vec3& pos,
                                      const glm::vec3& size) {
    engine::GameObject* g = w.CreateObject(name);
    g->transform().SetPosition(pos);
    auto* c = g->AddComponent<engine::BoxCollider>();
    c->SetSize(size);
    c->SetIsTrigger(true);
    return g;
}

// Records "Enter:Other", "Stay:Other", "Exit:Other" with the step number.
struct TriggerLog : engine::Component {
    struct Entry {
        std::string what;
        std::string other;
        std::uint64_t step;
    };
    std::vector<Entry> entries;
    // Not owned: the counter must stay alive while callbacks can arrive. While it is null, entries
    // carry step 0.
    std::uint64_t* stepCounter = nullptr;
    void Add(const char* what, engine::Collider& other) {
        entries.push_back({what, other.name(), stepCounter ? *stepCounter : 0});
    }
    void OnTriggerEnter(engine::Collider& o) override { Add("Enter", o); }
    void OnTriggerStay(engine::Collider& o) override { Add("Stay", o); }
    void OnTriggerExit(engine::Collider& o) override { Add("Exit", o); }
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& e : entries) n += e.what == what;
        return n;
    }
};

}  // namespace physics_test
