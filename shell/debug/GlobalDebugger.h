#pragma once
// GlobalDebugger: forwards the lines sent on onLogCall() to the engine log at their level, while
// useLog is set. Any code may send on onLogCall(); without a debugger in the scene nothing is
// written.

#include <string>

#include "shell/debug/ELogType.h"
#include "shell/singletons/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/Services.h"

class GlobalDebugger : public Singleton<GlobalDebugger> {
public:
    static engine::Event<std::string, ELogType>& onLogCall() {
        return engine::CurrentService<Hub>().onLogCall;
    }

    bool useLog = false;

    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::Fields<GlobalDebugger>& f);

private:
    void Forward(const std::string& text, ELogType type) const;

    engine::Subscription subscription_;

    // This World's values behind the accessors above (a service, see engine/core/Services.h).
    struct Hub {
        engine::Event<std::string, ELogType> onLogCall;
    };
};
