#pragma once
#include <string>

#include "tables/DictionaryTable.h"

namespace QuestTBLRows {

// One daily quest.
struct QuestData {
    int questID = 0;
    int questType = 0;      // kind of goal
    int questValue = 0;     // target value
    int questName = 0;      // string id of the quest's text
    std::string questIcon;  // texture under "Texture/Quest"
    int prob = 0;           // selection weight
    int rewardItemID = 0;
    int rewardItemCount = 0;
};

}  // namespace QuestTBLRows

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
