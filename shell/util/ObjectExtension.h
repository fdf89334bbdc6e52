#pragma once
// Helpers on lists, layer masks and durations.

#include <algorithm>
#include <chrono>
#include <vector>

class ObjectExtension {
public:
    ObjectExtension() = delete;

    // True when `layer` (0..31) is set in `mask`; layers outside that range are never in a mask.
    static bool Contains(int mask, int layer);

    // The duration cut to whole seconds (toward zero), in its own unit.
    template <typename Rep, typename Period>
    static std::chrono::duration<Rep, Period> StripMilliseconds(std::chrono::duration<Rep, Period> d) {
        using std::chrono::duration_cast;
        return duration_cast<std::chrono::duration<Rep, Period>>(duration_cast<std::chrono::seconds>(d));
    }

    // Adds item unless it is already in the list; true when added.
    template <typename T>
    static bool AddOnce(std::vector<T>& list, const T& item) {
        if (std::find(list.begin(), list.end(), item) != list.end()) return false;
        list.push_back(item);
        return true;
    }

    // Removes the first occurrence of item; true when one was removed.
    template <typename T>
    static bool RemoveIfPresent(std::vector<T>& list, const T& item) {
        const auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }
};
