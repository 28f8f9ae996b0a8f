/*
 * Turns the server's quest list into a local record with running timers and table rows attached.
 * FromMessage builds the record through the two Add methods, and ApplyRefresh later changes one
 * normal quest in it. Quests without a table row stay in the lists, but the getters return null
 * for them, so callers have to skip nulls.
 */
#include "screens/content/QuestInfo.h"

#include "net/QuestMessages.h"
#include "tables/QuestTBL.h"

namespace {

QuestInfo::Quest MakeQuest(int uid, int id, int current, int max, int seconds) {
    QuestInfo::Quest q;
    q.questUID = uid;
    q.questID = id;
    q.currentValue = current;
    q.maxValue = max;
    q.questSecond = seconds;
    // The server sends a remaining time, so the countdown starts at the moment the record is
    // built.
    q.timerQuest.Active(seconds);
    q.questData = QuestTBL::GetData(id);
    return q;
}

const QuestInfo::Quest* At(const std::vector<QuestInfo::Quest>& list, int i) {
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    return list[i].questData ? &list[i] : nullptr;
}

}  // namespace

float QuestInfo::Quest::rate() const {
    // Not clamped: 3 of 4 gives 0.75, but 12 of 10 gives 1.2.
    return maxValue > 0 ? static_cast<float>(currentValue) / static_cast<float>(maxValue) : 1.0f;
}

std::shared_ptr<QuestInfo> QuestInfo::FromMessage(const Net::QuestMessages::QuestList& list) {
    auto info = std::make_shared<QuestInfo>();
    info->refreshRemainSecond = list.refreshRemainSecond;
    info->timerRefresh.Active(list.refreshRemainSecond);
    for (const auto& q : list.timeQuest)
        info->AddTimeQuest(q.questUID, q.questID, q.currentValue, q.maxValue, q.seconds);
    for (const auto& q : list.normalQuest)
        info->AddNormalQuest(q.questUID, q.questID, q.currentValue, q.maxValue, q.seconds);
    return info;
}

void QuestInfo::AddTimeQuest(int uid, int id, int current, int max, int seconds) {
    timeQuest.push_back(MakeQuest(uid, id, current, max, seconds));
}

void QuestInfo::AddNormalQuest(int uid, int id, int current, int max, int seconds) {
    normalQuest.push_back(MakeQuest(uid, id, current, max, seconds));
}

void QuestInfo::ApplyRefresh(const QuestRefresh& refresh) {
    for (Quest& q : normalQuest) {
        // An unknown uid changes no quest, yet the exchange wait below still restarts.
        if (q.questUID != refresh.questUID) continue;
        // The uid, questSecond and timerQuest are kept, so the quest holds its place in the sort
        // order.
        q.questID = refresh.questID;
        q.questData = QuestTBL::GetData(refresh.questID);
        q.maxValue = refresh.maxValue;
        q.currentValue = 0;
    }
    refreshRemainSecond = refresh.refreshSecond;
    timerRefresh.Active(refresh.refreshSecond);
}

const QuestInfo::Quest* QuestInfo::getTimeQuest(int i) const { return At(timeQuest, i); }
const QuestInfo::Quest* QuestInfo::getNormalQuest(int i) const { return At(normalQuest, i); }

bool QuestInfo::Compare(const Quest& a, const Quest& b) {
    if (a.questSecond != b.questSecond) return a.questSecond < b.questSecond;
    return a.questUID < b.questUID;
}
