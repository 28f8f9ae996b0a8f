#include "foundation/Debug.h"

#include "engine/Application.h"
#include "engine/Log.h"

void Debug::Log(std::string_view message) { engine::Log::Output(message); }

void Debug::LogWarning(std::string_view message) { engine::Log::Warning(message); }

void Debug::LogError(std::string_view message) { engine::Log::Error(message); }

void Debug::LogException(const std::exception& e) { engine::Log::Error(e.what()); }

void Debug::Assert(bool condition, std::string_view message) {
    if (!condition) engine::Log::Error(message);
}

bool Debug::isDebugBuild() { return engine::Application::isDevelopmentBuild(); }
