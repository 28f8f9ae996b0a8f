/*
 * Gives card and costume tests a small data set built from text in memory. SetUp takes over the
 * clock, loads the tables through Load and only then initialises the managers; TearDown empties
 * the managers before the tables and hands the clock back. Load remembers each table it filled,
 * which is how TearDown knows what to destroy. Tests move time by assigning to now.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/DeviceClock.h"
#include "engine/Resources.h"
#include "model/CardManager.h"
#include "model/CostumeManager.h"
#include "model/InvenManager.h"
#include "model/PlayerBatterStatTBL.h"
#include "model/UserInfo.h"
#include "tables/DefaultCommonTBL.h"
#include "tables/ItemTBL.h"
#include "tables/PlayerCostumeTBL.h"
#include "tables/PlayerDataManager.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tables/PlayerKindTBL.h"
#include "tables/PlayerLevelTBL.h"
#include "tables/PlayerPitchInfoTBL.h"
#include "tables/PlayerPitcherStatTBL.h"
#include "tables/PlayerTBL.h"
#include "tables/TableAdapter.h"
#include "tests/tables/TableFixture.h"

// A tiny league: batter 1 (three levels), pitcher 2 (two levels, two pitches), batter 3 (left
// hitter, no stats), and the level-up material 801. Stat limits 10 to 100. The device clock
// stands still.
class CardFixture : public TableFixture {
  protected:
    void SetUp() override {
        TableFixture::SetUp();
        // The lambda reads now on each call, so a test that changes it moves the clock at once. It
        // holds a pointer to this fixture, so TearDown has to take it out before the object dies.
        engine::DeviceClock::SetSource([this] { return now; });
        PlayerDataManager::Inst().Destory();
        // The first two rows are the upper and lower stat limit; the loop adds rows 2 to 22 as
        // zeros, 23 rows in total.
        std::string common = "100\n10\n";
        for (int i = 2; i < 23; ++i) common += "0\n";
        Load<DefaultCommonTBL>("TBL/Machanism/DefaultCommon", common);
        Load<PlayerTBL>("TBL/KQ/Player",
                        "1,bat,1,2,Batter,0,0,0,0,0,0,0,0,0,0,0,0,0,0,Normal\n"
                        "2,pit,2,2,Pitcher,3,3,0,0,0,0,0,0,0,0,0,0,0,0,Normal\n"
                        "3,lefty,1,2,Batter,1,0,0,0,0,0,0,0,0,0,0,0,0,0,Fast\n");
        Load<PlayerKindTBL>("TBL/KQ/PlayerKind",
                            "1,Regular,1,3,S,L,B,I,,10,1,1,1\n2,Rare,2,5,S,L,B,I,,10,1,1,1\n");
        Load<PlayerBatterStatTBL>("TBL/KQ/PlayerBatterStat",
                                  "1,1,b,50,0,0,0,0,0,70,60,61,62,80,40,70,75,60,65,90,5,3\n"
                                  "1,2,b,60,60,60,60,60,60,72,62,62,62,82,42,72,76,62,66,92,5,3\n"
                                  "1,3,b,70,70,70,70,70,70,74,64,64,64,84,44,74,78,64,68,94,5,3\n");
        Load<PlayerPitcherStatTBL>("TBL/KQ/PlayerPitcherStat",
                                   "2,1,p,50,60,70,80,90,40,45,100,5,6,7,8,9,10\n"
                                   "2,2,p,50,60,70,80,90,50,55,100,5,6,7,8,9,10\n");
        // Both pitch ids are defined in the PlayerDefinePitch rows below, so keep the two texts in
        // step.
        Load<PlayerPitchInfoTBL>("TBL/KQ/PlayerPitchInfo",
                                 "2,1,p,1101,60,61,62,50\n2,1,p,1105,55,56,57,70\n");
        // Rows start with player and level. The 801 in the first row of batter 1 is the material
        // that the Item table defines below.
        Load<PlayerLevelTBL>(
            "TBL/KQ/PlayerLevel",
            "1,1,m,10,0,500,801,2,0,0,0,0\n1,2,m,20,1,30,0,0,0,0,0,0\n1,3,m,0,0,0,0,0,0,0,0,0\n"
            "2,1,m,10,2,0,0,0,0,0,0,0\n2,2,m,0,2,5,0,0,0,0,0,0\n"
            "3,1,m,10,0,0,0,0,0,0,0,0\n");
        Load<PlayerDefinePitchTBL>("TBL/KQ/PlayerDefinePitch",
                                   "1101,four,1,2,1,1,1,1,0,1,2,2,0,0,0,0,0.8,0,A,0,700\n"
                                   "1105,slider,1,2,0,1,1,5,1,2,3,4,0,0,0,0,0.8,90,B,0,700\n");
        Load<PlayerCostumeTBL>("TBL/KQ/PlayerCostume",
                               "1,2,0,0,1,0,0,0,0,0,0,0,0,0,0,C1,M2,A,B,I2,0\n"
                               "1,1,0,0,0,0,0,0,0,0,0,0,0,0,0,C1,M1,A,B,I1,0\n");
        Load<ItemTBL>("TBL/KQ/Item", "801,0,0,4,1,Icon_Material,0\n");
        CardManager::Inst().Initialize(100);
        // Has to follow the PlayerCostume table, from whose rows the basic costumes are made.
        CostumeManager::Inst().Initialize();
        InvenManager::Inst().Initialize();
    }
    void TearDown() override {
        CardManager::Inst().Destroy();
        CostumeManager::Inst().Destroy();
        InvenManager::Inst().Destroy();
        // UserInfo outlives the fixture and only these two balances are put back, so a test that
        // changes other account fields must restore them itself.
        for (MoneyType type : {MoneyType::Gold, MoneyType::Cash}) UserInfo::Inst().SetMoney(type, 0);
        for (ITable* table : tables_) table->Destroy();
        PlayerDataManager::Inst().Destory();
        engine::DeviceClock::SetSource(nullptr);
        TableFixture::TearDown();
    }
    // The text is registered first because Initialize looks it up by asset name. A failed ASSERT
    // returns from Load only, before the table is remembered: SetUp carries on, and TearDown does
    // not destroy that table.
    template <typename Table>
    void Load(const char* asset, const std::string& text) {
        engine::Resources::AddText(asset, text);
        ASSERT_TRUE(Table::Inst().Initialize()) << asset;
        tables_.push_back(&AsITable(Table::Inst()));
    }

    engine::DateTime now{engine::DateTime::UnixEpochTicks};

  private:
    // Can hold a table twice: a derived fixture that loads one again adds a second entry, so
    // Destroy has to bear a repeated call.
    std::vector<ITable*> tables_;
};
