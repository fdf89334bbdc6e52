#pragma once
// ComponentEventListener: one listener on an Event that belongs to another component (a car's
// gear event, a level service's outcome event). The listener is removed on Release (and on
// destruction) only while that component still exists: objects of a scene are torn down in any
// order, and the event goes with its owner.

#include <functional>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

template <typename... Args>
class ComponentEventListener {
public:
    ComponentEventListener() = default;
    ComponentEventListener(const ComponentEventListener&) = delete;
    ComponentEventListener& operator=(const ComponentEventListener&) = delete;
    ~ComponentEventListener() { Release(); }

    // Listens to `event` of `owner` (dropping any earlier subscription first).
    void Listen(engine::Component& owner, engine::Event<Args...>& event, std::function<void(Args...)> listener) {
        Release();
        owner_ = &owner;
        event_ = &event;
        token_ = event.Add(std::move(listener));
    }
    void Release() {
        if (event_ && owner_.Get()) event_->Remove(token_);
        event_ = nullptr;
        owner_.Reset();
        token_ = engine::kNoToken;
    }
    // Subscribed to an owner that still exists.
    bool listening() const { return event_ && owner_.Get(); }
    engine::Component* owner() const { return owner_.Get(); }

private:
    engine::Ref<engine::Component> owner_;
    engine::Event<Args...>* event_ = nullptr;
    engine::EventToken token_ = engine::kNoToken;
};
