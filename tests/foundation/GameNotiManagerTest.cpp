/*
 * Checks the store of "new" notices and the badges that display them. AddData files a notice under
 * its kind, and a kind either has a single entry, whatever the value, or a list of entries told
 * apart by value. Reading turns an entry's flag off; badges take up the state on their first frame
 * and again when CheckNotiMark runs. The manager is a singleton, so the fixture initializes it
 * before a test and empties it afterwards.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "foundation/GameNotification.h"
#include "tests/support/World.h"
#include "ui/GameNotiIconUI.h"
#include "ui/GameNotiManager.h"

namespace {

class GameNotiManagerTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        mgr.Initialize();
    }
    void TearDown() override {
        // Comes before the base teardown, because the manager may still know badges that live in
        // this test's world.
        mgr.Destory();
        WorldTest::TearDown();
    }
    static std::shared_ptr<GameNotification> Noti(GameNotiType type, int val, bool active) {
        auto noti = std::make_shared<GameNotification>();
        noti->SetType(type);
        noti->SetValue(val);
        noti->SetActive(active);
        return noti;
    }
    // A badge of the kind with its mark shown, awake after one frame.
    static GameNotiIconUI* Badge(GameNotiType type) {
        auto* go = engine::GameObject::Create("Badge");
        auto* mark = engine::GameObject::Create("Mark", go->transform());
        auto* badge = go->AddComponent<GameNotiIconUI>();
        // Kind and mark have to be set before the next frame, when the badge wakes and first
        // decides whether to show its mark.
        badge->notiType = type;
        badge->icon = mark;
        return badge;
    }
    static bool Lit(const GameNotiIconUI* badge) { return badge->MarkIcon()->activeSelf(); }

    GameNotiManager& mgr = GameNotiManager::Inst();
};

TEST_F(GameNotiManagerTest, AlertsOfAKindWideKindSetTheSingleEntry) {
    GameNotiManager::AddData(GameNotiType::Quest_New, 0, true);
    GameNewNotiList* list = GameNotiManager::FindData(GameNotiType::Quest_New);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 1);
    EXPECT_TRUE(list->IsAlret());
    // Switching the alert off keeps the entry of a kind-wide kind, so the list pointer fetched
    // above still serves; an emblem would be removed instead.
    GameNotiManager::AddData(GameNotiType::Quest_New, 0, false);
    EXPECT_EQ(list->count(), 1);
    EXPECT_FALSE(list->IsAlret());
    // The value 3 makes no second entry here, it just sets the existing one again.
    GameNotiManager::AddData(GameNotiType::Quest_New, 3, true);
    EXPECT_EQ(list->count(), 1);
    EXPECT_TRUE(list->IsAlret());
    EXPECT_EQ(mgr.notiCount(), 1);
}

TEST_F(GameNotiManagerTest, KindWideReadsIgnoreTheValue) {
    GameNotiManager::AddData(GameNotiType::Quest_New, 0, true);
    EXPECT_NE(GameNotiManager::FindData(GameNotiType::Quest_New, 42), nullptr);
    EXPECT_TRUE(GameNotiManager::ReadData(GameNotiType::Quest_New, 42));
    // Reading with 42 cleared the entry stored with 0; the list itself remains and can still be
    // found.
    EXPECT_FALSE(GameNotiManager::FindData(GameNotiType::Quest_New)->IsAlret());
}

TEST_F(GameNotiManagerTest, EmblemsJoinTheirListByValue) {
    GameNotiManager::AddData(GameNotiType::EmblemIcon, 11, true);
    GameNotiManager::AddData(GameNotiType::EmblemIcon, 12, true);
    GameNotiManager::AddData(GameNotiType::EmblemIcon, 11, true);
    GameNewNotiList* list = GameNotiManager::FindData(GameNotiType::EmblemIcon);
    ASSERT_NE(list, nullptr);
    // 11 was added twice but has one entry, so the list holds 11 and 12.
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(GameNotiManager::FindData(GameNotiType::EmblemIcon, 13), nullptr);
    EXPECT_FALSE(GameNotiManager::ReadData(GameNotiType::EmblemIcon, 13));
    EXPECT_TRUE(GameNotiManager::ReadData(GameNotiType::EmblemIcon, 12));
    // A read emblem stays in its list with the flag off until it is removed or a forced refresh
    // drops it.
    EXPECT_FALSE(GameNotiManager::FindData(GameNotiType::EmblemIcon, 12)->isActive());
    // An emblem reported no longer new leaves the list.
    GameNotiManager::AddData(GameNotiType::EmblemIcon, 11, false);
    EXPECT_EQ(list->count(), 1);
}

TEST_F(GameNotiManagerTest, KindNumbersThatAreNoNoticeAddNothing) {
    // None of these numbers may create a list, not even an empty one, since notiCount below must
    // stay 0.
    for (int kind : {9, -1, 100}) GameNotiManager::AddData(static_cast<GameNotiType>(kind), 1, true);
    EXPECT_EQ(mgr.notiCount(), 0);
    EXPECT_EQ(GameNotiManager::FindData(GameNotiType::Quest_New), nullptr);
    EXPECT_EQ(GameNotiManager::FindData(GameNotiType::Quest_New, 0), nullptr);
    EXPECT_FALSE(mgr.Read(GameNotiType::Shop_End, 0));
}

TEST_F(GameNotiManagerTest, ReadOfAKindReadsAllAndAnswersFalse) {
    GameNotiManager::AddData(GameNotiType::EmblemIcon, 1, true);
    GameNotiManager::AddData(GameNotiType::EmblemIcon, 2, true);
    // The read without a value answers false even though it cleared both entries, so its result
    // cannot tell whether anything was read.
    EXPECT_FALSE(mgr.Read(GameNotiType::EmblemIcon));
    EXPECT_FALSE(mgr.FindNotiList(GameNotiType::EmblemIcon)->IsAlret());
    EXPECT_FALSE(GameNotiManager::ReadData(GameNotiType::Season_End));
}

TEST_F(GameNotiManagerTest, ForcedRefreshDropsReadEntries) {
    GameNewNotiList list(GameNotiType::EmblemIcon);
    list.Add(Noti(GameNotiType::EmblemIcon, 1, true));
    list.Add(Noti(GameNotiType::EmblemIcon, 2, true));
    EXPECT_TRUE(list.Read(1));
    // Entry 1 has been read, yet an unforced refresh keeps it; the forced one below removes it and
    // leaves entry 2.
    list.Refresh(false);
    EXPECT_EQ(list.count(), 2);
    list.Refresh(true);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.lstNotis[0]->notiValue(), 2);
}

TEST_F(GameNotiManagerTest, ListOperationsOnEmptyAndFilledLists) {
    GameNewNotiList list(GameNotiType::PlayerNew);
    EXPECT_FALSE(list.IsAlret());
    EXPECT_FALSE(list.ReadAll());
    EXPECT_EQ(list.Find(5), nullptr);
    EXPECT_FALSE(list.Remove(5));
    EXPECT_FALSE(list.IsEqurls(nullptr));
    list.Add(Noti(GameNotiType::PlayerNew, 5, true));
    EXPECT_TRUE(list.IsEqurls(5));
    // Kind and value decide, not the flag: the stored notice is active and this one is not. The
    // temporary lives until the full expression ends, so the raw pointer is good for the call.
    EXPECT_TRUE(list.IsEqurls(Noti(GameNotiType::PlayerNew, 5, false).get()));
    EXPECT_TRUE(list.ReadAll());
    EXPECT_TRUE(list.Remove(5));
    EXPECT_EQ(list.count(), 0);
    // The static Find is given a kind and no list, so it answers from the kind alone: yes for
    // Account_New, no for EmblemIcon, whose entries go by value.
    EXPECT_TRUE(GameNewNotiList::Find(GameNotiType::Account_New));
    EXPECT_FALSE(GameNewNotiList::Find(GameNotiType::EmblemIcon));
}

TEST_F(GameNotiManagerTest, UpdateGivesEveryEntryTheFlagWithoutStoringIt) {
    GameNewNotiList list(GameNotiType::EmblemIcon);
    list.Add(Noti(GameNotiType::EmblemIcon, 1, true));
    list.Add(Noti(GameNotiType::EmblemIcon, 2, true));
    // The notice with value 3 matches neither entry; its false flag is given to both, and it is
    // not added itself.
    list.Update(*Noti(GameNotiType::EmblemIcon, 3, false));
    EXPECT_EQ(list.count(), 2);
    EXPECT_FALSE(list.IsAlret());
}

TEST_F(GameNotiManagerTest, PlainNoticeSetters) {
    GameNotification noti;
    noti.SetType(4);
    // The int setter takes 2 as active and 0, further down, as inactive.
    noti.SetActive(2);
    EXPECT_EQ(noti.notiType(), GameNotiType::Lineup_New);
    EXPECT_TRUE(noti.isActive());
    // Reading an active notice answers false as well; the effect shows in isActive.
    EXPECT_FALSE(noti.Read());
    EXPECT_FALSE(noti.isActive());
    noti.SetActive(0);
    EXPECT_FALSE(noti.isActive());
    // In this state not even the notice itself compares equal, so the call cannot serve as an
    // identity test.
    EXPECT_FALSE(noti.IsEqurls(&noti));
}

TEST_F(GameNotiManagerTest, BadgesShowTheirKindAtFirstFrameAndAtCheck) {
    GameNotiManager::AddData(GameNotiType::Shop_End, 0, true);
    GameNotiIconUI* shop = Badge(GameNotiType::Shop_End);
    GameNotiIconUI* quest = Badge(GameNotiType::Quest_New);
    GameNotiIconUI* none = Badge(GameNotiType::Max);
    // The Shop_End notice was added before its badge existed; the badge still finds it in the
    // store on its first frame.
    Frames(1);
    EXPECT_TRUE(Lit(shop));
    EXPECT_FALSE(Lit(quest));
    EXPECT_FALSE(Lit(none));

    // Reading re-evaluates no badge by itself.
    GameNotiManager::ReadData(GameNotiType::Shop_End, 0);
    GameNotiManager::AddData(GameNotiType::Quest_New, 0, true);
    // A notice of kind Max must not light the badge of kind Max at the check below.
    GameNotiManager::AddData(GameNotiType::Max, 0, true);
    EXPECT_TRUE(Lit(shop));
    mgr.CheckNotiMark();
    EXPECT_FALSE(Lit(shop));
    EXPECT_TRUE(Lit(quest));
    EXPECT_FALSE(Lit(none));
}

TEST_F(GameNotiManagerTest, BadgesWhoseObjectIsGoneAreSkipped) {
    GameNotiIconUI* gone = Badge(GameNotiType::Quest_New);
    GameNotiIconUI* kept = Badge(GameNotiType::Quest_New);
    Frames(1);
    engine::GameObject::Destroy(gone->gameObject());
    // Destroy takes effect with the frame, so from here on the manager meets a badge whose object
    // no longer exists.
    Frames(1);
    GameNotiManager::AddData(GameNotiType::Quest_New, 0, true);
    // A null badge must not keep the check from reaching the live badge.
    mgr.AddNotiMarkUI(nullptr);
    mgr.CheckNotiMark();
    EXPECT_TRUE(Lit(kept));
}

TEST_F(GameNotiManagerTest, InitializeAndDestoryLeaveItEmpty) {
    GameNotiManager::AddData(GameNotiType::Quest_New, 0, true);
    EXPECT_TRUE(mgr.Initialize());
    EXPECT_EQ(mgr.notiCount(), 0);
    GameNotiManager::AddData(GameNotiType::Quest_New, 0, true);
    mgr.Destory();
    EXPECT_EQ(mgr.notiCount(), 0);
}

}  // namespace
