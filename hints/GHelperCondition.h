#pragma once
// GHelperCondition<T>: what a hint hands to its condition. The condition stores in it the object
// it judged, so the hint (and a test) can see what was watched. A generation-checked handle: a
// watched object that went reads as null.

#include "engine/core/Ref.h"

template <typename T>
class GHelperCondition {
public:
    engine::Ref<T> item;

    void SetItem(T* value) { item = value; }
    T* GetItem() const { return item.Get(); }
};
