#pragma once
// How a named time-out ended: it ran to its end, or it was cancelled before that.

namespace KelmoPlugins {

enum class TimeOut_E {
    completed = 0,
    cancelled = 1,
};

}  // namespace KelmoPlugins
