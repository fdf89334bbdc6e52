#pragma once
// Services: the World's registry of services, at most one per type. The World owns it
// (World::services()), so a service lives exactly as long as its World: a new World starts with
// none, and nothing one World registered (a singleton's instance, a hub's events and their
// listeners, a flag) can be seen from the next one. This is why tests need no reset hooks.
//
// WHICH WORLD. Code that has a component or an object reaches the registry of that object's
// World (`gameObject().world().services()`). Code with no such context — the static front ends
// the game keeps (`GameEvent::Instance()`, `PanelsHandlerEvent::InformPanelClose()`, ...) — uses
// the current World: World::Current(), the most recently created World still alive (the same
// rule as Time and the finds). With no World alive there is no registry: Services::Current()
// is null, `Find` front ends answer null and `CurrentService<T>()` asserts.
//
// Destruction: the World clears the registry after its objects are gone (their OnDestroy may
// still reach a service), in reverse order of creation, before it stops being the current World.
//
// A NEW SERVICE. Any default-constructible type can be a service; keep its state as members and
// give the game one static front end that reaches the current World's copy:
//
//   class PanelsHandlerEvent {
//   public:
//       static engine::Event<int>& InformPanelClose() {
//           return engine::CurrentService<Hub>().informPanelClose;
//       }
//   private:
//       struct Hub { engine::Event<int> informPanelClose; };
//   };
//
// A component that is the service (one per World, found by others) stores itself in a
// ServiceSlot<T> from its Awake, and its front end reads the slot:
//
//   static Foo* Instance() { return engine::FindServiceSlot<Foo>(); }
//   void Awake() override { engine::ClaimServiceSlot(*this); }   // first one wins
//
// (ClaimServiceSlot and ServiceSlotOf are in World.h: they go through the component's World.)
// A front end that only reads (a flag, a count, "is there one?") uses FindCurrentService and
// answers its empty value when there is no World, so reading never creates or asserts.
//
// The registry is not thread-safe: the main thread owns it, like the World.

#include <cassert>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

namespace detail {
// Services are numbered by type on first use, process-wide (a numbering, not state: every World
// uses the same number for the same type, and the table of one World holds only its own).
inline std::size_t NextServiceTypeIndex() {
    static std::size_t next = 0;
    return next++;
}
template <typename T>
std::size_t ServiceTypeIndex() {
    static const std::size_t index = NextServiceTypeIndex();
    return index;
}
}  // namespace detail

class Services {
public:
    Services() = default;
    ~Services() { Clear(); }
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The registry of the current World (see WHICH WORLD above), or nullptr when no World exists.
    static Services* Current();

    // This registry's T, or nullptr when none was made.
    template <typename T>
    T* Find() const {
        const std::size_t i = detail::ServiceTypeIndex<T>();
        return i < byType_.size() ? static_cast<T*>(byType_[i]) : nullptr;
    }

    // This registry's T, made (value-initialised) on first use.
    template <typename T>
    T& Get() {
        if (T* existing = Find<T>()) return *existing;
        return Emplace<T>();
    }

    // Makes this registry's T from the arguments; a T already there is destroyed first.
    template <typename T, typename... Args>
    T& Emplace(Args&&... args) {
        static_assert(!std::is_reference_v<T> && !std::is_const_v<T>, "a service is a plain object type");
        Remove<T>();
        auto holder = std::make_unique<Holder<T>>(std::forward<Args>(args)...);
        T* value = &holder->value;
        const std::size_t i = detail::ServiceTypeIndex<T>();
        if (byType_.size() <= i) byType_.resize(i + 1, nullptr);
        byType_[i] = value;
        owned_.push_back(Entry{i, std::move(holder)});
        return *value;
    }

    // Destroys this registry's T, if any.
    template <typename T>
    void Remove() {
        const std::size_t i = detail::ServiceTypeIndex<T>();
        if (i >= byType_.size() || !byType_[i]) return;
        byType_[i] = nullptr;
        for (auto it = owned_.begin(); it != owned_.end(); ++it) {
            if (it->type != i) continue;
            std::unique_ptr<HolderBase> gone = std::move(it->holder);
            owned_.erase(it);
            return;  // `gone` is destroyed here, after the table no longer names it
        }
    }

    // Destroys every service, newest first. A service made while others are being destroyed is
    // destroyed too.
    void Clear() {
        while (!owned_.empty()) {
            Entry last = std::move(owned_.back());
            owned_.pop_back();
            byType_[last.type] = nullptr;
            last.holder.reset();
        }
    }

    std::size_t size() const { return owned_.size(); }
    bool empty() const { return owned_.empty(); }

private:
    struct HolderBase {
        virtual ~HolderBase() = default;
    };
    template <typename T>
    struct Holder final : HolderBase {
        template <typename... Args>
        explicit Holder(Args&&... args) : value{std::forward<Args>(args)...} {}
        T value;
    };
    struct Entry {
        std::size_t type;
        std::unique_ptr<HolderBase> holder;
    };
    std::vector<void*> byType_;  // by ServiceTypeIndex; null where this registry has none
    std::vector<Entry> owned_;   // creation order
};

// The current World's T, made on first use. A World must exist (it is asserted): use
// Services::Current() to cope with none.
template <typename T>
T& CurrentService() {
    Services* s = Services::Current();
    assert(s && "no engine::World exists: services belong to a World; create one first");
    return s->Get<T>();
}

// The current World's T, or nullptr when there is no World or it has no T.
template <typename T>
T* FindCurrentService() {
    Services* s = Services::Current();
    return s ? s->Find<T>() : nullptr;
}

// The registered instance of a component service T (one per World). `created` remembers that
// one was created in this World, for services that must not silently come back once destroyed.
template <typename T>
struct ServiceSlot {
    Ref<T> instance;
    bool created = false;
};

// The current World's registered T, or nullptr.
template <typename T>
T* FindServiceSlot() {
    ServiceSlot<T>* slot = FindCurrentService<ServiceSlot<T>>();
    return slot ? slot->instance.Get() : nullptr;
}

}  // namespace engine
