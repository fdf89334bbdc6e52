/*
 * Builds game objects and runs the Awake, OnEnable and OnDisable callbacks as their effective
 * activity changes. SetActive stores the object's own flag and, when the effective state flips,
 * PropagateActivation walks the components and then the children. Attach sends a new component
 * down the same activation path, unless the world has a batch open. Callbacks run synchronously
 * and may alter the hierarchy, so state is checked again after them. Searches and destruction are
 * handed to the World.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, Scene* scene)
    : world_(&world), name_(std::move(name)), sceneHandle_(scene ? scene->handle : 0) {
    NotePhasesOf<Transform>();
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    t->gameObject_ = this;
    t->awoken_ = t->started_ = true;  // the transform has no behaviour of its own
    // Added directly because Attach refuses a Transform; this also makes it the first entry in
    // components_.
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return World::Get().CreateObject(std::move(name)); }

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

Scene* GameObject::scene() const {
    // Only the root's handle counts, so a child's own sceneHandle_ may be out of date after
    // reparenting.
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return world_->FindScene(t->gameObject().sceneHandle_);
}

void GameObject::SetName(std::string n) {
    name_ = std::move(n);
    world_->TouchObject(*this);
}

void GameObject::SetTag(std::string t) {
    tag_ = std::move(t);
    world_->TouchObject(*this);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    world_->TouchRegistry();
    // Under an inactive parent both readings are false, so SetActive(true) just stores the flag
    // and no callback runs.
    const bool before = activeInHierarchy();
    activeSelf_ = active;
    const bool after = activeInHierarchy();
    if (before != after) PropagateActivation(after);
}

void GameObject::PropagateActivation(bool nowActive) {
    if (destroying_) return;
    world_->TouchObject(*this);  // findable or not now, whether or not their callbacks run
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (nowActive)
            ActivateComponent(c);
        else
            DeactivateComponent(c);
        // a callback may have flipped this object back; stop propagating a stale state
        if (activeInHierarchy() != nowActive) return;
    }
    // The children as they were (a callback may reparent some), copied into a scratch list per
    // depth whose capacity is kept: showing or hiding a panel allocates nothing once warm.
    static std::vector<std::vector<Transform*>> scratch;
    // Shared by nested calls, including a SetActive made inside a callback, so each running level
    // keeps its own list.
    static std::size_t depth = 0;
    if (scratch.size() <= depth) scratch.resize(depth + 1);
    scratch[depth].assign(transform_->children().begin(), transform_->children().end());
    ++depth;
    for (std::size_t i = 0; i < scratch[depth - 1].size(); ++i) {
        Transform* ch = scratch[depth - 1][i];  // by index: deeper levels may grow `scratch`
        GameObject& g = ch->gameObject();
        // A child that is itself switched off was already inactive in effect, so its subtree has
        // no change to see.
        if (g.activeSelf_ && ch->parent() == transform_) g.PropagateActivation(nowActive);
    }
    --depth;
}

void GameObject::ActivateComponent(Component& c) {
    if (world_->lifecycleSuppressed() || c.destroying_ || world_->batchDepth_ > 0) return;
    World::RunningScope running(*world_, &c, "Awake");
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        // Awake may have switched the object off; awoken_ stays set, so a later activation goes
        // straight to OnEnable.
        if (!activeInHierarchy() || c.destroying_) return;
    }
    if (c.enabled_ && !c.enableCalled_) {
        // Set before the call, so that if OnEnable deactivates the object, OnDisable still runs to
        // match it.
        c.enableCalled_ = true;
        world_->TouchComponent(c);
        world_->phase_ = "OnEnable";
        c.OnEnable();
    }
}

void GameObject::DeactivateComponent(Component& c) {
    World::RunningScope running(*world_, &c, "OnDisable");
    if (c.enableCalled_) {
        c.enableCalled_ = false;
        world_->TouchComponent(c);
        c.OnDisable();
    }
    // Outside the check above, so routines stop even if OnEnable never ran.
    if (c.routines_ > 0) c.StopAllCoroutines();
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
    if (!c) return nullptr;
    if (dynamic_cast<Transform*>(c.get())) {
        Log::Error("'{}' already has a Transform; a second one is not added", name_);
        return nullptr;
    }
    Component* raw = c.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    world_->RegisterComponent(raw);
    if (world_->batchDepth_ > 0) {
        // Pushed once per component, so batch_ can hold the same object several times.
        world_->batch_.push_back(this);
    } else if (activeInHierarchy() && !destroying_) {
        ActivateComponent(*raw);
    }
    return raw;
}

GameObject* GameObject::Find(const std::string& name) { return World::Get().Find(name); }
GameObject* GameObject::FindWithTag(const std::string& tag) { return World::Get().FindWithTag(tag); }
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    return World::Get().FindGameObjectsWithTag(tag);
}

void Destroy(GameObject* object) {
    if (object) object->world().Destroy(object);
}
void Destroy(Component* component) {
    // The world is reached through the owner, so the component must already be attached.
    if (component) component->gameObject().world().Destroy(component);
}
void DontDestroyOnLoad(GameObject* object) {
    if (object) object->world().DontDestroyOnLoad(object);
}

}  // namespace engine
