#pragma once
// Utils::SingletonBehaviour<T>: base of the online-service controllers (FirebaseController,
// AnalyticsController, RemoteConfigController, GameStartSaver).
//
// GetInstance(): the stored component; if there is none, the first T found in the loaded scenes
// (inactive ones included) is stored; it stays null when there is none. Nothing is created on
// demand. A T whose creation (Awake) finds that GetInstance() is not itself removes itself at the
// end of the frame, silently. Creation work of a concrete service goes in OnCreated(), which runs
// only for the component that is the instance.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace Utils {

template <typename T>
class SingletonBehaviour : public engine::Component {
public:
    static T* GetInstance() {
        if (!instance_) instance_ = engine::FindObjectOfType<T>(true);
        return instance_.Get();
    }

    static void ResetForTests() { instance_.Reset(); }

    void Awake() final {
        T* self = static_cast<T*>(this);
        // A stored instance destroyed earlier in this frame is about to go: search again.
        if (T* current = instance_.Get(); current && current != self && current->IsBeingDestroyed())
            instance_.Reset();
        if (GetInstance() != self) {
            engine::Destroy(this);
            return;
        }
        OnCreated();
    }

protected:
    // Runs once, for the component that became the instance.
    virtual void OnCreated() {}

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace Utils
