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

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace NewSystem::UsableScript {

template <typename T>
class SingletonBehaviour : public engine::Component {
public:
    static T* Instance() {
        if (!instance_) {
            instance_ = engine::FindObjectOfType<T>(true);
            if (!instance_ && !instanceCreated_) {
                engine::GameObject* holder = engine::World::Get().CreateObject(engine::ShortTypeName(typeid(T)));
                // AddComponent runs Awake at once, and Awake stores the new component.
                T* created = holder->AddComponent<T>();
                if (!instance_) instance_ = created;
            }
        }
        return instance_.Get();
    }

    static bool InstanceCreated() { return instanceCreated_; }

    static void ResetForTests() {
        instance_.Reset();
        instanceCreated_ = false;
    }

    void Awake() final {
        T* self = static_cast<T*>(this);
        // A stored instance destroyed earlier in this frame is about to go: search again.
        if (T* current = instance_.Get(); current && current != self && current->IsBeingDestroyed())
            instance_.Reset();
        instanceCreated_ = false;
        if (Instance() == self) {
            instanceCreated_ = true;
            OnCreated();
            return;
        }
        engine::Log::Info("{} already present in the scene so no need to use this ", TypeName());
        engine::Destroy(this);
    }

protected:
    // Runs once, for the component that became the instance.
    virtual void OnCreated() {}

private:
    static inline engine::Ref<T> instance_;
    static inline bool instanceCreated_ = false;
};

}  // namespace NewSystem::UsableScript
