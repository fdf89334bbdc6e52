/*
 * Listens on the log event from Start until OnDestroy. The subscribed callback captures this, so
 * the subscription must be dropped before the component goes away.
 */
#include "shell/debug/GlobalDebugger.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

void GlobalDebugger::Start() {
    subscription_ =
        onLogCall().Subscribe([this](const std::string& text, ELogType type) { Forward(text, type); });
}

void GlobalDebugger::OnDestroy() {
    subscription_.Reset();
}

void GlobalDebugger::Forward(const std::string& text, ELogType type) const {
    if (!useLog) return;
    // Each known type returns from inside the switch. A value outside the enum, such as a cast 3,
    // falls out of it and is reported with its number.
    switch (type) {
        case ELogType::NormalLog: engine::Log::Write(engine::LogLevel::Normal, text); return;
        case ELogType::WarningLog: engine::Log::Write(engine::LogLevel::Warning, text); return;
        case ELogType::ErrorLog: engine::Log::Write(engine::LogLevel::Error, text); return;
    }
    engine::Log::Warning("GlobalDebugger: unknown log type {} for the line: {}", static_cast<int>(type), text);
}

void GlobalDebugger::Describe(engine::Fields<GlobalDebugger>& f) {
    Singleton::Describe(f);
    f("useLog", &GlobalDebugger::useLog);
}

ZEN_COMPONENT(GlobalDebugger);
