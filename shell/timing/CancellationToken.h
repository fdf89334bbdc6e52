#pragma once
// CancellationToken: the read side of a CancellationSource. Work that may be called off polls
// IsCancellationRequested() at its own wait points. A default token is never cancelled. A token
// stays readable after its source has been disposed.

#include <memory>

namespace KelmoPlugins {

class CancellationToken {
public:
    // Shared by a source and its tokens.
    struct State {
        bool cancelled = false;
        bool disposed = false;
    };

    CancellationToken() = default;

    bool IsCancellationRequested() const { return state_ && state_->cancelled; }
    // False for a default token, which nothing can cancel.
    bool CanBeCanceled() const { return static_cast<bool>(state_); }

private:
    friend class CancellationSource;
    explicit CancellationToken(std::shared_ptr<const State> state) : state_(std::move(state)) {}

    std::shared_ptr<const State> state_;
};

}  // namespace KelmoPlugins
