/*
 * Logs an error and returns false, so a refusing caller can report and fail in one return
 * statement.
 */
#include "foundation/WzSvSet.h"

#include "engine/Log.h"

namespace Zelt {

bool WzSvSet::LogBreak(std::string_view log) {
    engine::Log::Error(log);
    return false;
}

}  // namespace Zelt
