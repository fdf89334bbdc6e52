#pragma once
// Checks<T, V>: a check bound to a control (its CheckReference() is bound in content, for example
// to a button's press). Reference is found in the scene on the first frame when not authored.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ReflectionFwd.h"

template <typename T, typename V>
class Checks : public engine::Component {
public:
    engine::Ref<T> Reference;
    V referenceValue{};

    virtual void OnPointerDown() {}
    void Start() override;
    virtual void CheckReference() = 0;

    static void Describe(engine::Fields<Checks>& f);
};
