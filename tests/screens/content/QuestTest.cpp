/*
 * Runs the quest screens against a local server: a request goes out, the server answers from its
 * own records, and the box, its rows and the progress notice are checked. A packet's lock,
 * released once the answer is in, is the signal the tests wait for before they look at the UI.
 * League matches are recorded on the server directly, and quests advance when the client asks for
 * the settlement. The last two tests need no answer from a server: they feed hand-made records to
 * the box and to the quest types.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "net/Packet.h"
#include "net/PacketWriter.h"
#include "net/QuestMessages.h"
#include "screens/common/QuestProgressBoxUI.h"
#include "screens/content/QuestBoxUI.h"
#include "screens/content/QuestElementItem.h"
#include "screens/content/QuestInfo.h"
#include "screens/content/QuestRescUI.h"
#include "screens/shop/store/ShopComponentTypes.h"
#include "screens/shop/store/ShopPackageDetailViewBoxUI.h"
#include "tests/screens/content/QuestFixture.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageNotiUI.h"
#include "ui/ToolTipUI.h"
#include "ui/UIUtil.h"

namespace {

using questtest::QuestFixture;
using QState = QuestElementItem::QState;
using QuestState = QuestElementItem::QuestState;

std::string Text(const engine::Handle<engine::Text>& label) { return label.get() ? label->text() : "<none>"; }

// Looks at the object's own flag. An object under a hidden parent still counts as shown.
bool Shown(const engine::Handle<engine::GameObject>& go) { return go.get() && go->activeSelf(); }

// Which of the row's three screens and three marks are shown.
QuestState ScreenOf(const QuestElementItem& row) {
    // Returns the first one shown in index order, and eMax when all three are hidden.
    for (int i = 0; i < 3; ++i)
        if (Shown(row.goQuestState[i])) return static_cast<QuestState>(i);
    return QuestState::eMax;
}
int MarkOf(const QuestElementItem& row) {
    for (int i = 0; i < 3; ++i)
        if (Shown(row.goState[i])) return i;
    // Outside the range of the mark indices, so a row without a mark equals none of the states it
    // is compared with.
    return -1;
}

QuestBoxUI* Box() { return MainUI::GetUI<QuestBoxUI>(UI::QuestBoxUI); }
QuestProgressBoxUI* Notice() { return MainUI::GetUI<QuestProgressBoxUI>(UI::QuestProgressBoxUI); }

// Empty when no notice is up, which keeps a missing notice apart from one with the wrong text.
std::string NoticeText() {
    MessageNotiUI* notice = MessageNotiUI::main();
    if (!notice || !notice->isActive()) return {};
    return notice->gameObject()->GetComponentInChildren<engine::Text>(true)->text();
}

class QuestTest : public QuestFixture {
  protected:
    void SetUp() override {
        // Both clubs are seeded before the login. The rival never logs in; the server just needs a
        // second user key to record matches against.
        key = Seed("quest-a");
        rival = Seed("quest-b");
        ASSERT_TRUE(LogIn("quest-a"));
    }
    // Asks for the quests and waits for the box.
    QuestBoxUI* OpenBox() {
        // Both conditions of the wait matter. A box left open by an earlier call would be active
        // at once, and the lock shows that the new answer has arrived. If the steps run out, the
        // caller gets null.
        Net::GProtocol::OnSend_R_QUEST();
        if (!StepUntil([] { return !Packet::IsLock(PROTOCOL_TYPE::R_QUEST) && Box() && Box()->isActive(); }))
            return nullptr;
        return Box();
    }
    // Rows without table data or with questType 0 are passed over, so a time quest with the same
    // id is not mistaken for a normal one. Null means the quest is not held now, which tests use
    // to prove a replacement. The box must exist.
    QuestElementItem* NormalRow(int questID) {
        for (QuestElementItem* row : Box()->rows())
            if (!row->questInfo().questData || row->questInfo().questData->questType == 0)
                continue;
            else if (row->questInfo().questID == questID)
                return row;
        return nullptr;
    }
    // A's league win over B, recorded by the server and settled by A.
    void WinLeagueMatches(int n) {
        for (int i = 0; i < n; ++i) {
            LeagueRecordService::MatchResult result;
            result.away.userKey = key;
            result.home.userKey = rival;
            result.awayScore = 4;
            result.homeScore = 1;
            result.goodPlayUserKey = key;
            ASSERT_TRUE(records->RecordMatch(result).has_value());
            // Moves the server's clock on by ten minutes, so no two matches carry the same time.
            now += 600;
        }
        // One settlement covers all the matches recorded above. The answer is not awaited here;
        // the caller waits for what it needs.
        Net::GProtocol::OnSend_R_LEAGUE_MATCHOVER();
    }

    int key = 0, rival = 0;
};

TEST_F(QuestTest, ANewAccountGetsItsTimeQuestsInTurnAndItsFirstNormalQuests) {
    QuestBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->info()->timeQuest.size(), 3u);
    ASSERT_EQ(box->info()->normalQuest.size(), 3u);
    const std::vector<QuestElementItem*>& rows = box->rows();
    ASSERT_EQ(rows.size(), 6u);
    // The first time quest counts down with its gauge; the two behind it wait with an empty one.
    EXPECT_EQ(MarkOf(*rows[0]), static_cast<int>(QState::eIng));
    EXPECT_TRUE(rows[0]->lable_QuestTitle->gameObject()->activeSelf());
    // Tests for the beginning of the text, since the time left after it changes while the test
    // runs.
    EXPECT_EQ(Text(rows[0]->lable_QuestTitle).rfind("Reward in ", 0), 0u) << Text(rows[0]->lable_QuestTitle);
    for (int i : {1, 2}) {
        EXPECT_EQ(MarkOf(*rows[i]), static_cast<int>(QState::eWaiting)) << "time quest " << i;
        EXPECT_FLOAT_EQ(rows[i]->slider->value(), 0.0f);
    }
    // Normal quests in table order, each at 0 of its target.
    QuestElementItem* win = NormalRow(1);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(ScreenOf(*win), QuestState::eProgress);
    EXPECT_EQ(MarkOf(*win), static_cast<int>(QState::eIng));
    EXPECT_EQ(Text(win->lable_QuestTitle), "Win 3 league matches\n0 / 3");
    EXPECT_TRUE(Shown(win->btn_Refresh)) << "the exchange wait is over for a new account";
    ASSERT_NE(win->reward(), nullptr);
    EXPECT_FALSE(Shown(win->reward()->sprite_Active)) << "not collectable yet";
    // Asked for regardless, the server pays nothing for a quest not yet complete.
    Net::GProtocol::OnSend_R_QUEST_REWARD(win->questInfo().questUID);
    // The lock is released by a refusal too, so this shows that an answer came, not that it was a
    // reward. The notice tells which it was.
    ASSERT_TRUE(StepUntil([] { return !Packet::IsLock(PROTOCOL_TYPE::R_QUEST_REWARD); }));
    EXPECT_EQ(NoticeText(), "quest reward error : 2");
    EXPECT_TRUE(box->isActive());
}

TEST_F(QuestTest, ALeagueWinAdvancesTheWinQuestWhoseRewardIsPaidOnce) {
    ASSERT_NE(OpenBox(), nullptr);
    WinLeagueMatches(3);
    // The server tells of the progress: the notice fills from 0 to 3 of 3.
    ASSERT_TRUE(StepUntil([] { return Notice() && Notice()->isProgressing; }));
    // Three wins settled together make one entry from 0 to 3, not three entries of one win each.
    ASSERT_EQ(Notice()->queue().size(), 1u);
    EXPECT_EQ(Notice()->queue().front().questPrev, 0);
    EXPECT_EQ(Notice()->queue().front().questCurrent, 3);
    EXPECT_EQ(Text(Notice()->label_QuestTitle), "Win 3 league matches");
    // The notice is sampled along its course: after 0.5 s the bar is moving, after 2 s the count
    // is full, and after 3 s it has closed.
    Seconds(0.5);
    EXPECT_GT(Notice()->slider_Bar->value(), 0.0f);
    Seconds(1.5);
    EXPECT_EQ(Text(Notice()->label_Count), "3 / 3");
    Seconds(1.0);
    EXPECT_FALSE(Notice()->isActive()) << "closed after its hold";

    QuestBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    QuestElementItem* win = NormalRow(1);
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(MarkOf(*win), static_cast<int>(QState::eReward));
    EXPECT_FALSE(Shown(win->btn_Refresh)) << "a complete quest is not exchanged";
    ASSERT_TRUE(Shown(win->reward()->sprite_Active));
    // Saved before the claim, because the quest with this id is replaced by it and the second
    // claim needs the old id.
    const int uid = win->questInfo().questUID;
    win->reward()->OnClickItem();
    ASSERT_TRUE(StepUntil([] { return !Packet::IsLock(PROTOCOL_TYPE::R_QUEST_REWARD); }));
    EXPECT_FALSE(box->isActive()) << "hidden while its reward box opens";
    // A second claim of the same quest is refused: the quest was replaced.
    Net::GProtocol::OnSend_R_QUEST_REWARD(uid);
    ASSERT_TRUE(StepUntil([] { return !Packet::IsLock(PROTOCOL_TYPE::R_QUEST_REWARD); }));
    // Error 1 and not the 2 that an incomplete quest gets: the server no longer holds a quest
    // under this id.
    EXPECT_EQ(NoticeText(), "quest reward error : 1");
    // Called by hand in place of the reward box closing. It asks for the quests again, which is
    // why the next line waits on that lock.
    box->OnRewardFinish();
    ASSERT_TRUE(StepUntil([] { return !Packet::IsLock(PROTOCOL_TYPE::R_QUEST); }));
    EXPECT_EQ(NormalRow(1), nullptr) << "the collected quest gave way to the next one";
    ASSERT_EQ(box->info()->normalQuest.size(), 3u);
}

TEST_F(QuestTest, AMatchsCountsAdvanceTheirQuestsAtTheNextSettlementOnce) {
    QuestBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(NormalRow(2), nullptr);
    ASSERT_NE(NormalRow(3), nullptr);
    MatchRecord::Stats stats;
    stats.hits = 2;
    stats.homeRuns = 1;
    stats.strikeOuts = 4;  // no strike-out quest is held: nothing to advance
    local->Call([&] {
        // Two reports for the same user add up until the settlement: 2 + 2 hits give 4 and 1 + 1
        // home runs give 2, the values expected in the queue below.
        quests->OnMatchStats(key, stats, true);
        quests->OnMatchStats(key, stats, false);
    });
    // A lost settlement: no win, the counts still advance the hits and home runs.
    LeagueRecordService::MatchResult result;
    result.away.userKey = key;
    result.home.userKey = rival;
    result.awayScore = 0;
    result.homeScore = 2;
    ASSERT_TRUE(records->RecordMatch(result).has_value());
    Net::GProtocol::OnSend_R_LEAGUE_MATCHOVER();
    ASSERT_TRUE(StepUntil([] { return Notice() && Notice()->isProgressing; }));
    // One entry for the hits and one for the home runs. The strike-outs add none.
    ASSERT_EQ(Notice()->queue().size(), 2u);
    EXPECT_EQ(Notice()->queue()[0].questID, 2);
    EXPECT_EQ(Notice()->queue()[0].questCurrent, 4);
    EXPECT_EQ(Notice()->queue()[1].questID, 3);
    EXPECT_EQ(Notice()->queue()[1].questCurrent, 2) << "two home runs fill the quest of two";
    // Long enough for both entries to be shown one after the other and for the notice to close.
    // Otherwise the check that nothing new appears would meet the old ones.
    Seconds(6.0);
    // The counts were used up: the next settlement advances nothing.
    ASSERT_TRUE(records->RecordMatch(result).has_value());
    Net::GProtocol::OnSend_R_LEAGUE_MATCHOVER();
    ASSERT_TRUE(StepUntil([] { return !Packet::IsLock(PROTOCOL_TYPE::R_LEAGUE_MATCHOVER); }));
    Seconds(0.5);
    EXPECT_FALSE(Notice()->isActive());
    box = OpenBox();
    ASSERT_NE(box, nullptr);
    // Still 4 after the second settlement. Had the counts been kept, the hits would have been
    // added again.
    EXPECT_EQ(Text(NormalRow(2)->lable_QuestTitle), "Get 5 hits\n4 / 5");
}

TEST_F(QuestTest, ABoxRewardsInfoMarkShowsItsContentsInOneTooltip) {
    // The fixture registers the quest components, while the tooltip's content is a shop component
    // and has to be registered here.
    ShopComponentTypes::Register();
    QuestBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    QuestElementItem* win = NormalRow(1);
    ASSERT_NE(win, nullptr);
    QuestRescUI* reward = win->reward();
    ASSERT_NE(reward, nullptr);
    ASSERT_TRUE(Shown(reward->goInfo)) << "the win quest pays a box";
    auto* info = reward->goInfo->GetComponent<engine::Button>();
    ASSERT_NE(info, nullptr);
    info->Press();
    ToolTipUI* tip = reward->uiToolTip.get();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->gameObject()->activeInHierarchy());
    auto* view = tip->gameObject()->GetComponentInChildren<ShopPackageDetailViewBoxUI>(true);
    ASSERT_NE(view, nullptr);
    const ItemData* item = Manage::Utility::GetItemData(win->questInfo().questData->rewardItemID);
    ASSERT_NE(item, nullptr);
    // Prepared from the item's table entry with its line breaks removed, so that it can equal the
    // label text exactly.
    const std::string name = UIUtil::RemoveNewLine(Manage::Utility::GetString(item->nameStringTID));
    bool named = false;
    for (engine::Text* text : view->gameObject()->GetComponentsInChildren<engine::Text>(true))
        named = named || text->text() == name;
    EXPECT_TRUE(named) << "the box's name in the tooltip: " << name;
    info->Press();
    // The same object after a second press: the tooltip is reused and no second one is stacked on
    // the first.
    EXPECT_EQ(reward->uiToolTip.get(), tip) << "made once, shown again";
}

TEST_F(QuestTest, AnExchangeAsksFirstAndThenWaitsForTheNextOne) {
    QuestBoxUI* box = OpenBox();
    ASSERT_NE(box, nullptr);
    QuestElementItem* hit = NormalRow(2);
    ASSERT_NE(hit, nullptr);
    hit->OnClickRefresh();
    ASSERT_TRUE(MessageBoxUI::main() && MessageBoxUI::main()->isActive());
    MessageBoxUI::main()->OnMessage(MsgID::Cancel);
    // Checked without stepping: a request that had been sent would still hold its lock at this
    // point.
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE::R_QUEST_REFRESH)) << "cancelled: nothing sent";
    hit->OnClickRefresh();
    MessageBoxUI::main()->OnMessage(MsgID::Ok);
    ASSERT_TRUE(StepUntil([] { return !Packet::IsLock(PROTOCOL_TYPE::R_QUEST_REFRESH); }));
    EXPECT_EQ(NoticeText(), "The quest was exchanged");
    EXPECT_EQ(NormalRow(2), nullptr);
    // Exchanging one quest hides the button on each row, so the wait belongs to the account and
    // not to the single quest.
    for (QuestElementItem* row : box->rows())
        EXPECT_FALSE(Shown(row->btn_Refresh)) << "the exchange wait runs";
}

TEST_F(QuestTest, AGainThatCannotBeShownIsDroppedAndTheOnesBehindItStillShow) {
    engine::LogCapture log;
    // Quest 999 stands first on purpose. The notice must log it, drop it and go on to quest 2, or
    // the queue would stay stuck behind an entry it cannot show.
    QuestProgressBoxUI* notice = QuestProgressBoxUI::Open(
        {{QuestProgress::QuestNormal, 999, 3, 0, 1, 1}, {QuestProgress::QuestNormal, 2, 5, 1, 3, 2}});
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(log.Contains("progress of quest 999"));
    ASSERT_TRUE(notice->isProgressing);
    EXPECT_EQ(Text(notice->label_QuestTitle), "Get 5 hits");
    // One arriving while the first fills waits behind it.
    QuestProgressBoxUI::Open({{QuestProgress::QuestNormal, 1, 3, 0, 1, 1}});
    // The entry being shown stays at the front of the queue until it is done, so one on show and
    // one waiting make two.
    ASSERT_EQ(notice->queue().size(), 2u);
    EXPECT_EQ(Text(notice->label_QuestTitle), "Get 5 hits");
    Seconds(2.2);
    EXPECT_EQ(Text(notice->label_QuestTitle), "Win 3 league matches");
    Seconds(2.2);
    EXPECT_FALSE(notice->isActive());
    EXPECT_FALSE(notice->isProgressing);
}

TEST_F(QuestTest, ATimeQuestWithoutAWaitLengthShowsAFullGaugeAndTheNextWaitsBehindIt) {
    Net::QuestMessages::QuestList list;
    // Built by hand, so the case does not depend on what the server hands out.
    list.timeQuest = {{1, 101, 0, 0, 30}, {2, 102, 0, 150, 100}};
    QuestBoxUI* box = QuestBoxUI::Open(QuestInfo::FromMessage(list));
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->rows().size(), 2u);
    // Sorted by the time left: the 30 s quest counts down, the other waits behind it.
    EXPECT_EQ(box->rows()[0]->questInfo().questUID, 1);
    // With a wait length of 0 the gauge has no ratio to show, and full is the expected value
    // instead of the result of a division by zero.
    EXPECT_FLOAT_EQ(box->rows()[0]->slider->value(), 1.0f) << "no wait to divide by";
    EXPECT_EQ(MarkOf(*box->rows()[1]), static_cast<int>(QState::eWaiting));
}

TEST(QuestRecordTest, ProgressAndOrderFollowTheAnswer) {
    QuestInfo::Quest q;
    q.currentValue = 3;
    q.maxValue = 5;
    // 3 of 5 gives 0.6. A maximum of 0 is handled apart below: the rate is 1 and the quest counts
    // as complete.
    EXPECT_FLOAT_EQ(q.rate(), 0.6f);
    q.maxValue = 0;
    EXPECT_FLOAT_EQ(q.rate(), 1.0f) << "a quest without a maximum shows full";
    EXPECT_TRUE(q.isComplete());
    QuestInfo::Quest a, b;
    a.questSecond = b.questSecond = 10;
    a.questUID = 2;
    b.questUID = 1;
    // Equal times fall back to the lower questUID, so 1 sorts before 2. Once a has 5 s against 10
    // it leads despite its higher id, which shows that time is compared first.
    EXPECT_TRUE(QuestInfo::Compare(b, a));
    a.questSecond = 5;
    EXPECT_TRUE(QuestInfo::Compare(a, b));

    // Written to a packet and read back, with one normal and one event entry, so that mixing up
    // the two lists or the order of the fields would show.
    Net::QuestMessages::QuestProgress event{{{1, 3, 2, 5}}, {{7, 0, 1, 2}}};
    PacketWriter w;
    ASSERT_TRUE(event.Write(w));
    PacketRead r(w.Bytes());
    const auto read = Net::QuestMessages::QuestProgress::Read(r);
    ASSERT_EQ(read.normal.size(), 1u);
    EXPECT_EQ(read.normal[0].prev + read.normal[0].plus, 5);
    ASSERT_EQ(read.event.size(), 1u);
    EXPECT_EQ(read.event[0].questID, 7);
}

}  // namespace
