/*
 * Builds matches from shipped clubs by three routes, ready-made teams, a pair of load records and
 * a practice side, and checks that each comes out with two complete sides. The tests differ in how
 * they fill a DataManager; they then hand it to ExpectTwoFullSides, which initializes the one
 * global match, looks both sides over and destroys it. That global match is the shared state, so
 * one has to be torn down before the next is set up.
 */
#include <gtest/gtest.h>

#include "app/AppTables.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumNames.h"
#include "match/characters/Player.h"
#include "match/characters/Team.h"
#include "match/characters/TeamFactory.h"
#include "match/flow/DataLoader.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameManager.h"
#include "match/flow/Instance.h"
#include "match/flow/RescLoader.h"
#include "match/sim/core/Instance.h"
#include "model/PlayerBase.h"
#include "model/PlayerFactory.h"
#include "tables/BasicsTeamTBL.h"
#include "tests/match/core/ShippedTablesSuite.h"

namespace {

using P = PlayerPosition;

// Matches built from the clubs the game ships with.
class ShippedSetupTest : public ShippedTablesSuite<> {
  protected:
    // Needed although ExpectTwoFullSides destroys its own match: a failed ASSERT leaves that
    // helper early, with the match still standing.
    void TearDown() override {
        Match::Instance::Destroy();
        Zelt::Mechanism::Instance::Destroy();
    }

    static std::vector<int> Clubs() {
        std::vector<int> clubs;
        for (const auto& entry : BasicsTeamTBL::Inst().dicData) clubs.push_back(entry.first);
        return clubs;
    }
    // Builds the match headless from the set-up and checks that both sides are complete.
    static void ExpectTwoFullSides(std::shared_ptr<DataManager> data, const std::string& path) {
        // An ASSERT here ends only this helper, so a caller's loop goes on to its next pair;
        // `path` tells which set-up failed.
        ASSERT_TRUE(Match::Instance::Initialize(data, nullptr, true)) << path;
        GameManager& gm = *Match::Instance::gameMgr();
        for (Match::Team* team : {gm.awayTeam.get(), gm.homeTeam.get()}) {
            for (int slot = 0; slot < 8; ++slot)
                EXPECT_NE(team->batters[slot], nullptr) << path << " slot " << slot;
            for (P position : {P::ePP_P, P::ePP_C, P::ePP_1B, P::ePP_2B, P::ePP_3B, P::ePP_SS, P::ePP_LF,
                               P::ePP_CF, P::ePP_RF})
                EXPECT_NE(team->GetDefender(position), nullptr) << path << " " << EnumToString(position);
            // Fatal, since the next lines read through this pointer.
            ASSERT_NE(team->pitcher(), nullptr) << path;
            EXPECT_TRUE(team->pitcher()->isLineupPitcher()) << path;
            EXPECT_GT(team->pitcher()->staminaMaxVal, 0.0f) << path;
            EXPECT_EQ(team->curBatter(), team->batters[0]) << path;
        }
        EXPECT_TRUE(gm.awayTeam->batters[0]->isAwayTeam()) << path;
        EXPECT_TRUE(gm.homeTeam->batters[0]->isHomeTeam) << path;
        Match::Instance::Destroy();
    }
};

TEST_F(ShippedSetupTest, EveryPairOfReadyMadeClubsMakesTwoSides) {
    const std::vector<int> clubs = Clubs();
    ASSERT_GE(clubs.size(), 2u);
    for (std::size_t i = 0; i < clubs.size(); ++i) {
        const int away = clubs[i];
        // Neighbours are paired and the last wraps to the first: three clubs give 0 v 1, 1 v 2 and
        // 2 v 0, so each club plays once away and once at home.
        const int home = clubs[(i + 1) % clubs.size()];
        auto data = std::make_shared<DataManager>(GameMode::Editor, GameSubMode::None);
        data->Initialize();
        data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(away, 0, 1, FieldType::Away, "away", true));
        data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(home, 0, 2, FieldType::Home, "home", false));
        ExpectTwoFullSides(data, "clubs " + std::to_string(away) + " v " + std::to_string(home));
    }
}

TEST_F(ShippedSetupTest, TheServersRecordOfTwoClubsMakesTwoSides) {
    const std::vector<int> clubs = Clubs();
    DataLoader loader;
    loader.gameNo = 9;
    auto away = TeamFactory::BuildTeam_Basics(clubs[0], 0, 11, FieldType::Away, "away", true);
    auto home = TeamFactory::BuildTeam_Basics(clubs[1], 1, 12, FieldType::Home, "home", false);
    // The built teams serve only to fill the two load records; the match is made from what
    // ApplyMatchData reads back out of them.
    DataLoader::MakeTeamLoadData(*away, loader.awayTeamData, FieldType::Away);
    DataLoader::MakeTeamLoadData(*home, loader.homeTeamData, FieldType::Home);
    for (xPlayerData& record : loader.homeTeamData.players) record.level = 1;
    for (xPlayerData& record : loader.awayTeamData.players) record.level = 1;
    auto data = std::make_shared<DataManager>(GameMode::Versus, GameSubMode::None);
    ASSERT_TRUE(loader.ApplyMatchData(data.get()));
    EXPECT_EQ(data->moduleType, PlayModuleType::NetPlay);
    ExpectTwoFullSides(data, "server record");
}

TEST_F(ShippedSetupTest, APracticeSideWithTheUsersCardMakesTwoSides) {
    const std::vector<int> clubs = Clubs();
    auto data = std::make_shared<DataManager>(GameMode::Practice, GameSubMode::None);
    data->Initialize();
    auto mine = TeamFactory::BuildTeam_Basics(clubs[0], 0, 1, FieldType::Home, "mine", true);
    auto theirs = TeamFactory::_Build_Practice_AiTeam(FieldType::Away, clubs[1], 0, "them");
    // The user's own card takes the lead-off slot of the side.
    std::shared_ptr<PlayerBase> card =
        PlayerFactory::BuildPlayerBase(theirs->GetLineupBatter(3)->playerTID());
    mine->SetPlayer(card);
    data->teamMgr.AddTeam(mine);
    data->teamMgr.AddTeam(theirs);
    ASSERT_TRUE(Match::Instance::Initialize(data, nullptr, true));
    // Compares shared pointers, so it must be the very card passed to SetPlayer, not an equal
    // copy.
    EXPECT_EQ(Match::Instance::homeTeam()->batters[0]->playerBase, card);
    // The same data goes through a second build below, which needs the first match gone.
    Match::Instance::Destroy();
    ExpectTwoFullSides(data, "practice");
}

}  // namespace
