#pragma once
#include <fmt/core.h>

#include <exception>
#include <string_view>

// The game's debug log: every call is one line at its level, which the console shows only under
// --verbose (engine/DebugLog.h); a default run's debug log is empty.
class Debug {
  public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // The error's what() at the error level.
    static void LogException(const std::exception& e);
    // Logs the message as an error when the condition fails.
    static void Assert(bool condition, std::string_view message = "Assertion failed");
    // Whether this is a development build.
    static bool isDebugBuild();

    template <typename... Args>
    static void LogFormat(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void LogWarningFormat(fmt::format_string<Args...> format, Args&&... args) {
        LogWarning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void LogErrorFormat(fmt::format_string<Args...> format, Args&&... args) {
        LogError(fmt::format(format, std::forward<Args>(args)...));
    }
};
