#pragma once
#include <string_view>

#include "engine/LogLevel.h"

namespace engine {

// The game's own debug log, empty in a default run: its lines reach the console only while the
// console prints the debug level as well (--verbose). Captures see each line at its level.
void WriteDebugLog(LogLevel level, std::string_view message);

}  // namespace engine
