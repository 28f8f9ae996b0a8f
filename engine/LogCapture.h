#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel;

struct LogLine {
    LogLevel level;
    std::string text;
};

// Collects every line logged while it lives (nested captures all see the line). By default the
// captured lines are not printed.
class LogCapture {
  public:
    explicit LogCapture(bool echo = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    bool echo() const { return echo_; }
    // True when a line of this level (any level when omitted) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

  private:
    friend class Log;
    friend void WriteDebugLog(LogLevel level, std::string_view message);
    std::vector<LogLine> lines_;
    bool echo_;
};

}  // namespace engine
