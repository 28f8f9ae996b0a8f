#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "PitchInfoBody.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Transform.h"
#include "foundation/EnumNames.h"
#include "match/ball/BallManager.h"
#include "match/characters/FieldType.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/Team.h"
#include "match/characters/TeamFactory.h"
#include "match/flow/Change.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameModule.h"
#include "match/flow/GameState.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/MatchProtocol.h"
#include "match/flow/NetPlayModule.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/OffenseManager.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/sim/offence/runnerIndex.h"
#include "match/situation/GameInfo.h"
#include "match/situation/MBaseType.h"
#include "match/situation/MatchStatus.h"
#include "match/situation/batter_swing.h"
#include "match/situation/strikezoneArea.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "server/MatchRecord.h"
#include "tables/BasicsTeamTBL.h"
#include "tables/StadiumTBL.h"
#include "tests/match/core/ShippedTablesSuite.h"

namespace {

using AX = PROTOCOL_TYPE_AX;
using Bytes = std::vector<std::uint8_t>;
using GS = GameStateType;

// Both clubs as the match server sends them, from the rows the client's teams are built of.
Net::LeagueMessages::MatchData Teams(int away, int home) {
    Net::LeagueMessages::MatchData data;
    for (auto [team, club] : {std::pair{&data.away, away}, std::pair{&data.home, home}})
        if (const std::vector<BasicsTeamData>* rows = BasicsTeamTBL::GetData(club))
            for (const BasicsTeamData& row : *rows)
                team->AddPlayer(row.playerTID, 1, static_cast<int>(row.position), row.lineupIndex);
    return data;
}

// The batter's swing that put the ball in play, as his client sends it: met `depth` metres in front
// of the plate.
Bytes HitSwing(float depth) {
    PacketWriter w;
    w.Serialize(std::uint8_t{1});  // the area he looked for
    w.Serialize(std::uint8_t{2});  // a nice timing
    w.Serialize(depth);
    for (float f : {0.0f, 0.8f, depth, 12.0f, 15.0f, 38.0f}) w.Serialize(f);  // contact, angles, speed
    w.Serialize(static_cast<std::uint8_t>(batter_swing::hit_normal));
    w.Serialize(static_cast<std::uint8_t>(strikezoneArea::mid_center));
    w.Serialize(false);
    w.Serialize(0.0f);
    w.Serialize(0.0f);
    w.Serialize(static_cast<std::uint8_t>(HitResult::GroundBall));
    w.Serialize(std::uint8_t{0});
    return w.Bytes();
}

// The home side's client of a net-play match, the computer deciding its side, stepped frame by
// frame and fed the server's events by hand: the first pitch of the match, which the home side
// throws, and the away batter's swing at it as late as the test likes.
class NetFieldingTest : public ShippedTablesSuite<> {
  protected:
    void SetUp() override {
        for (const auto& entry : BasicsTeamTBL::Inst().dicData) clubs.push_back(entry.first);
        GameModule::Register(PlayModuleType::NetPlay,
                             [] { return std::make_unique<Match::NetPlayModule>(true); });
        NetworkManager::Inst().ResetSendQ();
    }
    void TearDown() override {
        match.Stop();
        GameModule::Unregister(PlayModuleType::NetPlay);
        NetworkManager::Inst().ResetSendQ();
    }
    GameManager& gm() { return *match.gameMgr(); }
    void Receive(AX type, const Bytes& body) {
        PacketRead reader(body);
        gm().matchProtocol->OnRecvMessageAX(static_cast<std::uint16_t>(type), reader);
    }
    // Steps until `done` holds; false when it did not within `frames`.
    template <typename Done>
    bool StepUntil(Done done, int frames = 50 * 60) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            if (!match.Step()) return false;
        }
        return done();
    }
    bool Synced(MatchStatus status) {
        return StepUntil([&] { return gm().gameInfo->matchStatus == status; });
    }
    // From the start to the home side's computer throwing the first pitch, a runner of the away
    // side on first when `runnerOn1B` is his id.
    void ToThePitch(std::uint32_t seed, int runnerOn1B, engine::LogCapture& log) {
        ToReady2Hit(seed, runnerOn1B, true);
        if (runnerOn1B != 0) gm().gameInterface->OnSteal(E_PLAYER_POSITION::ePP_RUNNER_1B, true);
        ASSERT_TRUE(StepUntil([&] { return log.Contains("Send - N_MATCH_PITCH_INFO"); }));
    }
    // From the start to the first pitch's wait for it, on the home side's client when `homeMine`,
    // else on the away side's, which bats first.
    void ToReady2Hit(std::uint32_t seed, int runnerOn1B, bool homeMine) {
        auto data = std::make_shared<DataManager>(GameMode::Versus, GameSubMode::None);
        data->Initialize();
        data->teamMgr.AddTeam(
            TeamFactory::BuildTeam_Basics(clubs[0], 0, 1, FieldType::Away, "away", !homeMine));
        data->teamMgr.AddTeam(
            TeamFactory::BuildTeam_Basics(clubs[1], 0, 2, FieldType::Home, "home", homeMine));
        data->SetModuleType(PlayModuleType::NetPlay);
        ASSERT_TRUE(match.Start(data, seed));
        MatchRecord record(Teams(clubs[0], clubs[1]));
        ASSERT_TRUE(StepUntil([&] { return gm().gameInfo->matchStatus == MatchStatus::Load; }));
        Receive(AX::E_USER_STATUS, {static_cast<std::uint8_t>(MatchPlayerStatus::Play),
                                    static_cast<std::uint8_t>(MatchPlayerStatus::Play)});
        Receive(AX::E_MATCH_STATUS, {static_cast<std::uint8_t>(MatchStatus::Intro)});
        ASSERT_TRUE(Synced(MatchStatus::Intro));
        Receive(AX::E_MATCH_STATUS, {static_cast<std::uint8_t>(MatchStatus::PitcherAdmission)});
        ASSERT_TRUE(Synced(MatchStatus::PitcherAdmission));
        Receive(AX::E_MATCH_BATTER_ADMISSION, record.BatterAdmission());
        ASSERT_TRUE(Synced(MatchStatus::BatterAdmission));
        if (runnerOn1B != 0) {
            PacketWriter runners;
            for (int id : {runnerOn1B, 0, 0}) runners.Serialize(static_cast<std::int32_t>(id));
            Receive(AX::E_MATCH_RUNNER_INFO, runners.Bytes());
        }
        record.OnPitch();
        Receive(AX::E_MATCH_PREPARE2THROW, record.Prepare2Throw());
        ASSERT_EQ(gm().GetGameState(), GS::Ready2Hit);
    }

    std::vector<int> clubs;
    Match::HeadlessMatch match;
};

// Under load the batter's swing comes any time after the pitch here: while the ball still flies,
// after the catcher has it, after he has thrown it on to the base the runner steals. Whenever it
// comes, the batted ball is fielded here (its catch goes out) and the pitch is counted once.
TEST_F(NetFieldingTest, TheBattersSwingIsFieldedHoweverLateItComesAndThePitchCountsOnce) {
    int runner = 0;
    for (const BasicsTeamData& row : *BasicsTeamTBL::GetData(clubs[0]))
        if (row.lineupIndex == 8) runner = row.playerTID;
    ASSERT_NE(runner, 0);
    // Frames of the pitch here before the swing comes.
    for (int late : {0, 100, 240, 250, 400}) {
        engine::LogCapture log;
        ToThePitch(1, runner, log);
        ASSERT_TRUE(StepUntil([&] { return gm().GetGameState() == GS::Throw; }));
        for (int frame = 0; frame < late; ++frame) match.Step();
        ASSERT_EQ(gm().GetGameState(), GS::Throw) << late << " frames: the swing is still awaited";
        Receive(AX::E_MATCH_SWING, HitSwing(0.3f));
        EXPECT_TRUE(StepUntil([&] { return log.Contains("Send - N_MATCH_HIT"); }))
            << late << " frames: still in " << EnumToString(gm().GetGameState());
        EXPECT_EQ(gm().homeTeam->pitcher()->pitchCount(), 1) << late << " frames";
        match.Stop();
    }
}

// The client batting while the other fields sees the other's pitcher on the mound, and the pitch
// he throws leaves his hand there and flies to the plate: a pitch from anywhere else is over
// before the batter could swing at it.
TEST_F(NetFieldingTest, TheBattingClientsPitchIsThrownFromTheMound) {
    ToReady2Hit(1, 0, false);
    const Zelt::Mechanism::Actor* pitcher = Zelt::Mechanism::Instance::GetActor(E_PLAYER_POSITION::ePP_P);
    ASSERT_TRUE(pitcher && pitcher->model && pitcher->model->throwHand);
    EXPECT_GT(pitcher->model->gameObject->transform()->position().z, 15.0f) << "the pitcher is on the mound";
    PitchInfoBody pitch;
    pitch.pitchTID = gm().homeTeam->pitcher()->playerAttribute->GetFirstPitchTID();
    pitch.stealSecond = false;
    engine::LogCapture log;
    Receive(AX::E_MATCH_PITCH_INFO, pitch.Write());
    ASSERT_TRUE(StepUntil([&] { return gm().GetGameState() == GS::Throw; }));
    const BallManager& ball = *gm().ballMgr;
    EXPECT_GT(ball.GetBallPos().z, 10.0f) << "the ball leaves the pitcher's hand";
    int frames = 0;
    while (gm().GetGameState() == GS::Throw && match.Step()) ++frames;
    EXPECT_GT(frames, 10) << "the pitch flies to the plate";
}

// Local callers build set-ups without a park: the match is played in the first park in use, and
// the log says so.
TEST_F(NetFieldingTest, ASetUpOfAnUnknownParkIsPlayedInTheFirstParkInUseWithAWarning) {
    const StadiumData* first = StadiumTBL::GetFirstUsedData();
    ASSERT_NE(first, nullptr);
    auto data = std::make_shared<DataManager>(GameMode::Versus, GameSubMode::None);
    data->Initialize();
    data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(clubs[0], 0, 1, FieldType::Away, "away", true));
    data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(clubs[1], 0, 2, FieldType::Home, "home", false));
    data->SetModuleType(PlayModuleType::NetPlay);
    data->setInfo.stadiumTID = 987654;
    engine::LogCapture log;
    ASSERT_TRUE(match.Start(data, 1));
    EXPECT_EQ(data->setInfo.stadiumTID, first->TID);
    EXPECT_TRUE(log.Contains(fmt::format(
        "park 987654 is unknown to TBL/KQ/Stadium: the match is played in park {0}", first->TID)));
}

// The server held a runner on first: his steal was refused, then the batter fouled. The turn end
// moves each runner on to the base he ran for; the next pitch finds him where the server has him.
TEST_F(NetFieldingTest, ARunnerTheServerHeldStartsTheNextPitchOnTheServersBase) {
    int runner = 0;
    for (const BasicsTeamData& row : *BasicsTeamTBL::GetData(clubs[0]))
        if (row.lineupIndex == 8) runner = row.playerTID;
    ASSERT_NE(runner, 0);
    ToReady2Hit(1, runner, true);
    Receive(AX::E_MATCH_STATUS, {static_cast<std::uint8_t>(MatchStatus::TurnEnd)});
    ASSERT_TRUE(StepUntil([&] { return gm().GetGameState() == GS::TurnEnd; }));
    Zelt::Mechanism::RunnerAI* onFirst =
        Zelt::Mechanism::Instance::OFFENSE_MANAGER()->GetRunner(Zelt::Mechanism::runnerIndex::Runner1B);
    ASSERT_NE(onFirst, nullptr);
    onFirst->targetBase = Zelt::Mechanism::MBaseType::Base2;
    PacketWriter runners;
    for (int id : {runner, 0, 0}) runners.Serialize(static_cast<std::int32_t>(id));
    Receive(AX::E_MATCH_RUNNER_INFO, runners.Bytes());
    MatchRecord record(Teams(clubs[0], clubs[1]));
    record.OnPitch();
    Receive(AX::E_MATCH_PREPARE2THROW, record.Prepare2Throw());
    ASSERT_EQ(gm().GetGameState(), GS::Ready2Hit);
    EXPECT_EQ(Match::Change::RunnerIDs(), (std::array<int, 3>{runner, 0, 0}));
}

}  // namespace
