/*
 * Puts the time and tag before text that is already formatted, so braces in it are printed as they
 * are.
 */
#include "foundation/Log.h"

#include "engine/Log.h"
#include "engine/Time.h"

namespace Zelt {

void Log::Write(engine::LogLevel level, std::string_view tag, std::string_view text) {
    engine::Log::Write(level, fmt::format("{0:.3f} {1} {2}", engine::Time::realtimeSinceStartup(),
                                          tag.empty() ? "[Zelt]" : tag, text));
}

}  // namespace Zelt
