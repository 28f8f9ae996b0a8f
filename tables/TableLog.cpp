/*
 * Writes the table messages as error lines of the engine's log, from text the header's templates
 * have already formatted.
 */
#include "tables/TableLog.h"

#include "engine/Log.h"

void TableLog::WriteNotExists(std::string_view table, std::string_view what, std::string_view id) {
    // The word comes before the id in the line: what "data" and id "7" give "data(7)".
    engine::Log::Error("[TBL] {0} : {2}({1}) is not exists!", table, id, what);
}

void TableLog::WriteFindFailed(std::string_view table, std::string_view what, std::string_view member) {
    engine::Log::Error("[TBL] {0} : {2}({1}) find failed!", table, member, what);
}

void TableLog::WriteAddFailed(std::string_view table, std::string_view member) {
    engine::Log::Error("[TBL] {0} : data({1}) add failed!", table, member);
}

void TableLog::Unusable(std::string_view assetName, std::string_view reason) {
    engine::Log::Error("[TBL] {0}: {1}; a match cannot use the table", assetName, reason);
}
