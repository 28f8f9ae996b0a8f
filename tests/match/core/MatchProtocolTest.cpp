#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "PitchInfoBody.h"
#include "RecordingModule.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Random.h"
#include "foundation/EnumNames.h"
#include "match/ball/BallManager.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/PlayerManager.h"
#include "match/fielding/DThrowCatchInfo.h"
#include "match/fielding/DThrowInfo.h"
#include "match/fielding/DThrowRoundingInfo.h"
#include "match/fielding/PacketHandler.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/coordinator/FIELD_FORMATION_BEHAVIOUR.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/flow/ActState.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameModule.h"
#include "match/flow/GameState.h"
#include "match/flow/MatchProtocol.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/core/DInvokeManager.h"
#include "match/sim/core/EventManager.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/OChangeToBaseInfo.h"
#include "match/sim/core/runDirection.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/GameInfo.h"
#include "match/situation/GameScoreboard.h"
#include "match/situation/InningType.h"
#include "match/situation/batter_swing.h"
#include "match/skill/SkillCondition.h"
#include "match/skill/SkillDataManager.h"
#include "match/skill/SkillManager.h"
#include "model/PlayerBase.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/Packet.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "tables/GameGlobal.h"
#include "tables/PlayerLevelData.h"
#include "tests/match/core/ShippedMatchFixture.h"

namespace {

using AX = PROTOCOL_TYPE_AX;
using Bytes = std::vector<std::uint8_t>;
using GS = GameStateType;

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A net-play match between the first two shipped clubs, seen from the away team's client; the
// play module only records.
class MatchProtocolTest : public ShippedMatchFixture {
  protected:
    void SetUp() override {
        GameModule::Register(PlayModuleType::NetPlay, [this] {
            return std::make_unique<RecordingModule>(PlayModuleType::NetPlay, journal);
        });
        engine::LogCapture quiet;
        std::vector<int> clubs;
        for (const auto& entry : BasicsTeamTBL::Inst().dicData) clubs.push_back(entry.first);
        data = std::make_shared<DataManager>(GameMode::Versus, GameSubMode::None);
        data->Initialize();
        data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(clubs[0], 0, 1, FieldType::Away, "away", true));
        data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(clubs[1], 0, 2, FieldType::Home, "home", false));
        data->SetModuleType(PlayModuleType::NetPlay);
        ASSERT_TRUE(Match::Instance::Initialize(data, nullptr, true));
        Match::Instance::Loading();
        Match::Instance::LoadMatch01({});
        gm = Match::Instance::gameMgr();
        ASSERT_TRUE(gm->isNetworkGame());
        NetworkManager::Inst().ResetSendQ();
    }
    void TearDown() override {
        ShippedMatchFixture::TearDown();
        GameModule::Unregister(PlayModuleType::NetPlay);
    }
    Match::MatchProtocol& protocol() { return *gm->matchProtocol; }
    void Receive(AX type, const Bytes& body) {
        PacketRead reader(body);
        protocol().OnRecvMessageAX(static_cast<std::uint16_t>(type), reader);
    }
    void Force(GS state) { gm->gameState->SetState(state, true); }
    GS state() const { return gm->gameState->state; }
    // The home team's player is gone: this client plays it by AI, so it decides the defence.
    void PlayHomeByAI() {
        home().controlType = ControlType::AI;
        info().mainClient = true;
    }
    // The attacking side's second batter as the simulation's runner on first.
    Zelt::Mechanism::RunnerAI& RunnerOnFirst() {
        Match::Player* player = gm->attackTeam()->batters[1];
        Zelt::Mechanism::Actor* actor = Zelt::Mechanism::Instance::CreateActor(
            player->isHomeTeam, player->playerTID(), nullptr, E_PLAYER_POSITION::ePP_RUNNER_1B, false,
            PlayerPitcherHand::R_Over, nullptr, 0, 0, player->playerTID());
        Zelt::Mechanism::Instance::SetupAI(actor);
        return *actor->aiRunner;
    }

    Journal journal;
};

TEST_F(MatchProtocolTest, AStatusBeforeTheFirstSyncChangesNothing) {
    Receive(AX::E_MATCH_STATUS, {static_cast<std::uint8_t>(MatchStatus::Wait)});
    EXPECT_EQ(info().matchStatus, MatchStatus::Max);
    EXPECT_NE(state(), GS::Wait);
    protocol().OnSend_N_MATCH_SYNC(MatchStatus::Load);
    EXPECT_EQ(info().matchStatus, MatchStatus::Load);
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 1);
    Receive(AX::E_MATCH_STATUS, {static_cast<std::uint8_t>(MatchStatus::Intro)});
    EXPECT_EQ(state(), GS::MatchInfo);
    Receive(AX::E_MATCH_STATUS, {static_cast<std::uint8_t>(MatchStatus::End)});
    EXPECT_EQ(state(), GS::GameEnd);
}

TEST_F(MatchProtocolTest, ABadFieldDropsTheWholeEventWithOneLine) {
    struct Case {
        AX type;
        Bytes body;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {AX::E_MATCH_STATUS, {14}, "unknown status 14"},
        {AX::E_MATCH_STATUS, {}, "E_MATCH_STATUS: the body is short"},
        {AX::E_USER_STATUS, {3, 5}, "unknown status 3/5"},
        {AX::E_USER_STATUS, {3}, "E_USER_STATUS: the body is short"},
        {AX::E_MATCH_BALL_COUNT, {4, 0, 0}, "a count of 4 outs"},
        {AX::E_MATCH_BALL_COUNT, {0, 9, 0}, "9 strikes"},
        {AX::E_MATCH_DEFENDER_BASE_REACH, {7, 0, 1, 0}, "runner role 7"},
        {AX::E_MATCH_DEFENDER_BASE_TAG, {1, 12, 1, 0}, "fielder 12"},
        {AX::E_MATCH_DEFENDER_BASE_TAG, {1, 2, 1}, "E_MATCH_DEFENDER_BASE_TAG: the body is short"},
        {AX::E_MATCH_PLAYER_FEATURE, {101}, "a feature list of 101"},
        {AX::E_MATCH_PLAYER_FEATURE, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}, "team type 2"},
        {AX::E_MATCH_PLAYER_CHANGE, {2, 0, 0, 0, 0, 0, 0, 0, 0}, "side 2 has not both players"},
        {AX::E_MATCH_PLAYER_CHANGE, {0, 1, 0, 0, 0, 2, 0, 0, 0}, "side 0 has not both players"},
        {AX::E_MATCH_RUNNER_INFO,
         {0x15, 0xCD, 0x5B, 0x07, 0, 0, 0, 0, 0, 0, 0, 0},
         "is not of the batting side"},
        {AX::E_MATCH_TIME, {0xFF, 0xFF, 0xFF, 0xFF}, "-1 seconds"},
        {AX::E_MATCH_PREPARE2THROW, Bytes(10, 0) + Bytes{0, 0, 0xC0, 0x7F} + Bytes(22, 0),
         "E_MATCH_PREPARE2THROW: a field out of range"},
    };
    protocol().OnSend_N_MATCH_SYNC(MatchStatus::Load);
    Force(GS::Control);
    info().outCount = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        engine::LogCapture log;
        Receive(c.type, c.body);
        EXPECT_EQ(log.Count(c.logged), 1);
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(state(), GS::Control);
        EXPECT_EQ(info().outCount, 1);
        EXPECT_EQ(info().matchStatus, MatchStatus::Load);
        EXPECT_EQ(away().controlType, ControlType::Player);
        EXPECT_EQ(home().controlType, ControlType::Player);
    }
}

TEST_F(MatchProtocolTest, TheClientWhoseOpponentDroppedPlaysHisTeam) {
    Receive(AX::E_USER_STATUS, {static_cast<std::uint8_t>(MatchPlayerStatus::Play),
                                static_cast<std::uint8_t>(MatchPlayerStatus::Disconnect)});
    EXPECT_EQ(home().controlType, ControlType::AI);
    EXPECT_EQ(home().matchPlayerState, MatchPlayerStatus::Disconnect);
    EXPECT_TRUE(info().mainClient);
    EXPECT_TRUE(home().isAI());
    EXPECT_EQ(state(), GS::Wait);
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 1) << "the sync of the turn's end";
    // The player is back.
    Receive(AX::E_USER_STATUS, {static_cast<std::uint8_t>(MatchPlayerStatus::Play),
                                static_cast<std::uint8_t>(MatchPlayerStatus::Play)});
    EXPECT_EQ(home().controlType, ControlType::Player);
}

TEST_F(MatchProtocolTest, ThisClientsOwnDefenceIsNeverAppliedAgain) {
    const Bytes judge{1, 0, 1, 0};  // the runner from first, out
    Force(GS::ControlEnd);
    Receive(AX::E_MATCH_DEFENDER_BASE_REACH, judge);
    EXPECT_EQ(state(), GS::Control) << "the other side's play reopens the control phase";
    PlayHomeByAI();
    ASSERT_TRUE(protocol().isDefenseControl());
    Force(GS::ControlEnd);
    Receive(AX::E_MATCH_DEFENDER_BASE_REACH, judge);
    Receive(AX::E_MATCH_DEFENDER_THROW, Bytes(80, 1));
    EXPECT_EQ(state(), GS::ControlEnd);
}

TEST_F(MatchProtocolTest, APlayEventOutsideTheControlPhaseIsDropped) {
    Force(GS::Ready2Hit);
    engine::LogCapture log;
    Receive(AX::E_MATCH_DEFENDER_BASE_TAG, {2, 0, 1, 0});
    EXPECT_TRUE(log.Contains("Recv_E_MATCH_DEFENDER_BASE_TAG failed - Game Status : Ready2Hit"));
    EXPECT_EQ(state(), GS::Ready2Hit);
}

TEST_F(MatchProtocolTest, ThePlayFollowingAReceivedHitIsAppliedBeforeTheControlPhase) {
    // The other's fielding comes in the same read as its catch, before the match reaches Control.
    Force(GS::HitDirectingEnd);
    {
        engine::LogCapture log;
        Receive(AX::E_MATCH_DEFENDER_BASE_TAG, {2, 0, 1, 0});
        EXPECT_TRUE(log.Contains("failed - Game Status : HitDirectingEnd")) << "no hit has come yet";
    }
    info().isReceiveHit = true;
    for (GS now : {GS::HitDirectingEnd, GS::Hit}) {
        Force(now);
        engine::LogCapture log;
        Receive(AX::E_MATCH_DEFENDER_BASE_TAG, {2, 0, 1, 0});
        EXPECT_FALSE(log.Contains("failed - Game Status")) << EnumToString(now);
    }
}

TEST_F(MatchProtocolTest, TheRunnersChangeOfBaseGoesOutFromTheHitOn) {
    PlayHomeByAI();
    Force(GS::Hit);
    using Zelt::Mechanism::MBaseType;
    protocol().OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE({E_PLAYER_POSITION::ePP_RUNNER_1B,
                                                      {},
                                                      Zelt::Mechanism::runDirection::RunTo2B,
                                                      MBaseType::Base2,
                                                      MBaseType::Base1,
                                                      0.0f,
                                                      1.0f});
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 1);
}

// A steal that starts before the pitch is thrown is the other client's too, from the pitch notice,
// as the advances on a wild pitch are, from the pitch's end; any other change of base before the
// throw is a send refused, with its warning.
TEST_F(MatchProtocolTest, AStealStartedBeforeThePitchIsThrownSendsNothing) {
    PlayHomeByAI();
    Zelt::Mechanism::RunnerAI& runner = RunnerOnFirst();
    const struct {
        GS state;
        bool steal;
        int sent;
        bool warned;
    } cases[] = {
        {GS::ThrowStart, true, 0, false},
        {GS::ThrowStart, false, 0, true},
        {GS::Throw, true, 1, false},
        {GS::ThrowWildPitch, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumToString(c.state) << (c.steal ? " steal" : ""));
        NetworkManager::Inst().ResetSendQ();
        Force(c.state);
        runner.isSteal = c.steal;
        engine::LogCapture log;
        protocol().OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE({E_PLAYER_POSITION::ePP_RUNNER_1B,
                                                          {},
                                                          Zelt::Mechanism::runDirection::RunTo2B,
                                                          Zelt::Mechanism::MBaseType::Base2,
                                                          Zelt::Mechanism::MBaseType::Base1,
                                                          0.0f,
                                                          1.0f});
        EXPECT_EQ(NetworkManager::Inst().SendQCount(), c.sent);
        EXPECT_EQ(log.Contains("Send failed - Game Status : "), c.warned);
    }
}

TEST_F(MatchProtocolTest, AFloodOfBrokenNoticesChangesNothing) {
    Force(GS::Control);
    info().outCount = 2;
    engine::Random::InitState(7);
    engine::LogCapture quiet;
    for (AX type : {AX::E_MATCH_ATTACKER_BASE_REACH, AX::E_MATCH_ATTACKER_CHANGE_TOBASE,
                    AX::E_MATCH_DEFENDER_RUN_TO_BASE, AX::E_MATCH_DEFENDER_THROW, AX::E_MATCH_TAG,
                    AX::E_MATCH_FORMATION_BEHAV, AX::E_MATCH_DEFENDER_BASE_REACH}) {
        for (int i = 0; i < 1000; ++i) {
            Bytes body(static_cast<std::size_t>(engine::Random::Range(0, 60)));
            for (std::uint8_t& b : body) b = static_cast<std::uint8_t>(engine::Random::Range(0, 256));
            // A runner judgement with a valid role would be a legal play; keep those out.
            if (type == AX::E_MATCH_DEFENDER_BASE_REACH && !body.empty()) body[0] |= 0x10;
            Receive(type, body);
        }
    }
    EXPECT_EQ(state(), GS::Control);
    EXPECT_EQ(info().outCount, 2);
}

TEST_F(MatchProtocolTest, NoticesGoOnlyFromTheDecidingSideInTheirStates) {
    Force(GS::Control);
    protocol().OnSend_N_MATCH_DEFENDER_BASE_REACH(E_PLAYER_POSITION::ePP_RUNNER_1B, E_PLAYER_POSITION::ePP_SS,
                                                  true);
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 0) << "the defence is the other client's";
    PlayHomeByAI();
    Force(GS::Ready2Hit);
    engine::LogCapture log;
    protocol().OnSend_N_MATCH_DEFENDER_BASE_REACH(E_PLAYER_POSITION::ePP_RUNNER_1B, E_PLAYER_POSITION::ePP_SS,
                                                  true);
    EXPECT_TRUE(log.Contains("Send failed - Game Status : Ready2Hit"));
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 0);
    Force(GS::Control);
    protocol().OnSend_N_MATCH_DEFENDER_BASE_REACH(E_PLAYER_POSITION::ePP_RUNNER_1B, E_PLAYER_POSITION::ePP_SS,
                                                  true);
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 1);
}

// A runner's base reach goes out while the play is open; outside it, a runner back on the base the
// pitch found him on ran back from his lead on both clients and sends nothing, while one who
// reached another base is a send refused, with its warning.
TEST_F(MatchProtocolTest, ARunnerBackFromHisLeadAfterThePlaySendsNothing) {
    using B = Zelt::Mechanism::MBaseType;
    PlayHomeByAI();
    info().SetHitResult(HitResult::Ball);
    Zelt::Mechanism::RunnerAI& runner = RunnerOnFirst();
    const struct {
        GS state;
        B base;
        int sent;
        const char* warning;
    } cases[] = {
        {GS::Control, B::Base1, 1, nullptr},
        {GS::Control, B::Base2, 1, nullptr},
        {GS::ThrowEnd, B::Base1, 0, nullptr},
        {GS::TurnEnd, B::Base1, 0, nullptr},
        {GS::ThrowStart, B::Base1, 0, nullptr},
        {GS::TurnEnd, B::Base2, 0, "Send failed - Game Status : TurnEnd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumToString(c.state));
        NetworkManager::Inst().ResetSendQ();
        Force(c.state);
        runner.SetCurrentBase(c.base);
        engine::LogCapture log;
        Match::ActState::OnJudgeReport(Zelt::Mechanism::AI_REPORT::eAR_ATTACKER_BASE_REACH,
                                       E_PLAYER_POSITION::ePP_RUNNER_1B, B::None);
        EXPECT_EQ(NetworkManager::Inst().SendQCount(), c.sent) << static_cast<int>(c.base);
        if (c.warning)
            EXPECT_TRUE(log.Contains(c.warning));
        else
            EXPECT_FALSE(log.Contains("Send failed")) << static_cast<int>(c.base);
    }
}

// A runner sent on during a pitch that ends in a walk or a hit batsman: the pitch is over once its
// time has passed, and the server's turn end may come before he reaches his base. The server moves
// the runners on by force alone then, so his reach tells nothing, whenever it comes; on a ball
// that is not the fourth he stays in the play, and a reach after its turn end is still refused.
TEST_F(MatchProtocolTest, ARunnerSentOnInAWalkReachesHisBaseAfterThePitchAndSendsNothing) {
    using B = Zelt::Mechanism::MBaseType;
    PlayHomeByAI();
    Zelt::Mechanism::RunnerAI& runner = RunnerOnFirst();
    const struct {
        HitResult result;
        bool turnEndFirst;  // the server's turn end comes before the runner's reach
        const char* warning;
    } cases[] = {
        {HitResult::Balls, true, nullptr},
        {HitResult::Balls, false, nullptr},
        {HitResult::HitByPitch, true, nullptr},
        {HitResult::Ball, true, "Send failed - Game Status : TurnEnd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << EnumToString(c.result) << (c.turnEndFirst ? ", turn end first" : ""));
        NetworkManager::Inst().ResetSendQ();
        info().SetHitResult(HitResult::None);
        info().matchStatus = MatchStatus::TurnEnd;
        runner.SetCurrentBase(B::Base1);
        Force(GS::Throw);
        protocol().OnSend_N_MATCH_ATTACKER_CHANGE_TOBASE({E_PLAYER_POSITION::ePP_RUNNER_1B,
                                                          {},
                                                          Zelt::Mechanism::runDirection::RunTo2B,
                                                          B::Base2,
                                                          B::Base1,
                                                          0.0f,
                                                          1.0f});
        ASSERT_EQ(NetworkManager::Inst().SendQCount(), 1) << "the runner goes on during the pitch";
        info().SetHitResult(c.result);
        Force(GS::ThrowEnd);
        engine::LogCapture log;
        if (c.turnEndFirst) {
            Receive(AX::E_MATCH_STATUS, {static_cast<std::uint8_t>(MatchStatus::TurnEnd)});
            ASSERT_EQ(state(), GS::TurnEnd);
        }
        runner.SetCurrentBase(B::Base2);
        Match::ActState::OnJudgeReport(Zelt::Mechanism::AI_REPORT::eAR_ATTACKER_BASE_REACH,
                                       E_PLAYER_POSITION::ePP_RUNNER_1B, B::None);
        EXPECT_EQ(NetworkManager::Inst().SendQCount(), 1);
        if (c.warning)
            EXPECT_TRUE(log.Contains(c.warning));
        else
            EXPECT_FALSE(log.Contains("Send failed"));
    }
}

// A stealing runner reaches second while the pitch is still on here, waiting for the other's end
// of it: his reach is held, not refused, and goes out once when the play opens, so that the server
// credits the steal; a pitch that leaves no play (a foul, a walk) forgets it with the turn.
TEST_F(MatchProtocolTest, AStealReachedBeforeThePlayOpensIsSentOnceWhenItOpens) {
    using B = Zelt::Mechanism::MBaseType;
    PlayHomeByAI();
    info().SetHitResult(HitResult::Ball);
    Zelt::Mechanism::RunnerAI& runner = RunnerOnFirst();
    const struct {
        GS state;
        bool playOpens;
    } cases[] = {
        {GS::Throw, true}, {GS::ThrowEnd, true}, {GS::ThrowWildPitch, true},
        {GS::Hit, true},   {GS::Throw, false},   {GS::Hit, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumToString(c.state) << (c.playOpens ? "" : ", no play"));
        NetworkManager::Inst().ResetSendQ();
        runner.SetCurrentBase(B::Base1);
        Force(c.state);
        runner.SetCurrentBase(B::Base2);
        engine::LogCapture log;
        Match::ActState::OnJudgeReport(Zelt::Mechanism::AI_REPORT::eAR_ATTACKER_BASE_REACH,
                                       E_PLAYER_POSITION::ePP_RUNNER_1B, B::None);
        EXPECT_EQ(NetworkManager::Inst().SendQCount(), 0);
        if (c.playOpens) {
            Force(GS::Control);
        } else {
            Force(GS::TurnEnd);
            protocol().ForgetPlayReports();
            Force(GS::Control);
        }
        protocol().SendHeldBaseReaches();
        protocol().SendHeldBaseReaches();
        EXPECT_EQ(NetworkManager::Inst().SendQCount(), c.playOpens ? 1 : 0);
        EXPECT_FALSE(log.Contains("Send failed"));
    }
}

// Once the play has ended here or on the server, the fielders only play the ball back in: their
// throws are not sent, and say nothing; a runner judged then is still a send refused, with its
// warning, and so is a throw before the pitch.
TEST_F(MatchProtocolTest, TheBallPlayedBackInAfterThePlaySendsNothing) {
    using R = Zelt::Mechanism::AI_REPORT;
    using P = E_PLAYER_POSITION;
    PlayHomeByAI();
    info().SetHitResult(HitResult::GroundBall);
    RunnerOnFirst();
    enum class Play { Throw, Rounding, Tag };
    const struct {
        Play play;
        GS state;
        int sent;
        const char* warning;
    } cases[] = {
        {Play::Throw, GS::Control, 1, nullptr},
        {Play::Throw, GS::ThrowEnd, 1, nullptr},
        {Play::Throw, GS::ControlEnd, 0, nullptr},
        {Play::Throw, GS::TurnEnd, 0, nullptr},
        {Play::Throw, GS::Score, 0, nullptr},
        {Play::Throw, GS::Ready2Hit, 0, "Send failed - Game Status : Ready2Hit"},
        {Play::Rounding, GS::Control, 1, nullptr},
        {Play::Rounding, GS::TurnEnd, 0, nullptr},
        {Play::Rounding, GS::Score, 0, nullptr},
        {Play::Tag, GS::TurnEnd, 0, "Send failed - Game Status : TurnEnd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.play) << " in " << EnumToString(c.state));
        NetworkManager::Inst().ResetSendQ();
        Force(c.state);
        engine::LogCapture log;
        switch (c.play) {
            case Play::Throw:
                protocol().OnSend_N_MATCH_DEFENDER_THROW({}, {});
                break;
            case Play::Rounding:
                protocol().OnSend_N_MATCH_DEFENDER_THROW_ROUNDING({P::ePP_CF, P::ePP_SS, 0.5f, 0});
                break;
            case Play::Tag:
                Match::ActState::OnJudgeReport(R::eAR_DEFENDER_BASE_TAG, P::ePP_RUNNER_1B,
                                               Zelt::Mechanism::MBaseType::Base2);
                break;
        }
        EXPECT_EQ(NetworkManager::Inst().SendQCount(), c.sent);
        if (c.warning)
            EXPECT_TRUE(log.Contains(c.warning));
        else
            EXPECT_FALSE(log.Contains("failed - Game Status"));
    }
}

// The whole game state as the server resends it on a rejoin.
struct MatchInfoBody {
    std::int16_t homePitches = 30, awayPitches = 40;
    std::uint8_t homeOrder = 2, awayOrder = 5, half = 1, inning = 4, outs = 1, strikes = 2, balls = 3;
    std::int32_t runnerOnFirst = 0;
    std::vector<std::array<int, 3>> scores{{1, 0, 2}, {3, 1, 1}};  // inning, half, runs
    std::vector<std::array<int, 3>> features;                      // side, player, skill
    Bytes Write() const {
        PacketWriter w;
        w.Serialize(homePitches);
        w.Serialize(awayPitches);
        for (std::uint8_t b : {homeOrder, awayOrder, half, inning, outs, strikes, balls}) w.Serialize(b);
        for (std::int32_t id : {runnerOnFirst, 0, 0, 0, 0, 0}) w.Serialize(id);
        w.Serialize(static_cast<std::int16_t>(scores.size()));
        for (const auto& s : scores) {
            w.Serialize(static_cast<std::uint8_t>(s[0]));
            w.Serialize(static_cast<std::uint8_t>(s[1]));
            w.Serialize(static_cast<std::int16_t>(s[2]));
        }
        w.Serialize(std::uint8_t{0});  // away players
        w.Serialize(std::uint8_t{0});  // home players
        w.Serialize(static_cast<std::uint8_t>(features.size()));
        for (const auto& [side, player, skill] : features) {
            w.Serialize(static_cast<std::uint8_t>(side));
            w.Serialize(static_cast<std::int32_t>(player));
            w.Serialize(static_cast<std::int32_t>(skill));
        }
        for (int i = 0; i < 3; ++i) w.Serialize(std::uint8_t{0});
        w.Serialize(std::int32_t{0});
        w.Serialize(std::uint8_t{0});
        w.Serialize(std::uint8_t{0});
        w.Serialize(std::int32_t{0});
        return w.Bytes();
    }
};

TEST_F(MatchProtocolTest, AResentGameStateSetsThePitchCountsInsteadOfAddingThem) {
    const Bytes body = MatchInfoBody{}.Write();
    Receive(AX::E_MATCH_INFO, body);
    Receive(AX::E_MATCH_INFO, body);
    ASSERT_NE(away().pitcher(), nullptr);
    EXPECT_EQ(away().pitcher()->pitchCount(), 40);
    EXPECT_EQ(home().pitcher()->pitchCount(), 30);
    EXPECT_EQ(away().curBattingOrder, 5);
    EXPECT_EQ(home().curBattingOrder, 2);
    EXPECT_EQ(info().inning(), 4);
    EXPECT_EQ(info().inningType(), InningType::Bottom);
    EXPECT_EQ(info().outCount, 1);
    EXPECT_EQ(info().strikeCount, 2);
    EXPECT_EQ(info().ballCount, 3);
    EXPECT_EQ(info().gameScore->awayScore(), 2);
    EXPECT_EQ(info().gameScore->homeScore(), 1);
}

// The batter-runner's base of the other's base reach is kept for the turn end; a point past home is
// warned and not kept, and a resent game state forgets it.
TEST_F(MatchProtocolTest, TheOthersBatterRunnersBaseIsKeptUntilTheGameStateIsResent) {
    using B = Zelt::Mechanism::MBaseType;
    const auto reach = [](B base) {
        return Bytes{0, static_cast<std::uint8_t>(Zelt::Mechanism::runDirection::RunTo2B),
                     static_cast<std::uint8_t>(base)};
    };
    Force(GS::Control);
    Receive(AX::E_MATCH_ATTACKER_BASE_REACH, reach(B::Base2));
    EXPECT_EQ(protocol().batterReach, B::Base2);
    engine::LogCapture log;
    Receive(AX::E_MATCH_ATTACKER_BASE_REACH, reach(B::Relay));
    EXPECT_TRUE(log.Contains("Recv - E_MATCH_ATTACKER_BASE_REACH: the batter-runner on base 5: not kept"));
    EXPECT_EQ(protocol().batterReach, B::Base2);
    Receive(AX::E_MATCH_INFO, MatchInfoBody{}.Write());
    EXPECT_FALSE(protocol().batterReach);
}

// A client that joins a match under way is told the skills running in its at-bat, of either side:
// they run here without being shown again; a skill the card does not own does not.
TEST_F(MatchProtocolTest, TheGameStateOfARejoinCarriesTheRunningSkillsOfBothSides) {
    engine::LogCapture quiet;
    GameGlobal::Inst().Initialize();
    // The home side fields; on first stands a runner of this client's side whose card runs.
    auto skillOf = [](const Match::Player& player, Skill::Position position) {
        const PlayerLevelData* level = player.playerBase ? player.playerBase->levelData() : nullptr;
        for (int skill : level ? level->skill : std::vector<int>{})
            if (skill != 0 && SkillDataManager::Inst().GetData(skill).position() == position) return skill;
        return 0;
    };
    MatchInfoBody rejoin;
    rejoin.half = 0;
    for (const Match::Player* batter : away().batters)
        if (batter && batter->batterIdx() != rejoin.awayOrder && skillOf(*batter, Skill::Position::Runner))
            rejoin.runnerOnFirst = batter->playerTID();
    Receive(AX::E_MATCH_INFO, rejoin.Write());
    // A skill of each side's card for a player who stands where it works.
    for (bool homeSide : {false, true}) {
        for (int role = static_cast<int>(E_PLAYER_POSITION::ePP_P);
             rejoin.features.size() < (homeSide ? 2u : 1u) &&
             role <= static_cast<int>(E_PLAYER_POSITION::ePP_RUNNER_3B);
             ++role) {
            Match::Player* player = gm->playerMgr->GetPlayer(static_cast<E_PLAYER_POSITION>(role));
            const PlayerLevelData* level =
                player && player->playerBase ? player->playerBase->levelData() : nullptr;
            if (!level || player->isHomeTeam != homeSide) continue;
            for (int skill : level->skill) {
                if (skill == 0 ||
                    !SkillCondition::CheckPlayerPosition(player->actorPosition(),
                                                         SkillDataManager::Inst().GetData(skill).position()))
                    continue;
                rejoin.features.push_back({homeSide ? 1 : 0, player->playerTID(), skill});
                break;
            }
        }
    }
    ASSERT_EQ(rejoin.features.size(), 2u) << "the shipped clubs' cards carry skills";
    rejoin.features.push_back({1, rejoin.features[1][1], 999999});
    engine::LogCapture log;
    Receive(AX::E_MATCH_INFO, rejoin.Write());
    Receive(AX::E_MATCH_INFO, rejoin.Write());
    for (int n = 0; n < 2; ++n) {
        const auto& [side, player, skill] = rejoin.features[static_cast<std::size_t>(n)];
        const SkillEffectInfo* running = gm->skillMgr->GetEffectInfo(side != 0, player, skill);
        ASSERT_NE(running, nullptr) << (side != 0 ? "the other side's" : "this client's own side's");
        EXPECT_EQ(running->skillState, Skill::State::Action) << "shown when it fired, not again";
    }
    EXPECT_EQ(gm->skillMgr->effectInfos.size(), 2u) << "each once, though the state came twice";
    EXPECT_TRUE(log.Contains("running skill 999999 of player")) << "a skill the card does not own";
    EXPECT_TRUE(log.Contains("that is running already"));
}

TEST_F(MatchProtocolTest, AGameStateWithAFieldOutOfRangeChangesNothing) {
    struct Case {
        const char* name;
        MatchInfoBody body;
    };
    std::vector<Case> cases(5);
    cases[0] = {"batting order 9", {}};
    cases[0].body.awayOrder = 9;
    cases[1] = {"inning 0", {}};
    cases[1].body.inning = 0;
    cases[2] = {"half 2", {}};
    cases[2].body.half = 2;
    cases[3] = {"a runner of no team", {}};
    cases[3].body.runnerOnFirst = 123456789;
    cases[4] = {"negative runs", {}};
    cases[4].body.scores = {{2, 0, -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        Receive(AX::E_MATCH_INFO, c.body.Write());
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(away().curBattingOrder, 0);
        EXPECT_EQ(info().inning(), 1);
        EXPECT_EQ(info().gameScore->awayScore(), 0);
    }
    Bytes cut = MatchInfoBody{}.Write();
    cut.resize(cut.size() - 1);
    engine::LogCapture log;
    Receive(AX::E_MATCH_INFO, cut);
    EXPECT_TRUE(log.Contains("E_MATCH_INFO: the body is short"));
    EXPECT_EQ(info().inning(), 1);
}

// The server's runs are the match's: the difference to this client's score goes onto the half
// that ends, whichever way it goes, and the inning changes.
TEST_F(MatchProtocolTest, TheInningChangeSetsTheScoreToTheServersRuns) {
    auto change = [](std::uint8_t awayRuns, std::uint8_t homeRuns) {
        PacketWriter w;
        for (std::uint8_t b : {std::uint8_t{0}, std::uint8_t{0}, awayRuns, homeRuns, std::uint8_t{0},
                               std::uint8_t{0}, std::uint8_t{0}})
            w.Serialize(b);
        w.Serialize(std::int32_t{0});
        w.Serialize(std::uint8_t{0});
        return w.Bytes();
    };
    Receive(AX::E_MATCH_INNING_CHANGE, change(0, 0));
    EXPECT_EQ(info().gameScore->awayScore(), 0);
    EXPECT_EQ(state(), GS::ChangeInning);
    Receive(AX::E_MATCH_INNING_CHANGE, change(2, 0));
    EXPECT_EQ(info().gameScore->awayScore(), 2);
    Force(GS::TurnEnd);
    engine::LogCapture log;
    Receive(AX::E_MATCH_INNING_CHANGE, change(1, 0));
    EXPECT_TRUE(log.Contains("below the score"));
    EXPECT_EQ(info().gameScore->awayScore(), 1);
    EXPECT_EQ(info().gameScore->GetInningScore(info().inning(), InningType::Top), 1);
    EXPECT_EQ(state(), GS::ChangeInning) << "the inning changes whatever the score said";
    info().AddScore(2, InningType::Bottom);
    Force(GS::TurnEnd);
    Receive(AX::E_MATCH_INNING_CHANGE, change(1, 1));
    EXPECT_EQ(info().gameScore->homeScore(), 1);
    EXPECT_EQ(info().gameScore->awayScore(), 1);
    EXPECT_EQ(state(), GS::ChangeInning);
}

// The last half has no inning change after it: the end's score is the match's.
TEST_F(MatchProtocolTest, TheMatchEndSetsTheScoreToTheServersRuns) {
    auto end = [](std::int32_t awayScore, std::int32_t homeScore) {
        PacketWriter w;
        w.Serialize(std::uint8_t{1});
        w.Serialize(std::uint8_t{0});
        for (std::int32_t v : {awayScore, homeScore, 0, 0, 0, 0, 0, 0}) w.Serialize(v);
        w.Serialize(std::uint8_t{0});
        return w.Bytes();
    };
    info().AddScore(3, InningType::Top);
    info().AddScore(1, InningType::Bottom);
    engine::LogCapture log;
    Receive(AX::E_MATCH_END, end(2, 1));
    EXPECT_TRUE(log.Contains("E_MATCH_END: runs 2/1 below the score 3/1"));
    EXPECT_EQ(info().gameScore->awayScore(), 2);
    EXPECT_EQ(info().gameScore->GetInningScore(info().inning(), InningType::Top), 2);
    EXPECT_EQ(info().gameScore->homeScore(), 1);
    Receive(AX::E_MATCH_END, end(2, 1));
    EXPECT_EQ(info().gameScore->awayScore(), 2) << "the same end again changes nothing";
}

TEST_F(MatchProtocolTest, AnAdmissionNamingAPlayerOfNoTeamIsRefused) {
    PacketWriter w;
    w.Serialize(std::uint8_t{3});
    for (int side = 0; side < 2; ++side) {
        w.Serialize(std::uint8_t{0});
        w.Serialize(std::uint8_t{0});
        w.Serialize(std::int32_t{987654});
        w.Serialize(std::int32_t{987655});
        w.Serialize(1.0f);
        w.Serialize(1.0f);
    }
    Force(GS::Control);
    engine::LogCapture log;
    Receive(AX::E_MATCH_BATTER_ADMISSION, w.Bytes());
    EXPECT_TRUE(log.Contains("Not Exist Player"));
    EXPECT_EQ(state(), GS::Control);
    EXPECT_EQ(away().curBattingOrder, 0);
}

TEST_F(MatchProtocolTest, TheMatchEndReachesTheLeaguesRecord) {
    Match::MatchProtocol::MatchEnd got;
    protocol().onMatchEnd = [&](const Match::MatchProtocol::MatchEnd& end) { got = end; };
    PacketWriter w;
    w.Serialize(std::uint8_t{1});
    w.Serialize(std::uint8_t{0});
    for (std::int32_t v : {5, 3, 100, 30, 12, 500, 20, 3600}) w.Serialize(v);
    w.Serialize(std::uint8_t{1});
    w.Serialize(std::int32_t{100003});
    w.Serialize(std::int32_t{2});
    Receive(AX::E_MATCH_END, w.Bytes());
    EXPECT_EQ(got.awayScore, 5);
    EXPECT_EQ(got.matchPoint, 12);
    EXPECT_EQ(got.matchRewardGold + got.furtherGold + got.goodplayRewardGold, 150);
    ASSERT_EQ(got.rewards.size(), 1u);
    EXPECT_EQ(got.rewards[0], (std::pair<int, int>{100003, 2}));
}

// The pitch breaks here as it breaks on the client that threw it: the notice carries no break, the
// pitcher's own pitch and release give it.
TEST_F(MatchProtocolTest, TheOtherSidesPitchIsPlayedWithItsLureStealsAndBreak) {
    PitchInfoBody pitch;
    pitch.pitchTID = home().pitcher()->playerAttribute->GetFirstPitchTID();
    const float movement =
        gm->gameAct->pitching.CalcBallMovement(pitch.pitchTID, static_cast<PitchRelease>(pitch.release));
    ASSERT_GT(movement, 0.0f);
    for (std::uint8_t lure : {0, 1, 2}) {
        SCOPED_TRACE(lure);
        pitch.lure = lure;
        Force(GS::ThrowWait);
        engine::LogCapture quiet;
        Receive(AX::E_MATCH_PITCH_INFO, pitch.Write());
        EXPECT_EQ(state(), GS::ThrowStart);
        EXPECT_EQ(info().pitchingInfo().isStrike(), lure != 1);
        EXPECT_EQ(info().pitchTID(), pitch.pitchTID);
        EXPECT_FLOAT_EQ(info().ballReachTime(), 0.45f);
        EXPECT_TRUE(info().steal1Bto2B());
        EXPECT_FALSE(info().steal2Bto3B());
        EXPECT_FLOAT_EQ(info().pitchInfo.ballMovement, movement);
        EXPECT_FLOAT_EQ(info().pitchInfo.indicatorPos.x, pitch.x);
        EXPECT_FLOAT_EQ(info().pitchInfo.indicatorPos.y, pitch.y);
    }
}

TEST_F(MatchProtocolTest, APitchBeforeTheBatterIsReadyGoesThroughTheWaitForIt) {
    PitchInfoBody pitch;
    pitch.pitchTID = home().pitcher()->playerAttribute->GetFirstPitchTID();
    Force(GS::Ready2Hit);
    engine::LogCapture quiet;
    Receive(AX::E_MATCH_PITCH_INFO, pitch.Write());
    EXPECT_EQ(state(), GS::ThrowWait);
    EXPECT_EQ(info().pitchTID(), pitch.pitchTID);
}

TEST_F(MatchProtocolTest, ABrokenPitchOrThrowEndChangesNothing) {
    PitchInfoBody pitch;
    pitch.pitchTID = home().pitcher()->playerAttribute->GetFirstPitchTID();
    PitchInfoBody badDirection = pitch, badTime = pitch, unknownPitch = pitch;
    badDirection.direction = 5;
    badTime.reachTime = std::numeric_limits<float>::quiet_NaN();
    unknownPitch.pitchTID = 1;
    Force(GS::ThrowWait);
    const std::vector<std::pair<Bytes, const char*>> pitches = {
        {badDirection.Write(), "E_MATCH_PITCH_INFO: a field out of range: dropped"},
        {badTime.Write(), "E_MATCH_PITCH_INFO: a field out of range: dropped"},
        {unknownPitch.Write(), "E_MATCH_PITCH_INFO: pitch 1 is not the pitcher's: dropped"},
    };
    for (const auto& [body, logged] : pitches) {
        engine::LogCapture log;
        Receive(AX::E_MATCH_PITCH_INFO, body);
        EXPECT_EQ(log.Count(logged), 1);
    }
    info().SetInningType(InningType::Bottom);  // the home side bats: its throw ends come here
    Bytes badResult(22, 0);
    badResult[0] = 14;
    {
        engine::LogCapture log;
        Receive(AX::E_MATCH_THROWEND, badResult);
        EXPECT_EQ(log.Count("E_MATCH_THROWEND: a field out of range: dropped"), 1);
    }
    EXPECT_EQ(state(), GS::ThrowWait);
    EXPECT_FALSE(info().isAttackThrowEnd);
}

TEST_F(MatchProtocolTest, TheOtherSidesThrowEndIsStoredAndOwnOnesAreNot) {
    Bytes strike(22, 0);
    strike[0] = static_cast<std::uint8_t>(HitResult::Strike);
    Receive(AX::E_MATCH_THROWEND, strike);
    EXPECT_FALSE(info().isAttackThrowEnd) << "the away side bats here: its throw ends are its own";
    info().SetInningType(InningType::Bottom);
    Receive(AX::E_MATCH_THROWEND, strike);
    EXPECT_TRUE(info().isAttackThrowEnd);
    EXPECT_EQ(info().hitResult(), HitResult::Strike);
    EXPECT_FALSE(info().isWildPitch());
}

// A pitcher here who has not released by the time the other's pitch is over (his release missed
// here) would keep both clients in the pitch: the other's end of it throws the ball here at once.
TEST_F(MatchProtocolTest, TheOthersThrowEndInTheWindUpThrowsThePitchHere) {
    Bytes strike(22, 0);
    strike[0] = static_cast<std::uint8_t>(HitResult::Strike);
    info().SetInningType(InningType::Bottom);
    for (const GS before : {GS::ThrowStart, GS::Throw}) {
        SCOPED_TRACE(EnumToString(before));
        engine::LogCapture quiet;
        Force(before);
        Receive(AX::E_MATCH_THROWEND, strike);
        EXPECT_EQ(state(), GS::Throw);
        EXPECT_TRUE(info().isAttackThrowEnd);
    }
}

TEST_F(MatchProtocolTest, AFailedReconnectOrARefusedLoginEndsTheMatch) {
    int logins = 0;
    // As the match login does: the request is locked until its answer, and one still locked is
    // not sent.
    protocol().sendLogin = [&] {
        if (Packet::Lock(AX::R_ACCOUNT_LOGIN)) ++logins;
    };
    Force(GS::Interrupt);
    protocol().OnConnectServerA(NetworkResult{true, {}, SERVER_TYPE::ASERVER});
    EXPECT_EQ(logins, 1);
    Receive(AX::A_ACCOUNT_LOGIN, {0});
    EXPECT_EQ(state(), GS::Interrupt);
    EXPECT_FALSE(Packet::IsLock(AX::R_ACCOUNT_LOGIN))
        << "the answer frees the login for the next interruption";
    protocol().OnConnectServerA(NetworkResult{true, {}, SERVER_TYPE::ASERVER});
    EXPECT_EQ(logins, 2);
    engine::LogCapture quiet;
    Receive(AX::A_ACCOUNT_LOGIN, {1});
    EXPECT_EQ(state(), GS::GameExit);
    EXPECT_FALSE(Packet::IsLock(AX::R_ACCOUNT_LOGIN));
    Force(GS::Interrupt);
    protocol().OnConnectServerA(NetworkResult{false, "refused", SERVER_TYPE::ASERVER});
    EXPECT_TRUE(quiet.Contains("#Network Arena Connect Failed!!"));
    EXPECT_EQ(state(), GS::GameExit);
    EXPECT_EQ(logins, 2);
}

TEST_F(MatchProtocolTest, TheServerClosingOrInterruptingTheMatchShowsItsNoticeForTwoSeconds) {
    std::vector<std::pair<int, float>> notices;
    protocol().showNotice = [&](int textID, float seconds) { notices.emplace_back(textID, seconds); };
    Receive(AX::E_USER_INTERRUPT, {});
    EXPECT_EQ(state(), GS::Interrupt);
    Receive(AX::E_MATCH_DESTORY, {});
    EXPECT_EQ(state(), GS::GameExit);
    EXPECT_EQ(notices, (std::vector<std::pair<int, float>>{{912041, 2.0f}, {912041, 2.0f}}));
}

// The other client's swing, as it sends it.
Bytes SwingBody(std::uint8_t swingType, HitResult result) {
    PacketWriter w;
    w.Serialize(std::uint8_t{1});  // direction
    w.Serialize(std::uint8_t{2});  // batting result
    for (float f : {0.3f, 0.1f, 0.9f, 0.2f, 25.0f, -10.0f, 0.8f}) w.Serialize(f);
    w.Serialize(swingType);
    w.Serialize(std::uint8_t{5});  // the middle of the zone
    w.Serialize(false);
    w.Serialize(0.0f);
    w.Serialize(0.0f);
    w.Serialize(static_cast<std::uint8_t>(result));
    w.Serialize(std::uint8_t{0});
    return w.Bytes();
}

TEST_F(MatchProtocolTest, TheOtherSidesSwingStartsThePitchAndOwnOnesAreNotReplayed) {
    const Bytes foul = SwingBody(static_cast<std::uint8_t>(batter_swing::foul), HitResult::Foul);
    Force(GS::ThrowStart);
    Receive(AX::E_MATCH_SWING, foul);
    EXPECT_EQ(state(), GS::ThrowStart) << "the away side bats here: its swings are its own";
    info().SetInningType(InningType::Bottom);
    {
        engine::LogCapture log;
        Receive(AX::E_MATCH_SWING, SwingBody(50, HitResult::Foul));
        EXPECT_EQ(log.Count("E_MATCH_SWING: a field out of range: dropped"), 1);
        EXPECT_EQ(state(), GS::ThrowStart);
    }
    engine::LogCapture quiet;
    Receive(AX::E_MATCH_SWING, foul);
    EXPECT_EQ(state(), GS::Throw);
    EXPECT_TRUE(info().isAttackThrowEnd);
    EXPECT_TRUE(info().isFoul());
    EXPECT_TRUE(info().hitInfo().active);
    EXPECT_FLOAT_EQ(info().hitInfo().LHValue, 25.0f);

    // A miss is no batted ball, on either side's record.
    Force(GS::ThrowStart);
    info().isAttackThrowEnd = false;  // as every pitch starts
    Receive(AX::E_MATCH_SWING, SwingBody(static_cast<std::uint8_t>(batter_swing::miss), HitResult::None));
    EXPECT_EQ(state(), GS::Throw);
    EXPECT_FALSE(info().isHit());
    EXPECT_FALSE(info().hitInfo().active);
    EXPECT_FALSE(info().isAttackThrowEnd) << "the miss's result comes with the other's end of the pitch";
}

// The swing can come in the step this client's computer pitcher asked for the throw: the throw is
// entered once, at once, and no second request meets the first.
TEST_F(MatchProtocolTest, TheOthersSwingMeetingTheThrowAskedForHereEntersItOnce) {
    info().SetInningType(InningType::Bottom);
    engine::LogCapture log;
    Force(GS::ThrowDirecting);
    gm->gameState->SetState(GS::Throw, false);
    Receive(AX::E_MATCH_SWING,
            SwingBody(static_cast<std::uint8_t>(batter_swing::hit_normal), HitResult::None));
    EXPECT_EQ(state(), GS::Throw);
    EXPECT_EQ(gm->GetNextGameState(), GS::None);
    EXPECT_FALSE(log.Contains("Already Change GameState"));
}

// Under load the other's swing can come after the pitch here has passed the plate and the ball has
// been put away: the batted ball is played all the same, or the fielding would never start.
TEST_F(MatchProtocolTest, TheOthersSwingThatComesAfterThePitchHasGoneIsStillPlayed) {
    using Invokes = Zelt::Mechanism::DInvokeManager;
    info().SetInningType(InningType::Bottom);
    ASSERT_NE(gm->ballMgr->ballType(), BallType::PitchBall);
    engine::LogCapture quiet;
    Force(GS::ThrowStart);
    Receive(AX::E_MATCH_SWING,
            SwingBody(static_cast<std::uint8_t>(batter_swing::hit_normal), HitResult::None));
    ASSERT_EQ(state(), GS::Throw);
    ASSERT_TRUE(info().isHit());
    Invokes::Reset();
    gm->gameInterface->OnSwing(true);
    EXPECT_TRUE(Invokes::IsInvoking("offense_OnHit")) << "the batter's swing is played";

    // This client's own batter cannot swing at a pitch that is gone.
    Invokes::Reset();
    info().SetInningType(InningType::Top);
    NetworkManager::Inst().ResetSendQ();
    gm->gameInterface->OnSwing(true);
    EXPECT_FALSE(Invokes::IsInvoking("offense_OnHit"));
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 0);
}

// The other client's batted ball: its result, and the catch its fielding set up.
Bytes HitBody(HitResult result, std::uint8_t catchType, std::uint8_t fielder) {
    PacketWriter w;
    w.Serialize(static_cast<std::uint8_t>(result));
    w.Serialize(catchType);
    w.Serialize(fielder);
    for (int i = 0; i < 4; ++i) w.Serialize(std::uint8_t{0});
    w.Serialize(true);
    w.Serialize(false);
    for (float f : {-10.0f, 30.0f, 120.0f, 2.5f, 0.0f, 90.0f, 6.0f, 0.5f}) w.Serialize(f);
    w.Serialize(std::int32_t{0});
    return w.Bytes();
}

TEST_F(MatchProtocolTest, TheOtherSidesBattedBallIsCaughtAsItsFieldingSetItUp) {
    Force(GS::Hit);
    Receive(AX::E_MATCH_HIT, HitBody(HitResult::Foul, 0, 0));
    EXPECT_TRUE(info().isReceiveHit);
    EXPECT_EQ(info().hitResult(), HitResult::Foul);
    EXPECT_EQ(state(), GS::Hit) << "a foul nobody plays changes only the result";
    {
        engine::LogCapture log;
        Receive(AX::E_MATCH_HIT, HitBody(HitResult::FlyOut, 1, 12));
        EXPECT_EQ(log.Count("E_MATCH_HIT: a field out of range: dropped"), 1);
        EXPECT_EQ(state(), GS::Hit);
    }
    engine::LogCapture quiet;
    gm->playerMgr->CreatePitcher();
    gm->playerMgr->CreateDefender();
    Zelt::Mechanism::Instance::DEFENSE_MANAGER()->SetupDefensePlayer();
    Receive(AX::E_MATCH_HIT, HitBody(HitResult::FlyOut, 1, 6));
    EXPECT_EQ(state(), GS::HitDirectingEnd);
    EXPECT_EQ(info().hitResult(), HitResult::FlyOut);
}

TEST_F(MatchProtocolTest, OnlyTheBattingSideHereSendsItsSwingAndThrowEnd) {
    info().SetInningType(InningType::Bottom);
    protocol().OnSend_N_MATCH_SWING();
    protocol().OnSend_N_MATCH_THROWEND();
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 0) << "the home side bats: its swings are the other's";
    info().SetInningType(InningType::Top);
    engine::LogCapture log;
    protocol().OnSend_N_MATCH_SWING();
    protocol().OnSend_N_MATCH_THROWEND();
    EXPECT_TRUE(log.Contains("Send - N_MATCH_SWING"));
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 2);
}

TEST_F(MatchProtocolTest, TheCommandSurfacesPitchAreaGoesOutAsThePointedPitch) {
    info().SetInningType(InningType::Bottom);
    Force(GS::Ready2Hit);
    gm->gameInterface->OnPredictPitchInfo(3);
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 1);
}

TEST_F(MatchProtocolTest, TheFreeSwingGoesOutOnlyBeforeThePitchAndThePredictionIsShown) {
    Force(GS::Throw);
    {
        engine::LogCapture log;
        protocol().OnSend_N_MATCH_PREPARE_SWING(1);
        EXPECT_TRUE(log.Contains("OnSend_N_MATCH_PREPARE_SWING failed - Game Status : Throw"));
        EXPECT_EQ(NetworkManager::Inst().SendQCount(), 0);
    }
    Force(GS::Ready2Hit);
    protocol().OnSend_N_MATCH_PREPARE_SWING(1);
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 1);
    {
        engine::LogCapture log;
        Receive(AX::E_MATCH_PREPARE_PITCH, {9});
        EXPECT_EQ(log.Count("E_MATCH_PREPARE_PITCH: location 9: dropped"), 1);
    }
    Receive(AX::E_MATCH_PREPARE_PITCH, {2});
    EXPECT_EQ(info().battingInfo.enum_PitchPredictType, PitchDirectionType::pitchArea_3);
}

TEST_F(MatchProtocolTest, ThePointedPitchGoesOutOnlyFromTheFieldingSideBeforeThePitch) {
    info().SetInningType(InningType::Bottom);
    Force(GS::Throw);
    {
        engine::LogCapture log;
        protocol().OnSend_N_MATCH_PREPARE_PITCH(1);
        EXPECT_TRUE(log.Contains("OnSend_N_MATCH_PREPARE_PITCH failed - Game Status : Throw"));
        EXPECT_EQ(NetworkManager::Inst().SendQCount(), 0);
    }
    Force(GS::Ready2Hit);
    info().SetInningType(InningType::Top);
    protocol().OnSend_N_MATCH_PREPARE_PITCH(1);
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 0) << "the home side fields: its pitches are the other's";
    info().SetInningType(InningType::Bottom);
    protocol().OnSend_N_MATCH_PREPARE_PITCH(4);
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 1);
}

}  // namespace

namespace {

// The other's pitcher turning to the batted ball, as its field sends it.
Bytes PitcherLooksAtTheBall() {
    PacketWriter w;
    Zelt::Mechanism::PacketHandler::Write(
        w, Zelt::Mechanism::EventFormationBehav{
               static_cast<std::uint8_t>(E_PLAYER_POSITION::ePP_P),
               static_cast<std::uint8_t>(Zelt::Mechanism::FIELD_FORMATION_BEHAVIOUR::Look_Hit_Ball_Pitcher),
               0.0f, 1.0f, 0.0f, 18.0f});
    return w.Bytes();
}

}  // namespace

// What the other's field still does once the server has closed the play would carry over into the
// next pitch on this client.
TEST_F(MatchProtocolTest, TheOthersFormationIsPlayedOnlyWhileThePlayIsOpen) {
    engine::LogCapture quiet;
    engine::GameObject::Create("BaseBall");
    gm->ballMgr->Initialize();
    gm->playerMgr->CreatePitcher();
    gm->playerMgr->CreateDefender();
    Zelt::Mechanism::Instance::EVENT_MANAGER()->OnEvent_Defense(Zelt::Mechanism::DEFENSE_EVENT_TYPE::Setup,
                                                                -1);
    Zelt::Mechanism::DPlayer* pitcher =
        Zelt::Mechanism::Instance::DEFENSE_MANAGER()->GetDPlayer(E_PLAYER_POSITION::ePP_P);
    ASSERT_NE(pitcher, nullptr);
    for (GS closed : {GS::Score, GS::TurnEnd}) {
        Force(closed);
        pitcher->Reset(true);
        Receive(AX::E_MATCH_FORMATION_BEHAV, PitcherLooksAtTheBall());
        EXPECT_TRUE(pitcher->ActList().empty()) << EnumToString(closed);
    }
    Force(GS::Control);
    pitcher->Reset(true);
    Receive(AX::E_MATCH_FORMATION_BEHAV, PitcherLooksAtTheBall());
    EXPECT_FALSE(pitcher->ActList().empty());
}

TEST_F(MatchProtocolTest, APitchingChangeIsAskedOfTheServer) {
    engine::LogCapture log;
    protocol().OnSend_N_MATCH_PLAYER_CHANGE();
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 1);
    EXPECT_TRUE(log.Contains("Send - N_MATCH_PLAYER_CHANGE"));
}

// The skills that fired here go out with the next notice that carries features.
TEST_F(MatchProtocolTest, TheSkillsThatFiredHereGoToTheServerOnce) {
    engine::LogCapture quiet;
    GameGlobal::Inst().Initialize();
    GameGlobal::Inst().FeatureCast(true, 201, 3001);
    protocol().OnSend_N_MATCH_PLAYER_FEATURE();
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 0) << "the defence is the other client's";
    PlayHomeByAI();
    protocol().OnSend_N_MATCH_PLAYER_FEATURE();
    EXPECT_EQ(NetworkManager::Inst().SendQCount(), 1);
    EXPECT_TRUE(GameGlobal::Inst().listFeatureSend->empty());
}

// The other's skills reach the skill manager, which checks them; the server's removals end them.
TEST_F(MatchProtocolTest, TheOthersSkillsAreCheckedAndTheServersRemovalsEndThem) {
    GameGlobal::Inst().Initialize();
    const int pitcher = home().pitcher()->playerTID();
    PacketWriter one;
    one.Serialize(std::uint8_t{1});
    one.Serialize(std::uint8_t{1});
    one.Serialize(static_cast<std::int32_t>(pitcher));
    one.Serialize(std::int32_t{999999});
    {
        engine::LogCapture log;
        Receive(AX::E_MATCH_PLAYER_FEATURE, one.Bytes());
        EXPECT_TRUE(log.Contains("received skill 999999 of player")) << "a skill the card does not own";
        EXPECT_TRUE(GameGlobal::Inst().listFeatureRecv->empty());
    }
    {
        engine::LogCapture log;
        Receive(AX::E_MATCH_REMOVE_FEATURE, one.Bytes());
        EXPECT_TRUE(log.Contains("Fail Skill Remove")) << "no such skill runs";
    }
    engine::LogCapture log;
    Receive(AX::E_MATCH_REMOVE_FEATURE, {101});
    EXPECT_TRUE(log.Contains("E_MATCH_REMOVE_FEATURE: a list of 101: dropped"));
    Receive(AX::E_MATCH_REMOVE_FEATURE, {1, 1, 0});
    EXPECT_TRUE(log.Contains("E_MATCH_REMOVE_FEATURE: the body is short"));
    EXPECT_FALSE(log.Contains("Fail Skill Remove"));
}

namespace {

template <typename Record>
Bytes Written(const Record& record, bool features = false) {
    PacketWriter w;
    Zelt::Mechanism::PacketHandler::Write(w, record);
    if (features) w.Serialize(std::uint8_t{0});
    return w.Bytes();
}

}  // namespace

// With the other player away this client decides both sides: every event of either side that
// comes is one of its own decisions, played here already, however many come in one step.
TEST_F(MatchProtocolTest, AThousandOfEachOfItsOwnSidesEventsInOneStepChangeNothing) {
    using namespace Zelt::Mechanism;
    using P = E_PLAYER_POSITION;
    PlayHomeByAI();
    ASSERT_TRUE(protocol().isAttackControl() && protocol().isDefenseControl());
    PitchInfoBody pitch;
    pitch.pitchTID = home().pitcher()->playerAttribute->GetFirstPitchTID();
    Bytes strike(22, 0);
    strike[0] = static_cast<std::uint8_t>(HitResult::Strike);
    EventDefenderThrow rounding;
    rounding.throwPlayerRole = P::ePP_SS;
    rounding.throwTargetRole = P::ePP_2B;
    rounding.fThrowStartTime = 1.5f;
    rounding.motionParameter = 50001;
    rounding.isRounding = true;
    PacketWriter feature;
    for (std::uint8_t b : {1, 1}) feature.Serialize(b);
    for (std::int32_t v : {home().pitcher()->playerTID(), 3001}) feature.Serialize(v);
    const std::vector<std::pair<AX, Bytes>> own = {
        {AX::E_MATCH_PITCH_INFO, pitch.Write()},
        {AX::E_MATCH_SWING, SwingBody(static_cast<std::uint8_t>(batter_swing::hit_normal), HitResult::None)},
        {AX::E_MATCH_HIT, HitBody(HitResult::FlyOut, 1, 6)},
        {AX::E_MATCH_THROWEND, strike},
        {AX::E_MATCH_PREPARE_SWING, {1}},
        {AX::E_MATCH_PREPARE_PITCH, {2}},
        {AX::E_MATCH_ATTACKER_BASE_REACH,
         Written(EventRunnerBaseReach{1, P::ePP_RUNNER_1B, runDirection::RunTo2B})},
        {AX::E_MATCH_ATTACKER_CHANGE_TOBASE,
         Written(OChangeToBaseInfo(P::ePP_RUNNER_1B, {1, 0, 2}, runDirection::Return1B, MBaseType::Base1,
                                   MBaseType::Base2, 0.5f, 2.0f))},
        {AX::E_MATCH_DEFENDER_RUN_TO_BASE,
         Written(
             EventDefenderRunToBase{P::ePP_SS, MBaseType::Base2, 1.0f, 2.0f, 10.0f, 15.0f, 19.0f, 19.0f, 1})},
        {AX::E_MATCH_DEFENDER_THROW, Written(rounding, true)},
        {AX::E_MATCH_TAG, Written(EventDefenderTag{P::ePP_2B, MBaseType::Base2, BASE_TAG_TYPE::Base_Tag_Cast,
                                                   P::ePP_NONE, 1, 2, 0})},
        {AX::E_MATCH_FORMATION_BEHAV, PitcherLooksAtTheBall()},
        {AX::E_MATCH_DEFENDER_BASE_REACH, {1, 6, 1, 1}},
        {AX::E_MATCH_DEFENDER_BASE_TAG, {2, 4, 1, 0}},
        {AX::E_MATCH_PLAYER_FEATURE, feature.Bytes()},
    };
    GameGlobal::Inst().Initialize();
    info().outCount = 1;
    const Match::BattingInfo before = info().battingInfo;
    for (const auto& [type, body] : own) {
        SCOPED_TRACE(EnumToString(type));
        Force(GS::ControlEnd);
        engine::LogCapture log;
        for (int i = 0; i < 1000; ++i) Receive(type, body);
        EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "")) << "an own event is no fault either";
        EXPECT_EQ(state(), GS::ControlEnd);
        EXPECT_EQ(info().outCount, 1);
        EXPECT_EQ(info().pitchTID(), 0);
        EXPECT_EQ(info().hitResult(), HitResult::None);
        EXPECT_FALSE(info().isAttackThrowEnd);
        EXPECT_FALSE(info().isReceiveHit);
        EXPECT_FALSE(info().steal1Bto2B());
        EXPECT_EQ(info().battingInfo.enum_swingDirection, before.enum_swingDirection);
        EXPECT_EQ(info().battingInfo.enum_PitchPredictType, before.enum_PitchPredictType);
        EXPECT_TRUE(!GameGlobal::Inst().listFeatureRecv || GameGlobal::Inst().listFeatureRecv->empty());
        EXPECT_EQ(NetworkManager::Inst().SendQCount(), 0);
    }
}
