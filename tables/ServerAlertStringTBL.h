#pragma once
#include <string>

#include "tables/DictionaryTable.h"

struct ServerAlertStringData {
    int TID = 0;        // the server result code
    std::string value;  // the text shown for it
    int type = 0;       // the kind of alert
};

// The texts of the lobby server's result codes, "TBL/Machanism/ServerAlertString".
class ServerAlertStringTBL
    : public DictionaryTable<ServerAlertStringTBL, ServerAlertStringData, &ServerAlertStringData::TID> {
  public:
    static const TableInfo info;

    static ServerAlertStringData ParseRow(TableRow& row);

    // The code's text; empty, with the error "[TBL] {0} : ServerAlertString({1}) is not exists!",
    // when the table has no row for it.
    static std::string GetString(int errCode);
};
