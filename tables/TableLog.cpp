#include "tables/TableLog.h"

#include "engine/Log.h"
#include "tables/ITable.h"

void TableLog::WriteNotExists(const ITable& table, std::string_view what, std::string_view id) {
    engine::Log::Error("[TBL] {0} : {2}({1}) is not exists!", table.ToString(), id, what);
}

void TableLog::WriteFindFailed(const ITable& table, std::string_view what, std::string_view member) {
    engine::Log::Error("[TBL] {0} : {2}({1}) find failed!", table.ToString(), member, what);
}

void TableLog::WriteAddFailed(const ITable& table, std::string_view member) {
    engine::Log::Error("[TBL] {0} : data({1}) add failed!", table.ToString(), member);
}

void TableLog::Unusable(std::string_view assetName, std::string_view reason) {
    engine::Log::Error("[TBL] {0}: {1}; a match cannot use the table", assetName, reason);
}
