/*
 * Applies debugMode once, at Awake, to the engine log level and to PrintLog's process-wide flag;
 * changing the field later has no effect by itself.
 */
#include "shell/debug/DebugManager.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "shell/debug/PrintLog.h"

void DebugManager::Awake() {
    if (debugMode) {
        engine::Log::SetMinimumLevel(engine::LogLevel::Normal);
        PrintLog::StartLog();
    } else {
        PrintLog::StopLog();
        engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    }
}

void DebugManager::Describe(engine::Fields<DebugManager>& f) { f("debugMode", &DebugManager::debugMode); }

ZEN_COMPONENT(DebugManager);
