#pragma once
#include <exception>
#include <source_location>
#include <string>

// Turns an error caught around a scene's start-up or per-frame work (or any guarded handler) into
// a short report, logged as an error and appended to the game log file "GameLog.txt". Callers
// catch everything and hand it over; nothing is rethrown:
//
//     try { Work(); } catch (...) { AppCrash::CrashProcess(std::current_exception()); }
//
// A C++ error carries no stack trace, so the report names the method that caught it.
class AppCrash {
  public:
    // Reports e; null does nothing. While the same error keeps arriving from the same method (a
    // per-frame failure), only its first arrival is reported.
    static void CrashProcess(std::exception_ptr e,
                             std::source_location where = std::source_location::current());
    // "[<message>]\n<method>( <file>:<line>)"; an error that is no std::exception reads "unknown error".
    static std::string ErrorLogBuild(std::exception_ptr e,
                                     std::source_location where = std::source_location::current());

    // The repeat key of the last reported error: the catching method and the message.
    static inline std::string prevCrash;
};
