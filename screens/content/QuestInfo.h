#pragma once
#include <memory>
#include <vector>

#include "foundation/ExpireTimer.h"
#include "tables/QuestData.h"

namespace Net::QuestMessages {
struct QuestList;
}

// The account's quests as the last A_QUEST gave them: the time quests, which become collectable
// one after another, and the normal quests with their progress; the refresh timer says when a
// normal quest may be exchanged. Built anew from each answer; nothing else keeps it.
class QuestInfo {
  public:
    struct Quest {
        int questUID = 0;
        int questID = 0;
        int currentValue = 0;
        int maxValue = 0;
        int questSecond = 0;
        ExpireTimer timerQuest;
        const QuestTBLRows::QuestData* questData = nullptr;

        bool isOpen() const { return timerQuest.isExpire(); }
        bool isComplete() const { return currentValue >= maxValue; }
        // currentValue / maxValue, full for a quest without a maximum.
        float rate() const;
    };

    // The answer of an exchange: the quest's new row and target, and the next exchange's wait.
    struct QuestRefresh {
        int questUID = 0;
        int questID = 0;
        int maxValue = 0;
        int refreshSecond = 0;
    };

    // A new record from the answer, its timers started now.
    static std::shared_ptr<QuestInfo> FromMessage(const Net::QuestMessages::QuestList& list);

    void AddTimeQuest(int uid, int id, int current, int max, int seconds);
    void AddNormalQuest(int uid, int id, int current, int max, int seconds);
    // The exchanged normal quest takes its new row and target at 0, and the exchange wait restarts.
    void ApplyRefresh(const QuestRefresh& refresh);

    // The quest at that place when it has a quest table row, else null.
    const Quest* getTimeQuest(int i) const;
    const Quest* getNormalQuest(int i) const;
    // Sooner first, then by uid.
    static bool Compare(const Quest& a, const Quest& b);

    int refreshRemainSecond = 0;
    ExpireTimer timerRefresh;
    std::vector<Quest> timeQuest;
    std::vector<Quest> normalQuest;
};
