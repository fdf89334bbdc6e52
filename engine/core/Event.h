#pragma once
// Event<Args...>: a multicast callback list raised synchronously in subscription order.
//
// C++ has no delegate equality, so Add returns a token that Remove takes. Removing a listener
// while the event is being raised is safe: the removed listener is not called afterwards (it
// may belong to an object that is being torn down). A listener added during a raise is not
// called by that raise, only by later ones. Raising re-entrantly (a listener raising the same
// event) is allowed; compaction waits until the outermost raise returns.

#include <algorithm>
#include <cstdint>
#include <functional>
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
        listeners_.push_back({t, std::move(cb)});
        return t;
    }

    // Removes the listener with this token; unknown tokens are ignored. Returns true if found.
    bool Remove(EventToken token) {
        if (token == kNoToken) return false;
        for (auto& l : listeners_) {
            if (l.token == token && l.cb) {
                if (raising_ > 0) {
                    l.cb = nullptr;  // compacted after the raise
                    dirty_ = true;
                } else {
                    listeners_.erase(listeners_.begin() + (&l - listeners_.data()));
                }
                return true;
            }
        }
        return false;
    }

    void Clear() {
        if (raising_ > 0) {
            for (auto& l : listeners_) l.cb = nullptr;
            dirty_ = true;
        } else {
            listeners_.clear();
        }
    }

    bool HasListeners() const {
        for (auto& l : listeners_)
            if (l.cb) return true;
        return false;
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& l : listeners_)
            if (l.cb) ++n;
        return n;
    }

    void Raise(Args... args) {
        const std::size_t n = listeners_.size();  // later additions wait for the next raise
        ++raising_;
        for (std::size_t i = 0; i < n && i < listeners_.size(); ++i) {
            if (listeners_[i].cb) {
                // Copy: the listener may remove itself (nulling the stored function) while running.
                Callback cb = listeners_[i].cb;
                cb(args...);
            }
        }
        if (--raising_ == 0 && dirty_) {
            std::erase_if(listeners_, [](const Listener& l) { return !l.cb; });
            dirty_ = false;
        }
    }
    void operator()(Args... args) { Raise(std::forward<Args>(args)...); }

private:
    struct Listener {
        EventToken token;
        Callback cb;
    };
    std::vector<Listener> listeners_;
    EventToken nextToken_ = 0;
    int raising_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
