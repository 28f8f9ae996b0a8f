/*
 * Registers itself with the thread's log on construction and leaves on destruction; in between,
 * Log appends to its lines and the queries search them by case-sensitive substring.
 */
#include "engine/LogCapture.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

LogCapture::LogCapture(bool echo) : echo_(echo) { Log::PushCapture(this); }
LogCapture::~LogCapture() { Log::PopCapture(this); }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

// Level and text must match on the same line; an empty text matches any line of the level.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    });
}

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
        return l.text.find(text) != std::string::npos;
    }));
}

}  // namespace engine
