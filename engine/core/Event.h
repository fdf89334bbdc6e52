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

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using EventToken = std::uint64_t;
inline constexpr EventToken kNoToken = 0;

template <typename... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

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
};

}  // namespace engine
