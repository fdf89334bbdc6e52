#pragma once
// ListenerBindings: the listeners a component adds to events it does not own (buttons, sliders,
// settings records, static hubs), kept together so that they can all be removed at once.
//
// A listener on an event that belongs to another component is removed only while that component
// still exists: a scene tears its objects down in any order, and the event went with its owner.
// Events with no owning component (static hubs, the process-wide settings records) must outlive
// the bindings.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SerializedEvent.h"

class ListenerBindings {
public:
    ListenerBindings() = default;
    ListenerBindings(const ListenerBindings&) = delete;
    ListenerBindings& operator=(const ListenerBindings&) = delete;
    ~ListenerBindings() { Release(); }

    // A listener on an event of the component `owner` (a button's onClick, a slider's onValueChanged).
    template <typename... A, typename F>
    void Add(engine::Component& owner, engine::SerializedEvent<A...>& event, F&& listener) {
        const engine::EventToken token = event.AddListener(std::forward<F>(listener));
        entries_.push_back(
            {engine::Ref<engine::Component>(&owner), true, [&event, token] { event.RemoveListener(token); }});
    }
    // A listener on a code event of the component `owner` (a service's change notice).
    template <typename... A, typename F>
    void Add(engine::Component& owner, engine::Event<A...>& event, F&& listener) {
        const engine::EventToken token = event.Add(std::forward<F>(listener));
        entries_.push_back({engine::Ref<engine::Component>(&owner), true, [&event, token] { event.Remove(token); }});
    }
    // A listener on an event that outlives these bindings.
    template <typename... A, typename F>
    void Add(engine::Event<A...>& event, F&& listener) {
        const engine::EventToken token = event.Add(std::forward<F>(listener));
        entries_.push_back({{}, false, [&event, token] { event.Remove(token); }});
    }

    // Removes every listener still in place.
    void Release() {
        std::vector<Entry> entries = std::move(entries_);
        entries_.clear();
        for (Entry& e : entries)
            if (!e.owned || e.owner.Get()) e.remove();
    }
    bool empty() const { return entries_.empty(); }

private:
    struct Entry {
        engine::Ref<engine::Component> owner;
        bool owned;
        std::function<void()> remove;
    };
    std::vector<Entry> entries_;
};
