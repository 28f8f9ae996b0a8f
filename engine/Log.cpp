/*
 * Passes each log line first to the calling thread's captures, then, if none are active or one of
 * them echoes, to that thread's sink. The default sink writes to stderr and drops lines below the
 * process-wide console level. Debug lines have two side doors: WriteDebugLog, which can bypass the
 * sink, and DebugWanted, which tells callers whether formatting is worthwhile.
 */
#include "engine/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"

namespace engine {
namespace {

// Atomic because every thread's console sink reads it while any thread may set it.
std::atomic<LogLevel> g_consoleLevel = LogLevel::Output;

// One formatted write per line: the stream's own lock keeps lines of several threads whole.
void ConsoleSink(LogLevel level, std::string_view message) {
    // The level is filtered here and not in Write, so a sink set by SetSink gets lines of every
    // level passed to it.
    if (static_cast<int>(level) < static_cast<int>(g_consoleLevel.load())) return;
    if (level <= LogLevel::Output) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    } else {
        std::fprintf(stderr, "[%s] %.*s\n", Log::LevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
}

// Sinks and captures are the thread's own, as its world is.
Log::Sink& CurrentSink() {
    static thread_local Log::Sink sink = ConsoleSink;
    return sink;
}

std::vector<LogCapture*>& Captures() {
    static thread_local std::vector<LogCapture*> captures;
    return captures;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // With captures nested, one echoing capture is enough: for echo values false and true the line
    // is stored twice and printed once.
    bool echo = Captures().empty();
    for (LogCapture* capture : Captures()) {
        capture->lines_.push_back({level, std::string(message)});
        echo = echo || capture->echo();
    }
    if (echo && CurrentSink()) CurrentSink()(level, message);
}

void WriteDebugLog(LogLevel level, std::string_view message) {
    if (g_consoleLevel.load() == LogLevel::Debug) return Log::Write(level, message);
    // Below the debug console level the line goes to the captures alone; neither a custom sink nor
    // an echoing capture passes it on.
    for (LogCapture* capture : Captures()) capture->lines_.push_back({level, std::string(message)});
}

bool Log::DebugWanted() {
    if (!Captures().empty() || g_consoleLevel.load() == LogLevel::Debug) return true;
    using ConsoleFunction = void (*)(LogLevel, std::string_view);
    // target() yields null unless the sink holds a plain function pointer of this exact type, so a
    // lambda counts as a sink of its own and wants debug lines.
    const ConsoleFunction* console = CurrentSink().target<ConsoleFunction>();
    return !console || *console != &ConsoleSink;
}

void Log::Debug(std::string_view message) { Write(LogLevel::Debug, message); }
void Log::Output(std::string_view message) { Write(LogLevel::Output, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

// An empty sink restores the console one, so the stored function is always callable.
void Log::SetSink(Sink sink) { CurrentSink() = sink ? std::move(sink) : Sink(ConsoleSink); }
void Log::SetConsoleLevel(LogLevel level) { g_consoleLevel = level; }

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Output:
            return "output";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::PushCapture(LogCapture* capture) { Captures().push_back(capture); }
void Log::PopCapture(LogCapture* capture) {
    auto& list = Captures();
    // Removes by address, so captures may end in any order, but each must end on the thread that
    // created it, whose list holds the pointer.
    list.erase(std::remove(list.begin(), list.end(), capture), list.end());
}

}  // namespace engine
