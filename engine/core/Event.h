#pragma once
// Event<Args...>: a multicast callback list raised synchronously in subscription order.
//
// C++ has no delegate equality, so Add returns a token that Remove takes. Removing a listener
// while the event is being raised is safe: the removed listener is not called afterwards (it
// may belong to an object that is being torn down), and its callable is only destroyed once the
// outermost raise has returned, so a listener may remove itself. A listener added during a raise
// is not called by that raise, only by later ones. Raising re-entrantly (a listener raising the
// same event) is allowed. Raising allocates nothing: listeners are called in place (each lives
// in its own node, so adding during a raise cannot move a running callable).
//
// Subscription: the one way a listener is held. `event.Subscribe(cb)` returns a move-only handle
// that removes the listener when it is reset or destroyed, and is released when either end goes:
// if the event is destroyed first (its owner left the scene), the handle just becomes inert.
// SubscriptionSet keeps several together (a component's listeners, released in one call).

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;
inline constexpr EventToken kNoToken = 0;

namespace detail {
// The link between an event and its subscriptions: lives as long as the event does (and moves
// with it); subscriptions hold it weakly, so a destroyed event expires their links.
struct EventLink {
    void* event = nullptr;
    bool (*remove)(void* event, EventToken token) = nullptr;
};
}  // namespace detail

class Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& o) noexcept : link_(std::move(o.link_)), token_(o.token_) { o.token_ = kNoToken; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            link_ = std::move(o.link_);
            token_ = o.token_;
            o.token_ = kNoToken;
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    // Removes the listener if the event still exists; afterwards the handle is empty.
    void Reset() {
        if (token_ == kNoToken) return;
        if (auto link = link_.lock()) link->remove(link->event, token_);
        link_.reset();
        token_ = kNoToken;
    }
    // True while the listener is in place (the event exists and the handle was not reset).
    bool Active() const { return token_ != kNoToken && !link_.expired(); }
    explicit operator bool() const { return Active(); }

private:
    template <typename...>
    friend class Event;
    Subscription(std::weak_ptr<detail::EventLink> link, EventToken token) : link_(std::move(link)), token_(token) {}

    std::weak_ptr<detail::EventLink> link_;
    EventToken token_ = kNoToken;
};

// Several subscriptions released together: `subs_ += button.onClick.Subscribe(...)`.
class SubscriptionSet {
public:
    SubscriptionSet& operator+=(Subscription s) {
        if (s) items_.push_back(std::move(s));
        return *this;
    }
    void Add(Subscription s) { *this += std::move(s); }
    // Removes every listener still in place. Safe to call from inside one of the listeners.
    void Clear() {
        std::vector<Subscription> items = std::move(items_);
        items_.clear();
        items.clear();
    }
    bool empty() const { return items_.empty(); }
    std::size_t size() const { return items_.size(); }

private:
    std::vector<Subscription> items_;
};

template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    // A moved event keeps its subscriptions: the link follows it.
    Event(Event&& o) noexcept
        : listeners_(std::move(o.listeners_)), nextToken_(o.nextToken_), raising_(o.raising_), dirty_(o.dirty_),
          link_(std::move(o.link_)) {
        if (link_) link_->event = this;
    }
    Event& operator=(Event&& o) noexcept {
        if (this != &o) {
            listeners_ = std::move(o.listeners_);
            nextToken_ = o.nextToken_;
            raising_ = o.raising_;
            dirty_ = o.dirty_;
            link_ = std::move(o.link_);
            if (link_) link_->event = this;
        }
        return *this;
    }
    ~Event() = default;  // the link goes with the event: its subscriptions become inert

    // Adds a listener held by the returned subscription (empty for an empty callback).
    [[nodiscard]] Subscription Subscribe(Callback cb) {
        const EventToken t = Add(std::move(cb));
        if (t == kNoToken) return {};
        if (!link_) {
            link_ = std::make_shared<detail::EventLink>();
            link_->event = this;
            link_->remove = [](void* e, EventToken token) { return static_cast<Event*>(e)->Remove(token); };
        }
        return Subscription(link_, t);
    }

    EventToken Add(Callback cb) {
        if (!cb) return kNoToken;
        EventToken t = ++nextToken_;
        listeners_.push_back(std::make_unique<Listener>(Listener{t, std::move(cb), false}));
        return t;
    }

    // Removes the listener with this token; unknown tokens are ignored. Returns true if found.
    bool Remove(EventToken token) {
        if (token == kNoToken) return false;
        for (std::size_t i = 0; i < listeners_.size(); ++i) {
            Listener& l = *listeners_[i];
            if (l.token != token || l.removed) continue;
            if (raising_ > 0) {
                l.removed = true;  // destroyed after the raise
                dirty_ = true;
            } else {
                listeners_.erase(listeners_.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return true;
        }
        return false;
    }

    void Clear() {
        if (raising_ > 0) {
            for (auto& l : listeners_) l->removed = true;
            dirty_ = true;
        } else {
            listeners_.clear();
        }
    }

    bool HasListeners() const { return Count() > 0; }
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(listeners_.begin(), listeners_.end(), [](const auto& l) { return !l->removed; }));
    }

    void Raise(Args... args) {
        const std::size_t n = listeners_.size();  // later additions wait for the next raise
        ++raising_;
        for (std::size_t i = 0; i < n; ++i) {
            Listener* l = listeners_[i].get();
            if (!l->removed) l->cb(args...);
        }
        if (--raising_ == 0 && dirty_) {
            std::erase_if(listeners_, [](const std::unique_ptr<Listener>& l) { return l->removed; });
            dirty_ = false;
        }
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

private:
    struct Listener {
        EventToken token;
        Callback cb;
        bool removed;
    };
    std::vector<std::unique_ptr<Listener>> listeners_;
    EventToken nextToken_ = 0;
    int raising_ = 0;
    bool dirty_ = false;
    std::shared_ptr<detail::EventLink> link_;  // made on the first Subscribe
};

}  // namespace engine
