/*
 * Turns a caught exception into a report and drops immediate repeats. The repeat key is compared
 * before the report is built, so a failure in each frame costs no further log writes.
 */
#include "ui/AppCrash.h"

#include <fmt/core.h>

#include <string_view>

#include "engine/Log.h"
#include "tables/GameGlobal.h"

namespace {

std::string MessageOf(const std::exception_ptr& e) {
    if (!e) return "unknown error";
    try {
        // An exception_ptr gives no direct access to its object, so it is thrown again here and
        // caught at once.
        std::rethrow_exception(e);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown error";
    }
}

std::string_view FileName(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

void AppCrash::CrashProcess(std::exception_ptr e, std::source_location where) {
    if (!e) return;
    std::string key = fmt::format("{0}|{1}", where.function_name(), MessageOf(e));
    // Only the last key is kept: errors A, A, B give two reports, but A, B, A give three.
    if (key == prevCrash) return;
    prevCrash = std::move(key);
    const std::string report = ErrorLogBuild(e, where);
    engine::Log::Error(report);
    GameGlobal::Inst().LogFile(report);
}

std::string AppCrash::ErrorLogBuild(std::exception_ptr e, std::source_location where) {
    return fmt::format("[{0}]\n{1}( {2}:{3})", MessageOf(e), where.function_name(),
                       FileName(where.file_name()), where.line());
}
