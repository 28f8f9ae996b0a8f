#pragma once
#include "tables/EmblemType.h"
#include "tables/ListTable.h"

struct EmblemTypeData {
    EmblemType id = EmblemType::None;
    int name = 0;          // string id of the kind's name
    int accountLevel = 0;  // account level at which the kind opens
};

// The emblem part kinds, in file order. Reports success without its file.
class EmblemTypeTBL : public ListTable<EmblemTypeTBL, EmblemTypeData> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    static EmblemTypeData ParseRow(TableRow& row);
};
