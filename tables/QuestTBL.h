#pragma once
#include "tables/DictionaryTable.h"
#include "tables/QuestData.h"

// The daily quests by id. Reports success without its file.
class QuestTBL
    : public DictionaryTable<QuestTBL, QuestTBLRows::QuestData, &QuestTBLRows::QuestData::questID> {
  public:
    using QuestData = QuestTBLRows::QuestData;

    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    static QuestData ParseRow(TableRow& row);
};
