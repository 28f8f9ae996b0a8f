/*
 * Loads alert texts keyed by server result code and looks them up, logging a code that has no row.
 */
#include "tables/ServerAlertStringTBL.h"

#include "tables/KeyedTableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo ServerAlertStringTBL::info{"ServerAlertStringTBL", "TBL", "ServerAlertString"};

ServerAlertStringData ServerAlertStringTBL::ParseRow(TableRow& row) {
    return {row.Int(0), row.Text(1), row.Int(2)};
}

std::string ServerAlertStringTBL::GetString(int errCode) {
    const ServerAlertStringData* data = Inst().dicData.Find(errCode);
    if (!data) {
        TableLog::NotExists(Inst(), "ServerAlertString", errCode);
        return {};
    }
    // Returned by value, so the caller's text does not depend on the table staying loaded.
    return data->value;
}

template class DictionaryTable<ServerAlertStringTBL, ServerAlertStringData, &ServerAlertStringData::TID>;
