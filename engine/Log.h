#pragma once
#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

// Declared only: most callers never name a level.
enum class LogLevel;

// The one log of the program. Everything the game logs goes through here; a sink receives each
// line, and tests capture lines with LogCapture (engine/LogCapture.h). Messages use "{0}"
// placeholders (fmt syntax). The sink and the captures are the calling thread's; the console level
// is the process's.
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message);
    static void Output(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    // Whether a debug line reaches anyone (a capture, a sink of its own, or a console at the debug
    // level): a line nobody reads is not worth formatting.
    static bool DebugWanted();

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        if (DebugWanted()) Debug(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
    }
    template <typename... Args>
    static void Output(fmt::format_string<Args...> f, Args&&... args) {
        Output(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Warning(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Error(std::string_view(fmt::format(f, std::forward<Args>(args)...)));
    }

    // Replaces this thread's console sink (stderr for every level, so that a program's stdout holds
    // only its results).
    static void SetSink(Sink sink);
    // The lowest level the console sink prints (Output unless set); captures see every line
    // regardless.
    static void SetConsoleLevel(LogLevel level);
    static const char* LevelName(LogLevel level);

  private:
    friend class LogCapture;
    static void PushCapture(class LogCapture* capture);
    static void PopCapture(class LogCapture* capture);
};

}  // namespace engine
