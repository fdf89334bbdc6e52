#pragma once
// CrashLog: on a button, passes "Clicked_ " + Name to FirebaseInit::LogToText on each click (which
// records nothing). Name is trimmed; an empty one takes the object's name.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/ReflectionFwd.h"

class CrashLog : public engine::Component {
public:
    std::string Name;

    // The text a click passes on.
    std::string ClickText() const;
    void OnClick();

    void Start() override;
    void OnDestroy() override;
    static void Describe(engine::Fields<CrashLog>& f);

private:
    engine::Subscription click_;
};
