#pragma once
#include <string>

#include "tables/ListTable.h"

struct CountryData {
    int countryID = 0;  // the nation id an account holds
    int name = 0;       // string id of the country's name
    std::string icon;   // flag sprite in the nation atlas
};

// The countries offered at team creation, in file order. Reports success without its file.
class CountryTBL : public ListTable<CountryTBL, CountryData> {
  public:
    static const TableInfo info;

    static CountryData ParseRow(TableRow& row);

    // The first row of the id, or null; no message.
    static const CountryData* GetData(int id) {
        return FindFirst([id](const CountryData& data) { return data.countryID == id; });
    }
};
