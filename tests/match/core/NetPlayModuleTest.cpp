#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/EnumNames.h"
#include "match/ball/BallDataTBL.h"
#include "match/ball/BallManager.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/PlayerRecorder.h"
#include "match/flow/ActState.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameJumper.h"
#include "match/flow/GameModule.h"
#include "match/flow/GameState.h"
#include "match/flow/MatchProtocol.h"
#include "match/flow/NetPlayModule.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/InningType.h"
#include "match/situation/MControlType.h"
#include "match/situation/PitchInfo.h"
#include "match/situation/PitchingPredictionData.h"
#include "model/BatterRecord.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/PacketRead.h"
#include "tables/GameSpeedTBL.h"
#include "tables/PlayerTypes.h"
#include "tests/match/core/ShippedMatchFixture.h"

namespace {

using GS = GameStateType;

// A net-play match between the first two shipped clubs on the away team's client, in the top of
// the first: the away team bats, the home team fields. The module's handlers are called as the
// state machine calls them.
class NetPlayModuleTest : public ShippedMatchFixture {
  protected:
    void SetUp() override {
        GameModule::Register(PlayModuleType::NetPlay, [standIn = computerStandsIn, bounded = boundedSteps] {
            return std::make_unique<Match::NetPlayModule>(standIn, bounded);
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
        NetworkManager::Inst().ResetSendQ();
    }
    Module& module() { return *gm->gameModule->curModule; }
    static Zelt::Mechanism::InfoContainer& sim() { return *Zelt::Mechanism::Instance::INFO_CONTAINER(); }
    // The computer decides this client's own side too.
    bool computerStandsIn = false;
    // Its stepper bounds each step by what the server could have sent.
    bool boundedSteps = false;
    int sent() const { return NetworkManager::Inst().SendQCount(); }
    // Switches to the state at once, entering it; what it asks for next is left pending.
    void Enter(GS state) { gm->gameState->SetState(state, true); }
    // Updates the state for the seconds given, a physics step at a time.
    void Update(GS state, float seconds) {
        for (float t = 0; t < seconds; t += engine::Time::fixedDeltaTime()) module().OnUpdate(state);
    }
};

// Two out, a runner on third tags up on a caught fly and comes home after the catch: the third
// out came first, so the run does not count, as the match server does not count it. Home before
// the third out, it counts.
TEST_F(NetPlayModuleTest, ARunnerHomeAfterTheThirdOutScoresNothing) {
    using B = Zelt::Mechanism::MBaseType;
    using P = E_PLAYER_POSITION;
    auto runner = [&](P role, int slot) {
        Match::Player* player = gm->attackTeam()->batters[static_cast<size_t>(slot)];
        Zelt::Mechanism::Actor* actor = Zelt::Mechanism::Instance::CreateActor(
            player->isHomeTeam, player->playerTID(), nullptr, role, false, PlayerPitcherHand::R_Over, nullptr,
            0, 0, player->playerTID());
        Zelt::Mechanism::Instance::SetupAI(actor);
        return actor->aiRunner.get();
    };
    runner(P::ePP_BATTER, 0);
    Zelt::Mechanism::RunnerAI* fromThird = runner(P::ePP_RUNNER_3B, 3);
    gm->gameInfo->SetHitResult(HitResult::FlyOut);
    gm->gameInfo->SetHit(true);
    for (int outs : {2, 3}) {
        gm->gameInfo->SetOutCount(outs);
        fromThird->SetCurrentBase(B::BaseH);
        fromThird->SetScore(true);
        Match::ActState::OnJudgeReport(Zelt::Mechanism::AI_REPORT::eAR_ATTACKER_BASE_REACH, P::ePP_RUNNER_3B,
                                       B::BaseH);
        EXPECT_EQ(fromThird->isScore, outs < 3) << outs << " out";
    }
}

// A run a net match scores is batted in as a local match's is: the batter who drove the runner
// from third home is credited with it.
TEST_F(NetPlayModuleTest, ARunThatScoresIsBattedInByTheBatter) {
    using P = E_PLAYER_POSITION;
    Match::Player* batter = gm->attackTeam()->batters[0];
    ASSERT_NE(batter->recorder, nullptr);
    for (auto [role, slot] : {std::pair{P::ePP_BATTER, 0}, std::pair{P::ePP_RUNNER_3B, 3}}) {
        Match::Player* player = gm->attackTeam()->batters[static_cast<size_t>(slot)];
        Zelt::Mechanism::Actor* actor = Zelt::Mechanism::Instance::CreateActor(
            player->isHomeTeam, player->playerTID(), nullptr, role, false, PlayerPitcherHand::R_Over, nullptr,
            0, 0, player->playerTID());
        Zelt::Mechanism::Instance::SetupAI(actor);
        if (role == P::ePP_RUNNER_3B) actor->aiRunner->SetScore(true);
    }
    const int before = batter->recorder->GetRecord(BatterRecord::Type::RBI);
    const int score = gm->gameInfo->awayScore();
    Enter(GS::Score);
    EXPECT_EQ(gm->gameInfo->awayScore(), score + 1);
    EXPECT_EQ(batter->recorder->GetRecord(BatterRecord::Type::RBI), before + 1);
}

// The batter's hit is the base the fielding side reported him on, which both clients have: this
// client's own runner, replaying the other's, may reach a base late or run on where the other's
// did not. Without a report, his own base counts; the turn end forgets the report.
TEST_F(NetPlayModuleTest, TheBattersHitIsTheBaseTheFieldingSideReportedHimOn) {
    using B = Zelt::Mechanism::MBaseType;
    using P = E_PLAYER_POSITION;
    using R = Zelt::Mechanism::runDirection;
    using Type = BatterRecord::Type;
    Match::Player* batter = gm->attackTeam()->batters[0];
    Zelt::Mechanism::Actor* actor = Zelt::Mechanism::Instance::CreateActor(
        batter->isHomeTeam, batter->playerTID(), nullptr, P::ePP_BATTER, false, PlayerPitcherHand::R_Over,
        nullptr, 0, 0, batter->playerTID());
    Zelt::Mechanism::Instance::SetupAI(actor);
    Zelt::Mechanism::RunnerAI& runner = *actor->aiRunner;
    const struct {
        const char* name;
        bool fieldedHere;
        R reached;  // the fielding side's report; none when None
        B reportedBase;
        B ownBase;  // where this client's runner stands at the turn end
        Type hit;
    } cases[] = {
        {"a double there, the runner here late at first", false, R::RunTo2B, B::Base2, B::Base1, Type::Hit2},
        {"a single there, the runner here on to second", false, R::RunTo1B, B::Base1, B::Base2, Type::Hit1},
        {"sent from first here, on to second after the play", true, R::RunTo1B, B::Base1, B::Base2,
         Type::Hit1},
        {"no report", false, R::None, B::None, B::Base3, Type::Hit3},
        // Last: home, he is the simulation's runner no more.
        {"home there, the runner here still at third", false, R::RunToH, B::BaseH, B::Base3, Type::Homerun},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        info().SetInningType(InningType::Top);
        home().controlType = c.fieldedHere ? ControlType::AI : ControlType::Player;
        info().mainClient = c.fieldedHere;
        info().SetHitResult(HitResult::GroundBall);
        info().SetHit(true);
        runner.isOut = runner.isScore = runner.isForce = false;
        if (c.reached != R::None) {
            gm->gameState->state = GS::Control;
            runner.SetCurrentBase(c.reportedBase);
            runner.runState = c.reached;
            if (c.fieldedHere) {
                gm->matchProtocol->OnSend_N_MATCH_ATTACKER_BASE_REACH(P::ePP_BATTER);
            } else {
                const std::vector<std::uint8_t> body{0, static_cast<std::uint8_t>(c.reached),
                                                     static_cast<std::uint8_t>(c.reportedBase)};
                PacketRead reader(body);
                gm->matchProtocol->OnRecvMessageAX(
                    static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_BASE_REACH), reader);
            }
        }
        runner.SetCurrentBase(c.ownBase);
        std::array<int, 4> before{};
        const Type kinds[] = {Type::Hit1, Type::Hit2, Type::Hit3, Type::Homerun};
        for (std::size_t i = 0; i < before.size(); ++i) before[i] = batter->recorder->GetRecord(kinds[i]);
        module().OnEnter(GS::TurnEnd);
        module().OnExit(GS::TurnEnd);
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(batter->recorder->GetRecord(kinds[i]) - before[i], kinds[i] == c.hit ? 1 : 0)
                << static_cast<int>(kinds[i]);
        EXPECT_FALSE(gm->matchProtocol->batterReach) << "forgotten after the turn end";
    }
}

// The order in which the other client's play reaches this one.
enum class RunOrder { HomeHereFirst, HomeThereFirstHereLate, HomeThereThenForcedThirdOut };

struct RunCase {
    const char* name;
    RunOrder order;
    bool scores;
};

class NetPlayRunsTest : public NetPlayModuleTest, public ::testing::WithParamInterface<RunCase> {};

// On a ball in play the other client fields, the runs are those it reported home. Its runners'
// moves and judgements come late here: a runner of this client may come home before a third out
// that was made first there, or after one made later; and a forced third out scores nobody.
TEST_P(NetPlayRunsTest, TheRunsOfABallInPlayAreThoseTheFieldingSideReportedHome) {
    using B = Zelt::Mechanism::MBaseType;
    using P = E_PLAYER_POSITION;
    const RunCase& c = GetParam();
    auto runner = [&](P role, int slot) {
        Match::Player* player = gm->attackTeam()->batters[static_cast<size_t>(slot)];
        Zelt::Mechanism::Actor* actor = Zelt::Mechanism::Instance::CreateActor(
            player->isHomeTeam, player->playerTID(), nullptr, role, false, PlayerPitcherHand::R_Over, nullptr,
            0, 0, player->playerTID());
        Zelt::Mechanism::Instance::SetupAI(actor);
        return actor->aiRunner.get();
    };
    Zelt::Mechanism::RunnerAI* batter = runner(P::ePP_BATTER, 0);
    Zelt::Mechanism::RunnerAI* fromFirst = runner(P::ePP_RUNNER_1B, 1);
    Zelt::Mechanism::RunnerAI* fromThird = runner(P::ePP_RUNNER_3B, 3);
    info().SetHitResult(HitResult::GroundBall);
    info().SetHit(true);
    info().SetOutCount(2);
    info().matchStatus = MatchStatus::TurnEnd;
    gm->gameState->state = GS::Control;
    batter->isForce = false;
    fromFirst->isForce = c.order == RunOrder::HomeThereThenForcedThirdOut;
    auto receive = [&](PROTOCOL_TYPE_AX type, std::vector<std::uint8_t> body) {
        PacketRead reader(body);
        gm->matchProtocol->OnRecvMessageAX(static_cast<std::uint16_t>(type), reader);
    };
    auto homeHere = [&] {
        fromThird->SetCurrentBase(B::BaseH);
        if (info().outCount < 3) fromThird->SetScore(true);
        Match::ActState::OnJudgeReport(Zelt::Mechanism::AI_REPORT::eAR_ATTACKER_BASE_REACH, P::ePP_RUNNER_3B,
                                       B::BaseH);
    };
    if (c.order == RunOrder::HomeHereFirst)
        homeHere();
    else
        receive(PROTOCOL_TYPE_AX::E_MATCH_ATTACKER_BASE_REACH,
                {3, static_cast<std::uint8_t>(Zelt::Mechanism::runDirection::RunToH), 4});
    // The third out: the batter-runner tagged, or the runner from first forced at second.
    const bool forced = c.order == RunOrder::HomeThereThenForcedThirdOut;
    receive(PROTOCOL_TYPE_AX::E_MATCH_DEFENDER_BASE_TAG,
            {static_cast<std::uint8_t>(forced ? 1 : 0), 0, 1, static_cast<std::uint8_t>(forced ? 1 : 0)});
    ASSERT_EQ(info().outCount, 3);
    if (c.order == RunOrder::HomeThereFirstHereLate) homeHere();
    const int score = info().awayScore();
    receive(PROTOCOL_TYPE_AX::E_MATCH_STATUS, {static_cast<std::uint8_t>(MatchStatus::TurnEnd)});
    EXPECT_EQ(fromThird->isScore, c.scores);
    EXPECT_EQ(gm->gameState->state, c.scores ? GS::Score : GS::TurnEnd);
    EXPECT_EQ(info().awayScore(), score + (c.scores ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Orders, NetPlayRunsTest,
    ::testing::Values(RunCase{"HomeHereBeforeTheThirdOutMadeFirstThere", RunOrder::HomeHereFirst, false},
                      RunCase{"HomeThereBeforeTheThirdOutHereAfterIt", RunOrder::HomeThereFirstHereLate,
                              true},
                      RunCase{"HomeThereThenAForcedThirdOut", RunOrder::HomeThereThenForcedThirdOut, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetPlayModuleTest, StartingAnnouncesLoadAndPlay) {
    NetworkManager::Inst().ResetSendQ();
    info().matchStatus = MatchStatus::Max;
    Match::NetPlayModule fresh;
    fresh.Initialize(gm);
    EXPECT_EQ(sent(), 2);
    EXPECT_EQ(info().matchStatus, MatchStatus::Load);
}

TEST_F(NetPlayModuleTest, TheSpeedsAreTheVersusOnes) {
    EXPECT_EQ(module().CalcTimeScale(GS::Ready2Hit), GameSpeedTBL::GetData(GameSpeedType::Versus_Speed));
    EXPECT_EQ(module().CalcTimeScale(GS::Throw), GameSpeedTBL::GetData(GameSpeedType::Versus_Throw_Speed));
    EXPECT_EQ(module().CalcTimeScale(GS::Control),
              GameSpeedTBL::GetData(GameSpeedType::Versus_Defense_Speed));
}

TEST_F(NetPlayModuleTest, TheDefenceControlledHereWaitsForTheUsersPitch) {
    info().SetInningType(InningType::Bottom);
    ASSERT_TRUE(gm->defenseTeam()->isControl());
    Enter(GS::ThrowWait);
    EXPECT_EQ(gm->GetNextGameState(), GS::ThrowDirecting);
    EXPECT_EQ(sent(), 0);
}

TEST_F(NetPlayModuleTest, TheMainClientPitchesForTheAbsentDefenceAtOnce) {
    home().controlType = ControlType::AI;
    info().mainClient = true;
    engine::LogCapture log;
    Enter(GS::Ready2Hit);
    Enter(GS::ThrowWait);
    EXPECT_EQ(gm->GetNextGameState(), GS::ThrowStart);
    EXPECT_TRUE(log.Contains("Send - N_MATCH_PITCH_INFO"));
    EXPECT_EQ(sent(), 1);
}

TEST_F(NetPlayModuleTest, WithoutTheDefenceHereThePitchIsAwaited) {
    Enter(GS::ThrowWait);
    EXPECT_EQ(gm->GetNextGameState(), GS::None);
    EXPECT_EQ(sent(), 0);
}

// The steals come with the other's pitch: this client's own, none here, must not undo them.
TEST_F(NetPlayModuleTest, ThePitchThatCameBeforeTheWaitIsThrownFromItWithItsSteals) {
    Match::PitchInfo pitch;
    pitch.pitchTID = 100001;
    info().SetPitchInfo(pitch);
    info().SetStealBase(BaseType::Base_3, true, 0.4f);
    Enter(GS::ThrowWait);
    EXPECT_EQ(gm->GetNextGameState(), GS::ThrowStart);
    EXPECT_EQ(sent(), 0);
    EXPECT_TRUE(info().steal2Bto3B());
    EXPECT_TRUE(info().isStealState());
}

TEST_F(NetPlayModuleTest, AStealKeepsTheThrowEndFromSyncingUntilTheThirdOut) {
    gm->gameAct->steal.SetStealRunner(E_PLAYER_POSITION::ePP_RUNNER_1B, true);
    info().SetStealBase(BaseType::Base_2, true, 0.5f);
    ASSERT_TRUE(info().isStealState());
    engine::LogCapture quiet;
    Enter(GS::ThrowEnd);
    NetworkManager::Inst().ResetSendQ();
    info().outCount = 2;
    Update(GS::ThrowEnd, 3.0f);
    EXPECT_EQ(sent(), 0);
    EXPECT_NE(info().matchStatus, MatchStatus::TurnEnd);
    info().outCount = 3;
    Update(GS::ThrowEnd, 3.0f);
    EXPECT_EQ(sent(), 1);
    EXPECT_EQ(info().matchStatus, MatchStatus::TurnEnd);
}

// The bottom of the first, fielded here: a steal reached second during the pitch goes out as the
// play opens.
TEST_F(NetPlayModuleTest, TheStealReachedDuringThePitchIsSentAsThePlayOpens) {
    engine::LogCapture quiet;
    info().SetInningType(InningType::Bottom);
    info().SetHitResult(HitResult::Ball);
    Match::Player* player = gm->attackTeam()->batters[1];
    Zelt::Mechanism::Actor* actor = Zelt::Mechanism::Instance::CreateActor(
        player->isHomeTeam, player->playerTID(), nullptr, E_PLAYER_POSITION::ePP_RUNNER_1B, false,
        PlayerPitcherHand::R_Over, nullptr, 0, 0, player->playerTID());
    Zelt::Mechanism::Instance::SetupAI(actor);
    gm->gameState->state = GS::Throw;
    actor->aiRunner->SetCurrentBase(Zelt::Mechanism::MBaseType::Base2);
    Match::ActState::OnJudgeReport(Zelt::Mechanism::AI_REPORT::eAR_ATTACKER_BASE_REACH,
                                   E_PLAYER_POSITION::ePP_RUNNER_1B, Zelt::Mechanism::MBaseType::None);
    EXPECT_EQ(sent(), 0);
    Enter(GS::Control);
    EXPECT_EQ(sent(), 1);
}

TEST_F(NetPlayModuleTest, AReturnedPlayerTakesHisSideBackWhenTheTurnEnds) {
    home().controlType = ControlType::AI;
    info().mainClient = true;
    home().matchPlayerState = MatchPlayerStatus::Disconnect;
    module().OnExit(GS::TurnEnd);
    EXPECT_TRUE(home().isAI());
    EXPECT_TRUE(info().mainClient);
    home().matchPlayerState = MatchPlayerStatus::Play;
    module().OnExit(GS::TurnEnd);
    EXPECT_EQ(home().controlType, ControlType::Player);
    EXPECT_FALSE(info().mainClient);
}

TEST_F(NetPlayModuleTest, OnlyTheClientDecidingTheDefencePlaysTheField) {
    // Top of the first: the other client fields, this one replays its fielders and runners.
    Enter(GS::ThrowWait);
    EXPECT_EQ(sim().DefenseControlType, Zelt::Mechanism::MControlType::Server);
    EXPECT_EQ(sim().OffenseControlType, Zelt::Mechanism::MControlType::Server);
    info().SetInningType(InningType::Bottom);
    Enter(GS::ThrowWait);
    EXPECT_EQ(sim().DefenseControlType, Zelt::Mechanism::MControlType::AI);
    EXPECT_EQ(sim().OffenseControlType, Zelt::Mechanism::MControlType::AI);
}

TEST_F(NetPlayModuleTest, AFoulNobodyCatchesEndsThePitchOnceTheSwingIsIn) {
    engine::LogCapture quiet;
    info().SetHitResult(HitResult::Foul);
    info().SetFoul(true);
    gm->gameState->SetState(GS::Hit, true);
    NetworkManager::Inst().ResetSendQ();
    info().isAttackThrowEnd = false;
    Update(GS::Hit, 2.0f);
    EXPECT_EQ(sent(), 0) << "the other's swing has not come yet";
    info().isAttackThrowEnd = true;
    Update(GS::Hit, 2.0f);
    EXPECT_EQ(sent(), 1);
    EXPECT_EQ(info().matchStatus, MatchStatus::TurnEnd);
}

// The defence's client: the batter's end of the pitch comes after its catcher has thrown the
// ball back, which takes the ball off the pitch's path.
TEST_F(NetPlayModuleTest, TheOthersEndOfThePitchAfterTheBallWentBackStillEndsIt) {
    engine::LogCapture quiet;
    engine::GameObject::Create("BaseBall");
    gm->ballMgr->Initialize();
    info().SetInningType(InningType::Bottom);
    Match::PitchInfo pitch;
    pitch.pitchTID = 1107;
    pitch.ballReachTime = 0.5f;
    info().SetPitchInfo(pitch);
    Enter(GS::Throw);
    ASSERT_FALSE(info().isAttackThrowEnd);
    Update(GS::Throw, 1.0f);
    EXPECT_EQ(gm->GetNextGameState(), GS::None) << "the batter's end has not come yet";
    EXPECT_TRUE(static_cast<Match::NetPlayModule&>(module()).AwaitsServer(GS::Throw));
    BallManager& ball = *gm->ballMgr;
    ASSERT_NE(BallDataTBL::TryGetData(pitch.pitchTID), nullptr);
    ball.BuildSplinePoint(*BallDataTBL::TryGetData(pitch.pitchTID), 0.0f, {0, 2, 18}, {0, 1, 0});
    ball.SetBallType(BallType::DirectionThrowBall);
    ball.ballObject()->transform()->SetPosition({0.0f, 1.5f, 9.0f});
    info().isAttackThrowEnd = true;
    Update(GS::Throw, 0.1f);
    EXPECT_EQ(gm->GetNextGameState(), GS::ThrowEnd);
}

TEST_F(NetPlayModuleTest, ATapTellsTheServerOnceThatTheIntroductionOrHomeRunIsOver) {
    const struct {
        GS state;
        MatchStatus told;
    } cases[] = {{GS::MatchInfo, MatchStatus::Intro},
                 {GS::PitcherAdmission, MatchStatus::PitcherAdmission},
                 {GS::BatterAdmission, MatchStatus::BatterAdmission},
                 {GS::HomeRun, MatchStatus::TurnEnd}};
    engine::LogCapture quiet;
    for (const auto& c : cases) {
        Enter(c.state);
        NetworkManager::Inst().ResetSendQ();
        info().matchStatus = MatchStatus::Load;
        gm->gameJumper->OnSkip();
        EXPECT_EQ(sent(), 1) << EnumToString(c.state);
        EXPECT_EQ(info().matchStatus, c.told);
        gm->gameJumper->OnSkip();
        Update(c.state, 30.0f);
        EXPECT_EQ(sent(), 1) << EnumToString(c.state) << ": the play time sends nothing after the tap";
        EXPECT_EQ(gm->GetGameState(), c.state) << "the server moves the match on";
    }
}

// A client through its part of a phase, or waiting for the other's pitch or for the other's end of
// it, waits for the server alone; the server's next event, or what the other decided, ends the wait.
TEST_F(NetPlayModuleTest, OnlyAToldPhaseOrWhatTheOtherDecidesStillToComeAwaitsTheServer) {
    engine::LogCapture quiet;
    auto& net = static_cast<Match::NetPlayModule&>(module());
    for (GS state : {GS::MatchInfo, GS::PitcherAdmission, GS::BatterAdmission, GS::ThrowEnd, GS::TurnEnd,
                     GS::HomeRun, GS::ChangePlayer}) {
        Enter(state);
        NetworkManager::Inst().ResetSendQ();
        EXPECT_FALSE(net.AwaitsServer(state)) << EnumToString(state) << ": its play time runs";
        Update(state, 30.0f);
        ASSERT_EQ(sent(), 1) << EnumToString(state) << ": the server is told";
        EXPECT_TRUE(net.AwaitsServer(state)) << EnumToString(state);
    }
    for (GS state : {GS::ControlEnd, GS::ChangeInningEnd}) {
        Enter(state);
        EXPECT_TRUE(net.AwaitsServer(state)) << EnumToString(state);
    }
    Enter(GS::TurnEnd);
    EXPECT_FALSE(net.AwaitsServer(GS::TurnEnd)) << "the server's turn end starts the next play time";

    // A foul: the other's swing, then the pitch's play time told over.
    Enter(GS::Hit);
    info().SetHitResult(HitResult::Foul);
    info().SetFoul(true);
    info().isAttackThrowEnd = false;
    EXPECT_TRUE(net.AwaitsServer(GS::Hit)) << "the other's swing is still to come";
    info().isAttackThrowEnd = true;
    EXPECT_FALSE(net.AwaitsServer(GS::Hit));
    NetworkManager::Inst().ResetSendQ();
    Update(GS::Hit, 4.0f);
    ASSERT_EQ(sent(), 1);
    EXPECT_TRUE(net.AwaitsServer(GS::Hit));

    // Top of the first: the other client pitches.
    Enter(GS::ThrowWait);
    EXPECT_TRUE(net.AwaitsServer(GS::ThrowWait));
    Match::PitchInfo pitch;
    pitch.pitchTID = 100001;
    info().SetPitchInfo(pitch);
    EXPECT_FALSE(net.AwaitsServer(GS::ThrowWait)) << "the pitch came";
    for (GS state : {GS::Ready2Hit, GS::ThrowStart, GS::Throw, GS::Control})
        EXPECT_FALSE(net.AwaitsServer(state)) << EnumToString(state);
    info().SetInningType(InningType::Bottom);
    info().SetPitchInfo(Match::PitchInfo{});
    EXPECT_FALSE(net.AwaitsServer(GS::ThrowWait)) << "this client pitches";
}

class NetPlayStandInTest : public NetPlayModuleTest {
  protected:
    NetPlayStandInTest() { computerStandsIn = true; }
};

class NetPlayBoundedTest : public NetPlayModuleTest {
  protected:
    NetPlayBoundedTest() { computerStandsIn = boundedSteps = true; }
    void Steps(GS state, int frames) {
        for (int i = 0; i < frames; ++i) module().OnUpdate(state);
    }
};

// A long frame of a waiting state ends before the frame its play time is over on, as the frames
// stepped one by one count it; while only the server can move the match on, it may run long.
TEST_F(NetPlayBoundedTest, ALongFrameEndsBeforeTheWaitIsOver) {
    engine::LogCapture quiet;
    info().SetInningType(InningType::Bottom);
    ASSERT_TRUE(gm->defenseTeam()->isControl());
    Enter(GS::Ready2Hit);
    info().pitchAndStealTime = 3.0f;
    const int beforePitch = module().QuietFrames(GS::Ready2Hit);
    EXPECT_GT(beforePitch, 100);
    Steps(GS::Ready2Hit, beforePitch);
    EXPECT_NE(gm->GetNextGameState(), GS::ThrowWait) << "the pitch waits " << beforePitch << " frames";
    Steps(GS::Ready2Hit, 2);
    EXPECT_EQ(gm->GetNextGameState(), GS::ThrowWait);

    Enter(GS::BatterAdmission);
    NetworkManager::Inst().ResetSendQ();
    const int beforeSync = module().QuietFrames(GS::BatterAdmission);
    EXPECT_GT(beforeSync, 0);
    Steps(GS::BatterAdmission, beforeSync);
    EXPECT_EQ(sent(), 0) << "the admission is told over after " << beforeSync << " frames";
    Steps(GS::BatterAdmission, 2);
    EXPECT_EQ(sent(), 1);
    EXPECT_GT(module().QuietFrames(GS::BatterAdmission), beforeSync) << "the server moves the match on";
    EXPECT_EQ(module().QuietFrames(GS::Throw), 0) << "a pitch in flight is stepped short";
}

TEST_F(NetPlayModuleTest, UnboundedEveryFrameIsStepped) {
    Enter(GS::BatterAdmission);
    EXPECT_EQ(module().QuietFrames(GS::BatterAdmission), 0);
}

TEST_F(NetPlayStandInTest, TheComputerPitchesForTheOwnDefenceAfterTheWait) {
    info().SetInningType(InningType::Bottom);
    ASSERT_TRUE(gm->defenseTeam()->isControl());
    engine::LogCapture log;
    Enter(GS::Ready2Hit);
    Update(GS::Ready2Hit, 5.1f);
    EXPECT_EQ(gm->GetNextGameState(), GS::ThrowWait);
    Enter(GS::ThrowWait);
    EXPECT_EQ(gm->GetNextGameState(), GS::ThrowStart) << "no user's close-up to wait for";
    EXPECT_TRUE(log.Contains("Send - N_MATCH_PITCH_INFO"));
    Enter(GS::ThrowDirecting);
    EXPECT_EQ(gm->GetNextGameState(), GS::Throw);
}

TEST_F(NetPlayStandInTest, TheOwnBatterSwingsByTheBattingAIOnceThePitchIsThrown) {
    ASSERT_TRUE(gm->attackTeam()->isControl());
    Match::PitchingPredictionData pitch;
    pitch.direction = PitchDirectionType::pitchArea_2;
    info().SetPitchingData(pitch);
    gm->gameAct->batting.ResetBattingAI();
    for (int pitch = 0; pitch < 20 && !gm->gameAct->batting.aiSwing; ++pitch) Enter(GS::Throw);
    EXPECT_TRUE(gm->gameAct->batting.aiSwing) << "the batting AI never swung at twenty pitches";
}

TEST_F(NetPlayStandInTest, NobodyAtTheClientLeavesTheEndOnceItsTimeIsOver) {
    engine::LogCapture quiet;
    gm->gameState->SetState(GS::GameEnd, true);
    Update(GS::GameEnd, 30.0f);
    EXPECT_EQ(gm->GetNextGameState(), GS::GameExit);
}

TEST_F(NetPlayModuleTest, APlayerAtTheClientLeavesTheEndHimself) {
    engine::LogCapture quiet;
    gm->gameState->SetState(GS::GameEnd, true);
    Update(GS::GameEnd, 30.0f);
    EXPECT_NE(gm->GetNextGameState(), GS::GameExit);
}

}  // namespace
