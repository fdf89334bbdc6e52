#pragma once
// Singleton<T>: base of the level's scene services (GamePlayManager, GameEvent, ...).
//
//   class GameEvent : public Singleton<GameEvent> { ... };
//
// Instance() returns the stored component and nothing else: there is no search and no creation
// on demand, so it is null until the service has been created. The first T to be created
// (Awake) stores itself; a T created while another one is stored removes itself at the end of
// the frame and does nothing more, so the first one keeps serving. The instance is held as a
// generation-checked handle: once that component is destroyed, Instance() reads null instead of
// dangling (and a later T may take its place). The slot belongs to the World (engine::Services):
// Instance() reads the current World's, and a new World has none.
//
// Creation work of a concrete service goes in OnCreated(), which runs only for the component
// that became the instance. Awake itself is final so a duplicate can never run it.
//
// Fields: a concrete service that authors fields of its own lists them after the base's:
//   static void Describe(engine::Fields<GameEvent>& f) { Singleton::Describe(f); f(...); }

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/World.h"

template <typename T>
class Singleton : public engine::Component {
public:
    // Keep the service's object across scene loads.
    bool dontDestroyOnLoad = false;

    static T* Instance() { return engine::FindServiceSlot<T>(); }

    void Awake() final {
        // A stored instance that is already on its way out (destroyed this frame) no longer
        // counts: the newcomer takes over instead of both being gone at the end of the frame.
        if (!engine::ClaimServiceSlot(*static_cast<T*>(this))) {
            engine::Destroy(this);
            return;
        }
        if (dontDestroyOnLoad) engine::DontDestroyOnLoad(&gameObject());
        OnCreated();
    }

    static void Describe(engine::Fields<T>& f) {
        f("dontDestroyOnLoad", static_cast<bool T::*>(&Singleton::dontDestroyOnLoad));
    }

protected:
    // Runs once, for the component that became the instance, right after it stored itself.
    virtual void OnCreated() {}
};
