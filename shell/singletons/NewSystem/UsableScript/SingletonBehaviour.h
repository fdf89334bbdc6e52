#pragma once
// NewSystem::UsableScript::SingletonBehaviour<T>: base of the services that must exist whenever
// they are asked for (SceneLoader, LevelUnlockManager, InventoryManager, LanguageManager, ...).
//
// Instance(): the stored component; if there is none, the first T found in the loaded scenes
// (inactive ones included); if there is still none and no T was ever created, a new object named
// after T's type with a T on it. `instanceCreated` remembers that a T was created, so a service
// that was created once and then destroyed is not silently re-created: Instance() reads null.
//
// When a T is created (Awake) it clears `instanceCreated`, then reads Instance() (which may find
// this very component by the search). If that is this component it sets `instanceCreated`;
// otherwise it logs "<Type> already present in the scene so no need to use this " and removes
// itself at the end of the frame. Creation work of a concrete service goes in OnCreated(), which
// runs only for the component that is the instance.
//
// The instance and `instanceCreated` are the current World's (a ServiceSlot<T> in its
// engine::Services): a new World starts with neither, so it creates its own T again.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace NewSystem::UsableScript {

template <typename T>
class SingletonBehaviour : public engine::Component {
public:
    static T* Instance() {
        engine::World* world = engine::World::Current();
        if (!world) return nullptr;
        engine::ServiceSlot<T>& slot = world->services().Get<engine::ServiceSlot<T>>();
        if (!slot.instance) {
            slot.instance = world->FindObjectOfType<T>(true);
            if (!slot.instance && !slot.created) {
                engine::GameObject* holder = world->CreateObject(engine::ShortTypeName(typeid(T)));
                // AddComponent runs Awake at once, and Awake stores the new component.
                T* created = holder->AddComponent<T>();
                if (!slot.instance) slot.instance = created;
            }
        }
        return slot.instance.Get();
    }

    static bool InstanceCreated() {
        engine::ServiceSlot<T>* slot = engine::FindCurrentService<engine::ServiceSlot<T>>();
        return slot && slot->created;
    }

    void Awake() final {
        T* self = static_cast<T*>(this);
        engine::ServiceSlot<T>& slot = engine::ServiceSlotOf<T>(*self);
        // A stored instance destroyed earlier in this frame is about to go: search again.
        if (T* current = slot.instance.Get(); current && current != self && current->IsBeingDestroyed())
            slot.instance.Reset();
        slot.created = false;
        if (Instance() == self) {
            slot.created = true;
            OnCreated();
            return;
        }
        engine::Log::Info("{} already present in the scene so no need to use this ", TypeName());
        engine::Destroy(this);
    }

protected:
    // Runs once, for the component that became the instance.
    virtual void OnCreated() {}
};

}  // namespace NewSystem::UsableScript
