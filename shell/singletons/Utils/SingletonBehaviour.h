#pragma once
// Utils::SingletonBehaviour<T>: base of the online-service controllers (FirebaseController,
// AnalyticsController, RemoteConfigController, GameStartSaver).
//
// GetInstance(): the stored component; if there is none, the first T found in the loaded scenes
// (inactive ones included) is stored; it stays null when there is none. Nothing is created on
// demand. A T whose creation (Awake) finds that GetInstance() is not itself removes itself at the
// end of the frame, silently. Creation work of a concrete service goes in OnCreated(), which runs
// only for the component that is the instance.
//
// The stored instance is the current World's (a ServiceSlot<T> in its engine::Services), so a
// new World starts with none.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Utils {

template <typename T>
class SingletonBehaviour : public engine::Component {
public:
    static T* GetInstance() {
        engine::World* world = engine::World::Current();
        if (!world) return nullptr;
        engine::ServiceSlot<T>& slot = world->services().Get<engine::ServiceSlot<T>>();
        if (!slot.instance) slot.instance = world->FindObjectOfType<T>(true);
        return slot.instance.Get();
    }

    void Awake() final {
        T* self = static_cast<T*>(this);
        engine::ServiceSlot<T>& slot = engine::ServiceSlotOf<T>(*self);
        // A stored instance destroyed earlier in this frame is about to go: search again.
        if (T* current = slot.instance.Get(); current && current != self && current->IsBeingDestroyed())
            slot.instance.Reset();
        if (GetInstance() != self) {
            engine::Destroy(this);
            return;
        }
        OnCreated();
    }

protected:
    // Runs once, for the component that became the instance.
    virtual void OnCreated() {}
};

}  // namespace Utils
