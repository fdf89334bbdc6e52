#pragma once
// ComponentSet<T>: the enabled components of one render type, in the order they were enabled.
// Components add themselves in OnEnable and leave in OnDisable (which also runs before
// destruction), so the renderer walks short lists instead of searching every component.

#include <algorithm>
#include <vector>

namespace engine {

template <typename T>
class ComponentSet {
public:
    void Add(T* c) {
        if (std::find(items_.begin(), items_.end(), c) == items_.end()) items_.push_back(c);
    }
    void Remove(T* c) { std::erase(items_, c); }
    const std::vector<T*>& items() const { return items_; }

private:
    std::vector<T*> items_;
};

}  // namespace engine
