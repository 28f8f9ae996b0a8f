#pragma once
#include "tables/ListTable.h"

struct LanguageData {
    int languageTID = 0;  // a GameSetting::LANGUAGE number offered at team creation
    int stringID = 0;     // string id of the language's display name
};

// The languages offered at team creation, in file order.
class LanguageTBL : public ListTable<LanguageTBL, LanguageData> {
  public:
    static const TableInfo info;

    static LanguageData ParseRow(TableRow& row);

    // The first row of the id, or null; no message.
    static const LanguageData* GetData(int id) {
        return FindFirst([id](const LanguageData& data) { return data.languageTID == id; });
    }
};
