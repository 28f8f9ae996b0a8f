/*
 * Follows the notice for a new player card from creation to reading, both on a single
 * PlayerNotification and through GameNotiManager. Reading a notice also clears the new mark on the
 * card it names, so the card store and the notice store change together. Both are shared
 * singletons that the fixture prepares for each test.
 */
#include <gtest/gtest.h>

#include "model/PlayerNotification.h"
#include "tests/model/CardFixture.h"
#include "ui/GameNotiManager.h"

namespace {

class PlayerNotificationTest : public CardFixture {
  protected:
    void SetUp() override {
        CardFixture::SetUp();
        GameNotiManager::Inst().Initialize();
        CardManager::Inst().BuildAll();
    }
    void TearDown() override {
        GameNotiManager::Inst().Destory();
        CardFixture::TearDown();
    }
    // Builds an active notice by hand, outside the manager's store, so Read can be tested alone.
    // The value is the player id used to find the card.
    static PlayerNotification Noti(int playerTID) {
        PlayerNotification noti;
        noti.SetType(GameNotiType::PlayerNew);
        noti.SetValue(playerTID);
        noti.SetActive(1);
        return noti;
    }
};

TEST_F(PlayerNotificationTest, ReadingClearsTheCardsNewMark) {
    CardManager::Inst().Find(1)->isNew = true;
    PlayerNotification noti = Noti(1);
    // Read answers whether the notice is still unread, so false means success. A second Read finds
    // it inactive and gives false again.
    EXPECT_FALSE(noti.Read());
    EXPECT_FALSE(CardManager::Inst().Find(1)->isNew);
    EXPECT_FALSE(noti.isActive());
    EXPECT_FALSE(noti.Read());
}

TEST_F(PlayerNotificationTest, ACardMissingOrNoLongerNewKeepsTheNoticeUnread) {
    // Card 77 does not exist and card 2 is not marked new. In both cases Read has no mark to
    // clear, returns true and, as checked for card 2, leaves the notice active.
    PlayerNotification missing = Noti(77);
    EXPECT_TRUE(missing.Read());
    PlayerNotification seen = Noti(2);
    EXPECT_TRUE(seen.Read());
    EXPECT_TRUE(seen.isActive());
    EXPECT_FALSE(seen.IsEqurls(&seen));
}

TEST_F(PlayerNotificationTest, NewCardsReachTheStoreOnePerPlayer) {
    CardManager::Inst().Find(1)->isNew = true;
    CardManager::Inst().Find(3)->isNew = true;
    GameNotiManager::AddData(GameNotiType::PlayerNew, 1, true);
    GameNotiManager::AddData(GameNotiType::PlayerNew, 3, true);
    ASSERT_NE(dynamic_cast<PlayerNotification*>(GameNotiManager::FindData(GameNotiType::PlayerNew, 3)),
              nullptr);
    EXPECT_EQ(GameNotiManager::FindData(GameNotiType::PlayerNew, 2), nullptr);
    // ReadData gives false for player 2, who has no notice, and true for player 1, whose notice is
    // read. Its result therefore has the opposite sense to that of Read.
    EXPECT_FALSE(GameNotiManager::ReadData(GameNotiType::PlayerNew, 2));
    EXPECT_TRUE(GameNotiManager::ReadData(GameNotiType::PlayerNew, 1));
    EXPECT_FALSE(CardManager::Inst().Find(1)->isNew);
    // Looked up without a player, the entry covers the whole type: it stays alerted while player 3
    // is unread and goes quiet after the last one.
    EXPECT_TRUE(GameNotiManager::FindData(GameNotiType::PlayerNew)->IsAlret());
    GameNotiManager::ReadData(GameNotiType::PlayerNew, 3);
    EXPECT_FALSE(GameNotiManager::FindData(GameNotiType::PlayerNew)->IsAlret());
}

}  // namespace
