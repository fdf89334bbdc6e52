/*
 * Sets the shared flag that tokens poll, unless the source is disposed.
 */
#include "shell/timing/CancellationSource.h"

namespace KelmoPlugins {

bool CancellationSource::Cancel() {
    if (state_->disposed) return false;
    state_->cancelled = true;
    return true;
}

}  // namespace KelmoPlugins
