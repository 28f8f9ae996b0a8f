/*
 * Forwards messages to the engine's debug log at a fixed level, with exceptions and failed
 * assertions written as errors.
 */
#include "foundation/Debug.h"

#include "engine/Application.h"
#include "engine/DebugLog.h"
#include "engine/LogLevel.h"

using engine::LogLevel;
using engine::WriteDebugLog;

void Debug::Log(std::string_view message) { WriteDebugLog(LogLevel::Output, message); }

void Debug::LogWarning(std::string_view message) { WriteDebugLog(LogLevel::Warning, message); }

void Debug::LogError(std::string_view message) { WriteDebugLog(LogLevel::Error, message); }

void Debug::LogException(const std::exception& e) { WriteDebugLog(LogLevel::Error, e.what()); }

// A failed condition is only logged and execution goes on, so code after the call must still cope
// with it.
void Debug::Assert(bool condition, std::string_view message) {
    if (!condition) WriteDebugLog(LogLevel::Error, message);
}

bool Debug::isDebugBuild() { return engine::Application::isDevelopmentBuild(); }
