#pragma once
// SimpleEvents: the lifecycle of its object as content-bindable events, so a scene can react to
// an object being created, starting, shown, hidden or destroyed without code of its own.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"
#include "engine/core/SerializedEvent.h"

class SimpleEvents : public engine::Component {
public:
    engine::SerializedEvent<> awake;
    engine::SerializedEvent<> start;
    engine::SerializedEvent<> enable;
    engine::SerializedEvent<> disable;
    engine::SerializedEvent<> destroyed;

    void Awake() override { awake.Invoke(); }
    void Start() override { start.Invoke(); }
    void OnEnable() override { enable.Invoke(); }
    void OnDisable() override { disable.Invoke(); }
    void OnDestroy() override { destroyed.Invoke(); }

    static void Describe(engine::Fields<SimpleEvents>& f);
};
