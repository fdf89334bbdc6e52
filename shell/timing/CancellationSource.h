#pragma once
// CancellationSource: the write side of a cancellation. Cancel() marks every token handed out;
// Dispose() ends the source's use (a disposed source can no longer be cancelled, so Cancel()
// reports false), while its tokens keep their last state.

#include <memory>

#include "shell/timing/CancellationToken.h"

namespace KelmoPlugins {

class CancellationSource {
public:
    CancellationSource() : state_(std::make_shared<CancellationToken::State>()) {}

    CancellationToken Token() const { return CancellationToken(state_); }

    // Requests cancellation. False when the source was already disposed (nothing changes then).
    bool Cancel();
    void Dispose() { state_->disposed = true; }

    bool IsCancellationRequested() const { return state_->cancelled; }
    bool IsDisposed() const { return state_->disposed; }

private:
    std::shared_ptr<CancellationToken::State> state_;
};

}  // namespace KelmoPlugins
