#pragma once
#include "tables/DictionaryTable.h"
#include "tables/QuestData.h"

// The daily quests by id. Reports success without its file.
class QuestTBL
    : public DictionaryTable<QuestTBL, QuestTBLRows::QuestData, &QuestTBLRows::QuestData::questID> {
  public:
    using QuestData = QuestTBLRows::QuestData;

    static constexpr TableInfo info{"QuestTBL", "KQ", "Quest", true};

    static QuestData ParseRow(TableRow& row) {
        return {row.Int(0),  row.Int(1), row.Int(2), row.Int(3),
                row.Text(4), row.Int(5), row.Int(6), row.Int(7)};
    }
};
