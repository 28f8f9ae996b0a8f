#pragma once
#include <string>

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
