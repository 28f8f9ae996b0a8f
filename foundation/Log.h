#pragma once
#include <fmt/core.h>

#include <string_view>

#include "engine/LogLevel.h"

namespace Zelt {

// Tagged lines in the host's log (engine::Log), each "<seconds since start-up> <tag> <text>" with
// the seconds to three decimals: "12.345 [M.GRPC] parts of 1001 missing". An empty tag reads
// "[Zelt]".
class Log {
  public:
    template <typename... Args>
    static void Output(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        Write(engine::LogLevel::Output, tag, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        Write(engine::LogLevel::Warning, tag, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        Write(engine::LogLevel::Error, tag, fmt::format(format, std::forward<Args>(args)...));
    }
    // Output with "[InGame]" put before the tag.
    template <typename... Args>
    static void OnIngame(std::string_view tag, fmt::format_string<Args...> format, Args&&... args) {
        Output(fmt::format("[InGame]{0}", tag), format, std::forward<Args>(args)...);
    }

  private:
    static void Write(engine::LogLevel level, std::string_view tag, std::string_view text);
};

}  // namespace Zelt
