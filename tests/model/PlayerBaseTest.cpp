/*
 * Checks the card model: stat layers, pitch values, cached overalls, levels and tokens, upgrade
 * costs, roster bits, cloning and costumes. A card's stats lie in its playerStatus store as
 * layers, and a flag set picks the layers that are summed. Tests switch a layer on with Add and
 * then write to it through skillStatus, addStatus or buffStatus. The expected numbers rest on the
 * fixture's tables for players 1 to 3, so a change to those rows changes the results here. Money,
 * items and costumes go through singletons that the cards read when asked.
 */
#include <gtest/gtest.h>

#include "CardFixture.h"
#include "engine/LogCapture.h"
#include "engine/TimeSpan.h"
#include "model/CostumeData.h"
#include "model/PlayerBase.h"
#include "tables/PlayerPitchStat.h"

namespace {

using D = PlayerDetailStat;
using S = PlayerStat;
using Status = PlayerBase::Status;

class PlayerBaseTest : public CardFixture {};

TEST_F(PlayerBaseTest, NewCardHasOnlyItsTableLayerFilledFromLevelOne) {
    PlayerBase card(1);
    EXPECT_EQ(card.level, 1);
    EXPECT_EQ(card.costumeNo, 1);
    EXPECT_EQ(card.batterPosition, PlayerPosition::Max);
    EXPECT_EQ(card.pitcherPosition, PlayerPosition::Max);
    // -1 stands for no slot or roster, as PlayerPosition::Max stands for no position.
    EXPECT_EQ(card.batterIndex, -1);
    EXPECT_EQ(card.pitcherIndex, -1);
    EXPECT_EQ(card.rosterNO, -1);
    EXPECT_EQ(card.playerStatus->dicStatus.size(), 1u);
    ASSERT_NE(card.baseStatus(), nullptr);
    EXPECT_EQ(card.addStatus(), nullptr);
    EXPECT_EQ(card.GetStat(D::B_Power), 70);
    EXPECT_EQ(card.GetStat(S::B_Catcher), 62);
    EXPECT_EQ(card.GetStat(StaminaType::B_StaminaSwing), 3);
    EXPECT_TRUE(card.playerStatus->statusFlag().IsActive(Status::Table));
    EXPECT_TRUE(card.playerStatus->overallFlag().IsActive(Status::Table));
}

TEST_F(PlayerBaseTest, LayersAddUpAndEveryFormButStaminaIsRaisedToTheMinimum) {
    PlayerBase card(1);
    EXPECT_EQ(card.GetStat(S::B_Contact), 10);  // 8 from the table, minimum 10
    EXPECT_EQ(card.GetStat(D::B_CourceLT), 10);
    EXPECT_EQ(card.GetStat(S::P_Mental), 10);
    card.playerStatus->Add(Status::Skill, true);
    card.skillStatus()->Add(D::B_FastBall, 30);  // contact mean 80 / 6 = 13.3
    // The table layer gives 5 here, and 5 - 9 = -4 is returned as it is; a stat of another form
    // would come back as 10.
    card.skillStatus()->Add(StaminaType::R_StaminaSec, -9);
    EXPECT_EQ(card.GetStat(S::B_Contact), 13);               // each layer derives its own: 8 + 5
    EXPECT_EQ(card.GetStat(StaminaType::R_StaminaSec), -4);  // stamina is never raised

    Bit32Flag tableOnly;
    tableOnly.Active(Status::Table);
    EXPECT_EQ(card.GetStat(D::B_FastBall, tableOnly), 50);
    EXPECT_EQ(card.GetStat(D::B_FastBall), 80);
}

TEST_F(PlayerBaseTest, PitchQueriesSumLayersAndUseTheLevelRowsKinds) {
    PlayerBase card(2);
    EXPECT_EQ(card.GetPitchAverage(1101), 61);
    EXPECT_EQ(card.GetPitchStat(1105, PitchStatType::Movement), 70);
    EXPECT_EQ(card.GetPitchStat(1999, PitchStatType::Movement), 10);  // absent: the minimum
    card.playerStatus->Add(Status::InningBuff, true);
    // This form of Set takes one value for the pitch, and the average rises by just that: 61 + 3 =
    // 64.
    card.buffStatus()->Set(1101, 3);
    EXPECT_EQ(card.GetPitchAverage(1101), 64);
    EXPECT_EQ(card.GetPitchKind(1105), KindType::_SLD);
    EXPECT_EQ(card.GetPitchKind(1101), KindType::_4FB);
    EXPECT_EQ(card.GetPitchKind(1303), KindType::None);
    // Kinds come from the row of the current level, so 1105 loses its kind although the card is
    // the same.
    card.SetLevel(2);  // level 2 lists no pitches
    EXPECT_EQ(card.GetPitchKind(1105), KindType::None);
}

// The single queries are the reference for the bulk reads. The layers are filled so that the two
// could differ: a sum under the minimum, a pitch that the table layer lacks and buffs on one
// PitchStatType of a pitch.
TEST_F(PlayerBaseTest, TheOneWalkReadsGiveWhatEachSingleQueryGives) {
    PlayerBase card(2);
    Status& status = *card.playerStatus;
    status.Add(Status::Skill, true);
    status.Add(Status::InningBuff, true);
    card.skillStatus()->Add(D::B_FastBall, 30);
    card.skillStatus()->Add(D::D_DECISION, -90);  // below the minimum
    card.buffStatus()->Set(1101, PitchStatType::Velocity, 4);
    card.buffStatus()->Set(1303, PitchStatType::Control, 50);  // a pitch the table layer lacks
    Bit32Flag tableOnly;
    tableOnly.Active(Status::Table);
    Bit32Flag noTable;
    noTable.Active(Status::Skill);
    noTable.Active(Status::InningBuff);
    // Four flag sets: the layers as they stand, the table alone, the two added layers without it,
    // and the empty set, where no layer is summed.
    for (Bit32Flag flag : {status.statusFlag(), tableOnly, noTable, Bit32Flag{}}) {
        const auto details = status.GetDetailStats(flag);
        for (int d = 0; d < StatUnit::DetailCount; ++d)
            EXPECT_EQ(details[d], status.GetStat(static_cast<D>(d), flag)) << d;
        // D_DECISION is named twice and out of enum order, so results have to follow the places of
        // the request.
        constexpr std::array<D, 3> named = {D::D_DECISION, D::B_FastBall, D::D_DECISION};
        const auto some = status.GetDetailStats(named, flag);
        for (size_t i = 0; i < named.size(); ++i) EXPECT_EQ(some[i], status.GetStat(named[i], flag)) << i;
        // 1101 stands at both ends and 1999 is in none of the layers; each place must still get
        // its own full row.
        constexpr std::array<int, 6> pitches = {1101, 1105, 1303, 1999, 0, 1101};
        std::array<PlayerPitchStat, pitches.size()> records;
        for (size_t i = 0; i < pitches.size(); ++i) records[i] = PlayerPitchStat(pitches[i]);
        // Left uninitialised, so GetPitchStats has to write a row for each record, even for an id
        // it does not find, or the comparison below reads garbage.
        std::array<std::array<int, PlayerBase::PitchStatCount>, pitches.size()> all;
        status.GetPitchStats(records, all, flag);
        for (size_t i = 0; i < pitches.size(); ++i) {
            const int pitch = pitches[i];
            const auto values = status.GetPitchStats(pitch, flag);
            for (int t = 0; t < static_cast<int>(PitchStatType::Max); ++t) {
                EXPECT_EQ(values[t], status.GetPitchStat(pitch, static_cast<PitchStatType>(t), flag))
                    << pitch << " " << t;
                EXPECT_EQ(all[i][t], values[t]) << pitch << " " << t;
            }
        }
    }
    EXPECT_EQ(card.GetDetailStats()[static_cast<int>(D::B_FastBall)], card.GetStat(D::B_FastBall));
    EXPECT_EQ(card.GetPitchStats(1101)[static_cast<int>(PitchStatType::Velocity)],
              card.GetPitchStat(1101, PitchStatType::Velocity));
}

TEST_F(PlayerBaseTest, OverallValuesRoundHalfAwayFromZeroAndAreCachedPerFlagSet) {
    PlayerBase batter(1);
    EXPECT_EQ(batter.playerStatus->GetBatterOverall(batter.playerStatus->statusFlag()),
              59);  // 468 / 8 = 58.5
    PlayerBase pitcher(2);
    EXPECT_EQ(pitcher.playerStatus->GetPitcherOverall(pitcher.playerStatus->statusFlag()),
              61);  // 303 / 5 = 60.6

    struct Case {
        // The batter overall is the mean of stats 0 to 7, the pitcher overall that of stats 4 to
        // 8. In the first row the pitcher gets 90 + 40 + 30 + 20 + 99 = 279, and 279 / 5 = 55.8
        // rounds to 56.
        int stats[9];
        int batter, pitcher;
    };
    const Case cases[] = {
        {{50, 60, 70, 80, 90, 40, 30, 20, 99}, 55, 56},  // 440 / 8; P_Mental only counts for pitchers
        {{54, 60, 70, 80, 90, 40, 30, 20, 0}, 56, 38},   // 444 / 8 = 55.5; P_Mental raised to 10: 190 / 5
        {{0, 0, 0, 0, 50, 50, 50, 50, 52}, 30, 50},      // 252 / 5 = 50.4; the zeroes count as 10
        {{0, 0, 0, 0, 50, 50, 50, 50, 53}, 30, 51},      // 253 / 5 = 50.6
        {{500, 500, 500, 500, 500, 500, 500, 500, 500}, 100, 100},  // capped at the maximum
    };
    for (const Case& c : cases) {
        PlayerBase card(3);
        StatUnit* table = card.baseStatus();
        for (int s = 0; s < 9; ++s) table->stats[s] = c.stats[s];
        // Writing into the stats array goes past the store, and a cached overall does not notice
        // it, as the next test shows. OnRefresh therefore comes before the overalls are read.
        card.playerStatus->OnRefresh();
        Bit32Flag flag = card.playerStatus->statusFlag();
        EXPECT_EQ(card.playerStatus->GetBatterOverall(flag), c.batter) << c.stats[0];
        EXPECT_EQ(card.playerStatus->GetPitcherOverall(flag), c.pitcher) << c.stats[8];
        EXPECT_GE(card.GetStat(S::B_Power), c.stats[1] > 10 ? c.stats[1] : 10);  // no cap on single stats
    }
}

TEST_F(PlayerBaseTest, OverallIsComputedOnceUntilALayerChangesOrTheFlagSetDiffers) {
    PlayerBase card(1);
    Status& status = *card.playerStatus;
    Bit32Flag flag = status.statusFlag();
    int first = status.GetBatterOverall(flag);
    // Eight stats go into the batter overall, so 80 points on one of them move it by 80 / 8 = 10
    // once it is recomputed.
    card.baseStatus()->stats[static_cast<int>(S::B_Power)] += 80;  // written behind the store's back
    EXPECT_EQ(status.GetBatterOverall(flag), first);               // cached
    // The new layer is empty and adds nothing to the sum, but it drops the cached value, and the
    // write above shows. flag was copied earlier and still names the table layer alone.
    status.Add(Status::AddInGame, true);
    EXPECT_EQ(status.GetBatterOverall(flag), first + 10);  // a new layer marks it stale
    card.addStatus()->Add(D::B_Power, 8);
    Bit32Flag withAdd = status.statusFlag();
    // 468 + 80 + 8 = 556, and 556 / 8 = 69.5 rounds to 70, which is 59 + 11.
    EXPECT_EQ(status.GetBatterOverall(withAdd), first + 11);
    EXPECT_EQ(status.GetBatterOverall(flag), first + 10);  // another flag set recomputes
}

TEST_F(PlayerBaseTest, LevelsAndTokens) {
    PlayerBase card(1);
    EXPECT_EQ(card.GetMaxToken(), 10);
    // GetLevelStatus is 0 while tokens are short, 1 once the need of the level is met and 2 at the
    // top level.
    EXPECT_EQ(card.GetLevelStatus(), 0);
    card.totalToken = 10;
    EXPECT_TRUE(card.IsMaxToken());
    EXPECT_EQ(card.GetLevelStatus(), 1);
    card.SetLevel(2);
    EXPECT_EQ(card.GetStat(S::B_Contact), 60);
    // The total is still 10, which does not meet the need of level 2.
    EXPECT_EQ(card.GetLevelStatus(), 0);
    card.SetLevel(3);
    card.totalToken = 99;
    EXPECT_TRUE(card.IsMaxLevel());
    EXPECT_EQ(card.GetLevelStatus(), 2);

    // Above the top there is no row: no need, no tokens, and the top stays where it was.
    card.SetLevel(4);
    EXPECT_EQ(card.levelData(), nullptr);
    EXPECT_EQ(card.GetMaxToken(), 0);
    EXPECT_EQ(card.token(), 0);
    EXPECT_EQ(card.playerData->GetMaxLevel(), 3);
    // Without a level row the table adds nothing, and the stat falls to the minimum of 10.
    EXPECT_EQ(card.GetStat(D::B_Power), 10);
    EXPECT_FALSE(card.IsEnableUpgrade());

    engine::LogCapture log;
    card.SetLevel(0);
    EXPECT_TRUE(log.Contains("[CRITICAL]"));
    EXPECT_EQ(card.GetMaxToken(), 0);
}

TEST_F(PlayerBaseTest, UpgradeNeedsTheMoneyAndItemsOfTheCurrentLevel) {
    PlayerBase card(1);  // level 1: 500 gold and two of item 801
    UserInfo::Inst().SetMoney(MoneyType::Gold, 500);
    EXPECT_FALSE(card.IsEnableUpgrade());
    InvenManager::Inst().Add(801, 1);
    EXPECT_FALSE(card.IsEnableUpgrade());
    InvenManager::Inst().Add(801, 1);
    // Tokens play no part in this check: a new card is short of them at level 1, as
    // LevelsAndTokens shows, and the upgrade is still allowed.
    EXPECT_TRUE(card.IsEnableUpgrade());
    UserInfo::Inst().SetMoney(MoneyType::Gold, 499);
    EXPECT_FALSE(card.IsEnableUpgrade());
    // The price follows the level: the 499 gold that was too little above no longer matters.
    card.SetLevel(2);  // 30 cash
    EXPECT_FALSE(card.IsEnableUpgrade());
    UserInfo::Inst().SetMoney(MoneyType::Cash, 30);
    EXPECT_TRUE(card.IsEnableUpgrade());
    PlayerBase pitcher(2);  // CCoin 0 passes, CCoin 5 never does
    EXPECT_TRUE(pitcher.IsEnableUpgrade());
    pitcher.SetLevel(2);
    EXPECT_FALSE(pitcher.IsEnableUpgrade());
}

TEST_F(PlayerBaseTest, RosterBits) {
    PlayerBase card(1);
    EXPECT_FALSE(card.IsIncludeToRoster());
    // Roster n sits at bit n + 1, so roster 0 sets bit 1.
    card.OnActiveRoster(0);
    EXPECT_TRUE(card.rosterFlag.IsActive(1));
    EXPECT_TRUE(card.IsIncludeToRoster(0));
    EXPECT_FALSE(card.IsIncludeToRoster(1));
    card.OnActiveRoster(2);
    card.OnRemoveRoster(0);
    // Roster 2 alone is left: bit 3, with the value 1 << 3 = 8.
    EXPECT_EQ(card.rosterFlag.value, 8u);
    card.OnActiveRoster(31);  // bit 32 wraps to bit 0
    EXPECT_TRUE(card.rosterFlag.IsActive(0));
    card.OnClearRoster();
    EXPECT_FALSE(card.IsIncludeToRoster());
}

TEST_F(PlayerBaseTest, CloneKeepsTheAccountValuesButNoRostersOrMatchLayers) {
    PlayerBase card(2);
    card.SetLevel(2);
    card.totalToken = 7;
    card.isHave = true;
    card.pitcherIndex = 1;
    card.pitcherPosition = PlayerPosition::ePP_SubP;
    card.rosterNO = 3;
    card.OnActiveRoster(0);
    card.OnActiveRoster(1);
    card.playerStatus->Add(Status::AddInGame, true);
    card.openUnit.btOpen = 1;
    card.openUnit.timer.Active(600);
    // The running timer keeps the card shut although btOpen is set.
    EXPECT_FALSE(card.isOpen());
    std::shared_ptr<PlayerBase> clone = card.Clone();
    EXPECT_EQ(clone->level, 2);
    EXPECT_EQ(clone->GetStat(S::P_Mental), 53);
    EXPECT_EQ(clone->totalToken, 7);
    EXPECT_TRUE(clone->isHave);
    // Player 2 is a pitcher, so slotIndex and position read the pitcherIndex and pitcherPosition
    // set above, not the batter pair.
    EXPECT_EQ(clone->slotIndex(), 1);
    EXPECT_EQ(clone->position(), PlayerPosition::ePP_SubP);
    EXPECT_EQ(clone->rosterNO, -1);
    EXPECT_FALSE(clone->IsIncludeToRoster());
    EXPECT_EQ(clone->addStatus(), nullptr);
    EXPECT_TRUE(clone->isOpen());  // the clone's wait is not started
}

TEST_F(PlayerBaseTest, HandsAndKinds) {
    PlayerBase batter(1), pitcher(2), lefty(3);
    EXPECT_FALSE(batter.isPitcher());
    EXPECT_TRUE(pitcher.isPitcher());
    EXPECT_TRUE(pitcher.isLeftThrowHand());       // L_Over
    EXPECT_TRUE(pitcher.IsLeftThrowHand(false));  // LTLH
    EXPECT_TRUE(lefty.isLeftHit());
    EXPECT_FALSE(lefty.isLeftThrowHand());
    EXPECT_EQ(lefty.swingSpeed(), PlayerData::SwingSpeed::Fast);
    ASSERT_NE(pitcher.kindData(), nullptr);
    EXPECT_EQ(pitcher.kindData()->Max_Level, 5);
    // No definition exists for 99, yet the card can be built and queried: playerData is null, the
    // hand is TOTAL and stats fall to the minimum. Code that follows playerData has to check it
    // first.
    PlayerBase nobody(99);
    EXPECT_EQ(nobody.playerData, nullptr);
    EXPECT_EQ(nobody.playerHand(), PlayerHand::TOTAL);
    EXPECT_EQ(nobody.GetStat(S::B_Power), 10);
    // Building and querying the card must not have added an entry for 99 to the manager.
    EXPECT_EQ(PlayerDataManager::Inst().GetData(99), nullptr);  // no phantom definition
}

TEST_F(PlayerBaseTest, CostumeFallsBackToTheBasicOneWhenTheRentalRunsOut) {
    PlayerBase card(1);
    card.SetCostumeNo(2);
    ASSERT_NE(card.partsData(), nullptr);
    EXPECT_EQ(card.partsData()->model_name, "M2");
    EXPECT_EQ(card.GetCostumeNo(), 2);  // no owned-costume record yet
    // The 60 is the rental time in seconds, and it lives in the CostumeManager's record. The card
    // itself is handed a record with 0 in that place and still falls back once the 60 seconds are
    // over.
    CostumeManager::Inst().AddData(std::make_shared<CostumeData>(1, 2, 0, 60), 1);
    card.SetCostumeData(std::make_shared<CostumeData>(1, 2, 0, 0));
    EXPECT_EQ(card.GetCostumeNo(), 2);
    // now is the clock the fixture controls; 61 seconds step just past the rental without real
    // waiting.
    now = now + engine::TimeSpan::FromSeconds(61);
    EXPECT_EQ(card.GetCostumeNo(), 1);
    card.SetCostumeData(std::make_shared<CostumeData>(1, 1, 0, 0));
    EXPECT_EQ(card.GetCostumeNo(), 1);  // the basic costume is owned for good
    EXPECT_TRUE(CostumeManager::Inst().FindDic(1, 1)->isInfinify());
}

}  // namespace
