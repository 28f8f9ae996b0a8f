#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/Resources.h"
#include "foundation/AssetLoader.h"
#include "model/CardManager.h"
#include "model/PlayerBase.h"
#include "model/RosterManager.h"
#include "tables/AutoLineupsTBL.h"
#include "tables/PlayerDataManager.h"
#include "tables/PlayerTBL.h"
#include "tables/StatUnit.h"
#include "tests/support/World.h"

// A league of our own: batters 1 to `batters`, pitchers 1001 to 1000 + `pitchers`, grade
// (id % 5) + 1, every card owned and open unless a test says otherwise. Stats are written into
// each card's table layer by the test (SetStat), after the cards are built.
class LineupFixture : public testsupport::WorldTest {
  protected:
    static constexpr int kPitcherBase = 1000;

    void LoadPlayers(int batters, int pitchers) {
        std::string rows;
        auto row = [&](int id, const char* type) {
            rows += std::to_string(id) + ",p" + std::to_string(id) + "," + std::to_string(id % 5 + 1) +
                    ",2," + type + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,Normal\n";
        };
        for (int id = 1; id <= batters; ++id) row(id, "Batter");
        for (int id = kPitcherBase + 1; id <= kPitcherBase + pitchers; ++id) row(id, "Pitcher");
        PlayerDataManager::Inst().Destory();
        AssetLoader::UnLoadResc();
        engine::Resources::AddText("TBL/KQ/Player", rows);
        ASSERT_TRUE(PlayerTBL::Inst().Initialize());
    }
    // The auto-lineup table: batter picks by contact then power, pitchers by mental, positions by
    // defence in the order C, SS, 2B, CF, 3B, RF, LF, 1B.
    void LoadAutoLineups() {
        std::string rows;
        for (int step = 1; step <= 9; ++step)
            rows += "1," + std::to_string(step) + "," + std::to_string(step) + ",0,0,1\n";
        rows += "2,10,1,0,8,-1\n2,11,2,0,8,-1\n";
        const int positions[] = {2, 6, 4, 8, 5, 9, 7, 3};
        for (int step = 1; step <= 8; ++step)
            rows += "3," + std::to_string(step) + ",0," + std::to_string(positions[step - 1]) + ",4,-1\n";
        engine::Resources::AddText("TBL/KQ/AutoLineUps", rows);
        ASSERT_TRUE(AutoLineupsTBL::Inst().Initialize());
    }
    // Builds every card, owned and open.
    void BuildCards() {
        CardManager::Inst().Initialize(100);
        CardManager::Inst().BuildAll();
        for (const auto& card : CardManager::Inst().GetPlayers()) {
            card->isHave = true;
            card->openUnit.btOpen = 1;
        }
    }
    void TearDown() override {
        RosterManager::Inst().Destroy();
        CardManager::Inst().Destroy();
        AutoLineupsTBL::Inst().Destroy();
        PlayerDataManager::Inst().Destory();
        engine::Resources::ClearOverrides();
        AssetLoader::UnLoadResc();
        WorldTest::TearDown();
    }

    static std::shared_ptr<PlayerBase> Card(int id) { return CardManager::Inst().Find(id); }
    static void SetStat(int id, PlayerStat stat, int value) {
        Card(id)->baseStatus()->stats[static_cast<int>(stat)] = value;
    }
    static void SetSpeed(int id, int value) {
        Card(id)->baseStatus()->detailStats[static_cast<int>(PlayerDetailStat::R_Speed)] = value;
    }
    static void SetPitching(int id, int value) { Card(id)->baseStatus()->Set(id, value); }
    // Roster n with pitchers 1001 and 1002 and batters 1 to 9 at C, 1B, ..., RF and the bench.
    static Roster* StandardRoster(int n) {
        Roster* roster = RosterManager::Inst().BuildRoster(n);
        roster->ApplyLineup(0, PlayerPosition::ePP_P, Card(kPitcherBase + 1));
        roster->ApplyLineup(1, PlayerPosition::ePP_SubP, Card(kPitcherBase + 2));
        for (int slot = 0; slot < 8; ++slot)
            roster->ApplyLineup(slot,
                                static_cast<PlayerPosition>(static_cast<int>(PlayerPosition::ePP_C) + slot),
                                Card(slot + 1));
        roster->ApplyLineup(8, PlayerPosition::ePP_SubB, Card(9));
        return roster;
    }
};
