#pragma once
// ValueChangeData<T>: a small observable value. Every write of Value stores the value, raises
// onValueChanged with it and then calls the callback given to the constructor (after the listeners,
// so the callback sees a value every listener has already seen).
//
// Not copyable: the listeners belong to this one object.

#include <functional>
#include <utility>

#include "engine/core/Event.h"

template <class T>
class ValueChangeData {
public:
    explicit ValueChangeData(std::function<void()> onChanged, T initial = T{})
        : value_(std::move(initial)), onChanged_(std::move(onChanged)) {}
    ValueChangeData(const ValueChangeData&) = delete;
    ValueChangeData& operator=(const ValueChangeData&) = delete;

    const T& Value() const { return value_; }
    void Value(T value) {
        value_ = std::move(value);
        onValueChanged.Raise(value_);
        if (onChanged_) onChanged_();
    }

    engine::Event<T> onValueChanged;

private:
    T value_;
    std::function<void()> onChanged_;
};
