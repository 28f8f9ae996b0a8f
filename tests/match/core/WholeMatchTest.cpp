/*
 * Plays headless matches between two shipped clubs and inspects the live game at chosen states:
 * pitching, substitutions, the hit camera, the catcher's lead and the end of the match.
 * WholeMatchTest owns one HeadlessMatch; a test calls Start with a seed, usually drives it with
 * StepTo until a state is reached, then reads or changes the GameManager behind it. Tests that
 * play several seeds call Stop between them. Some of what is checked is reached through globals,
 * such as Match::Instance, the mechanism's Instance and GameGlobal, and concerns the match running
 * at that moment.
 */
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/AppTables.h"
#include "engine/DelayedCalls.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/Mathf.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/AssetLoader.h"
#include "match/characters/MatchUtility.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/flow/BasePlayModule.h"
#include "match/flow/Change.h"
#include "match/flow/ChangeManager.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameModule.h"
#include "match/flow/GameSituation.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/Instance.h"
#include "match/presentation/CatcherLeadData.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/core/Instance.h"
#include "match/sim/core/Utility.h"
#include "match/situation/GameInfo.h"
#include "match/situation/GameModeOptionInfo.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/PitchRelease.h"
#include "model/PlayerBase.h"
#include "tables/BasicsTeamTBL.h"
#include "tables/GameGlobal.h"
#include "tables/PlayerDefinePitch.h"
#include "tables/PlayerDefinePitchTBL.h"
#include "tests/match/core/ShippedTablesSuite.h"

namespace {

using S = GameStateType;

// Headless single-play matches between two of the clubs the game ships with.
class WholeMatchTest : public ShippedTablesSuite<> {
  protected:
    void SetUp() override {
        for (const auto& entry : BasicsTeamTBL::Inst().dicData) clubs.push_back(entry.first);
        ASSERT_GE(clubs.size(), 2u);
    }
    GameManager& Start(uint32_t seed, int startInning = 1) {
        engine::LogCapture quiet;
        // EXPECT and not ASSERT: a fatal assertion can only stand in a function returning void.
        EXPECT_TRUE(match.Start({seed, clubs[0], clubs[1], startInning}));
        return *match.gameMgr();
    }
    // Steps until the state is reached (or the match is over); false when it never came.
    bool StepTo(S state, int maxFrames = 50 * 600) {
        // The state is looked at before stepping, so a call made while already in `state` returns
        // at once. To meet the next occurrence a test first steps to some other state. The limit
        // counts calls of Step, and a long step can advance `match.frames` by more than one, so
        // 400 steps may cover more than 400 frames.
        for (int i = 0; i < maxFrames && !match.isOver(); ++i) {
            if (match.gameMgr()->GetGameState() == state) return true;
            match.Step();
        }
        return match.gameMgr() && match.gameMgr()->GetGameState() == state;
    }

    std::vector<int> clubs;
    Match::HeadlessMatch match;
};

TEST_F(WholeMatchTest, TwoComputerSidesComeToTheFirstPitch) {
    GameManager& gm = Start(7);
    EXPECT_TRUE(gm.awayTeam->isAI());
    EXPECT_TRUE(gm.homeTeam->isAI());
    ASSERT_TRUE(StepTo(S::BatterAdmission));
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    EXPECT_EQ(gm.gameInfo->inning(), 1);
    EXPECT_EQ(gm.attackTeam(), gm.awayTeam.get());
}

// With the computer on both sides nobody else supplies the pitch: the computer's defence throws
// once the pitch-and-steal time, drawn in [3, 5] s, has run out. The wait costs a few long frames.
TEST_F(WholeMatchTest, TheComputerPitcherThrowsBetweenThreeAndFiveSecondsAfterGettingReady) {
    // `waited` sums game frames and `stepped` the Step calls that covered them, over the four
    // seeds.
    int waited = 0, stepped = 0;
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        Start(seed);
        ASSERT_TRUE(StepTo(S::Ready2Hit)) << seed;
        const int ready = match.frames;
        const int steps = match.steps;
        ASSERT_TRUE(StepTo(S::ThrowWait, 400)) << seed;
        waited += match.frames - ready;
        stepped += match.steps - steps;
        const float seconds =
            (match.frames - ready) * static_cast<float>(Match::HeadlessMatch::kFrameSeconds);
        EXPECT_GE(seconds, 3.0f) << seed;
        EXPECT_LE(seconds, 5.1f) << seed;
        EXPECT_GE(match.gameMgr()->gameInfo->pitchTID(), 1) << seed;
        match.Stop();
    }
    // Fewer than one step for five frames: 900 frames waited would have to take under 180 steps.
    EXPECT_LT(stepped * 5, waited);
}

// Rings on a delayed call, noting the scaled clock's ticks.
class Bell : public engine::Component {
  public:
    std::vector<int64_t> rung;

  protected:
    void Awake() override {
        // DelayedCalls::Invoke is given the handler by this name, so the two strings have to
        // agree.
        RegisterMethod("Ring", [this] { rung.push_back(engine::Time::scaledTicks()); });
    }
};

// The wait before the pitch steps in long frames, but one ends before a delayed call is due: the
// call fires in the short frame that reaches its time, as it would with short frames alone.
TEST_F(WholeMatchTest, ADelayedCallDueDuringAWaitFiresAtItsTime) {
    for (uint32_t seed : {1u, 2u}) {
        Start(seed);
        ASSERT_TRUE(StepTo(S::Ready2Hit)) << seed;
        engine::GameObject* go = engine::GameObject::Create("Bell");
        Bell* bell = go->AddComponent<Bell>();
        // Taken before Invoke, from the same scaled clock that Bell notes. At 1.25 s the call
        // falls well inside the wait, which lasts at least 3 s.
        const int64_t due = engine::Time::scaledTicks() + engine::Time::SecondsToTicks(1.25);
        engine::DelayedCalls::Invoke(bell, "Ring", 1.25f, 0.0f);
        const int frames = match.frames;
        const int steps = match.steps;
        ASSERT_TRUE(StepTo(S::ThrowWait, 400)) << seed;
        ASSERT_EQ(bell->rung.size(), 1u) << seed;
        EXPECT_GE(bell->rung[0], due) << seed;
        // At or after the due tick but less than one fixed step late; a long frame running over it
        // could ring later than that.
        EXPECT_LT(bell->rung[0], due + engine::Time::FixedStepTicks) << seed << ": within the short frame";
        EXPECT_LT((match.steps - steps) * 5, match.frames - frames) << seed << ": the rest in long frames";
        engine::GameObject::Destroy(go);
        match.Stop();
    }
}

TEST_F(WholeMatchTest, TheBatterBuffOptionRaisesEachNewBattersPowerAndIsTakenOffWithout) {
    GameManager& gm = Start(5);
    gm.gameInfo->modeOptionInfo.Set(ModeOptionType::BatterBuff, 4, 0);
    ASSERT_TRUE(StepTo(S::BatterAdmission));
    Match::Player* first = gm.attackTeam()->curBatter();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->playerBase->buffStatus()->Get(PlayerDetailStat::B_Power), 4);
    gm.gameInfo->modeOptionInfo.Set(ModeOptionType::BatterBuff, 0, 0);
    // Leaves the admission state first; otherwise the next StepTo would return at once with the
    // same batter.
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    ASSERT_TRUE(StepTo(S::BatterAdmission));
    EXPECT_EQ(gm.attackTeam()->curBatter()->playerBase->buffStatus()->Get(PlayerDetailStat::B_Power), 0);
}

// The break indicator starts on the aimed point for a four-seam fastball and back along the break
// (the side of its start angle) for every other pitch.
TEST_F(WholeMatchTest, EachPitchsIndicatorStartsBackAlongItsBreak) {
    GameManager& gm = Start(11);
    int moving = 0, straight = 0;
    // Ends as soon as both kinds have been seen, or after 40 pitches; the two counts at the end
    // fail the test if either kind never came.
    for (int pitch = 0; pitch < 40 && (moving == 0 || straight == 0); ++pitch) {
        ASSERT_TRUE(StepTo(S::Throw));
        const Match::PitchInfo& info = gm.gameInfo->pitchInfo;
        const PlayerDefinePitch* row = PlayerDefinePitchTBL::GetData(info.pitchTID);
        ASSERT_NE(row, nullptr) << info.pitchTID;
        const engine::Vector2 shift = info.indicatorStartPos - info.pitchPos;
        if (row->isPitchMove()) {
            ++moving;
            EXPECT_GT(std::fabs(shift.x) + std::fabs(shift.y), 0.01f) << info.pitchTID;
            // A start angle near 0 or 180 degrees gives almost no sideways shift, so its sign is
            // left unchecked. At 90 the sine is 1 and x must be positive; at -45 it is about -0.71
            // and x must not be.
            if (std::fabs(std::sin(row->pitchStartAngle * engine::Mathf::Deg2Rad)) > 0.1f) {
                EXPECT_EQ(shift.x > 0, row->pitchStartAngle > 0) << info.pitchTID;
            }
        } else {
            ++straight;
            EXPECT_FLOAT_EQ(shift.x, 0.0f);
            EXPECT_FLOAT_EQ(shift.y, 0.0f);
        }
        // Moves on from Throw so that the next pass waits for a new pitch.
        ASSERT_TRUE(StepTo(S::TurnEnd));
    }
    EXPECT_GT(moving, 0);
    EXPECT_GT(straight, 0);
}

TEST_F(WholeMatchTest, PausingOpensASubstitutionEditForTheFieldingSideWhenTheUserDoesNotBat) {
    GameManager& gm = Start(3);
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    // Neither side is the user's in these matches, so the edit falls to the fielding side.
    ASSERT_FALSE(gm.attackTeam()->isMyTeam());
    gm.SetGameState(S::Pause, true);
    const Match::ChangeManager& edit = gm.gameAct->change.changeMgr;
    EXPECT_TRUE(edit.isStart);
    EXPECT_FALSE(edit.isAttack);
    ASSERT_EQ(edit.mainPlayers.size(), 9u);
    EXPECT_EQ(edit.mainPlayers[0].player, gm.defenseTeam()->pitcher());
    EXPECT_FALSE(edit.IsChanged());
}

TEST_F(WholeMatchTest, APinchHitterIsLoggedOutThenInAndTheRunnersKeepTheirBodies) {
    GameManager& gm = Start(4);
    // Up to the first pitch with a runner on first.
    bool runner = false;
    for (int pitch = 0; pitch < 200 && !runner; ++pitch) {
        // TurnEnd then Ready2Hit steps over the rest of a turn, so the runner is looked for only
        // when the next pitch is awaited, the state the change is made from.
        ASSERT_TRUE(StepTo(S::TurnEnd));
        ASSERT_TRUE(StepTo(S::Ready2Hit));
        runner = gm.playerMgr->GetRunner(E_PLAYER_POSITION::ePP_RUNNER_1B) != nullptr;
    }
    ASSERT_TRUE(runner);
    // Fetched after the loop, since the sides may have changed places while it ran.
    Match::Team& batting = *gm.attackTeam();
    Match::Player* out = batting.curBatter();
    Match::Player* in = batting.batters[8];
    ASSERT_TRUE(batting.ChangePlayer(out->playerTID(), in->playerTID()));
    // Read after ChangePlayer and before the state change, so the two new entries are those the
    // state writes. With 12 logged, the one going out is at index 12 and the one coming in at 13.
    const size_t logged = gm.gameSituation->lstInfo.size();
    gm.SetGameState(S::ChangePlayer, true);
    EXPECT_TRUE(Zelt::Mechanism::Instance::IsActorActive(E_PLAYER_POSITION::ePP_RUNNER_1B));
    ASSERT_EQ(gm.gameSituation->lstInfo.size(), logged + 2);
    EXPECT_EQ(gm.gameSituation->lstInfo[logged].situation, Match::GameSituationType::CHANGE_OUT);
    EXPECT_EQ(gm.gameSituation->lstInfo[logged].playerTID, out->playerTID());
    EXPECT_EQ(gm.gameSituation->lstInfo[logged + 1].situation, Match::GameSituationType::CHANGE_IN);
    EXPECT_EQ(gm.gameSituation->lstInfo[logged + 1].playerTID, in->playerTID());
    EXPECT_EQ(gm.gameAct->change.offenseTeamChangeRole, E_PLAYER_POSITION::ePP_BATTER);
}

// SubP still maps to the pitcher's role, while SubB and None have no role on the field.
TEST(MatchUtilityTest, ALineupPositionIsAFieldRoleOnlyOnTheField) {
    EXPECT_EQ(MatchUtility::ConvertPositionType(PlayerPosition::ePP_P), E_PLAYER_POSITION::ePP_P);
    EXPECT_EQ(MatchUtility::ConvertPositionType(PlayerPosition::ePP_RF), E_PLAYER_POSITION::ePP_RF);
    EXPECT_EQ(MatchUtility::ConvertPositionType(PlayerPosition::ePP_SubP), E_PLAYER_POSITION::ePP_P);
    EXPECT_EQ(MatchUtility::ConvertPositionType(PlayerPosition::ePP_SubB), E_PLAYER_POSITION::ePP_NONE);
    EXPECT_EQ(MatchUtility::ConvertPositionType(PlayerPosition::None), E_PLAYER_POSITION::ePP_NONE);
}

TEST_F(WholeMatchTest, EffectsAttachToTheModelsPointsAndNowhereElse) {
    GameManager& gm = Start(3);
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    EXPECT_FALSE(MatchUtility::IsCrisis());
    const Match::Player* pitcher = gm.defenseTeam()->pitcher();
    engine::Transform* hand = MatchUtility::GetFXTransform(FXPosition::ThrowHand, pitcher);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand, pitcher->actor->model->throwHand->transform());
    // Opened after the good lookup, so it covers just the two failing ones, each of which logs its
    // position's name once.
    engine::LogCapture log;
    EXPECT_EQ(MatchUtility::GetFXTransform(FXPosition::Camera, pitcher), nullptr);
    EXPECT_EQ(MatchUtility::GetFXTransform(FXPosition::Bat, nullptr), nullptr);
    EXPECT_EQ(log.Count("[ERROR] Not Find FXPosition(Camera)"), 1);
    EXPECT_EQ(log.Count("[ERROR] Not Find FXPosition(Bat)"), 1);
}

TEST_F(WholeMatchTest, TheFacadeForwardsTheBackKeyListenersPlayersAndSubstitutions) {
    GameManager& gm = Start(3);
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    int paused = 0;
    Match::Instance::AttachDelegate("OnGamePause", this, [&](const Match::UIDelegaters::Args&) { ++paused; });
    Match::Instance::OnBack();
    EXPECT_EQ(paused, 1);
    // Roles go through the facade as plain ints. The pitcher's resolves to the fielding side's
    // man, and a base without a runner gives null.
    EXPECT_EQ(Match::Instance::GetPlayer(static_cast<int>(E_PLAYER_POSITION::ePP_P)),
              gm.defenseTeam()->pitcher());
    EXPECT_EQ(Match::Instance::GetPlayer(static_cast<int>(E_PLAYER_POSITION::ePP_RUNNER_3B)), nullptr);
    gm.RefreshPlayerShadow();
    // Neither side is the user's: the change is the fielding side's.
    Match::Team& fielding = *gm.defenseTeam();
    Match::Player* starter = fielding.pitcher();
    Match::Player* relief = fielding.pitchers[1];
    Match::Instance::OnChangePlayer({{.outCardTID = starter->playerTID(), .inCardTID = relief->playerTID()}});
    EXPECT_EQ(fielding.pitcher(), relief);
    EXPECT_EQ(gm.GetGameState(), S::ChangePlayer);
}

// The camera of a batted ball follows to the planned catch, halfway between the catch and the
// catcher's arrival.
TEST_F(WholeMatchTest, TheHitCameraFollowsToThePlannedCatch) {
    Start(6);
    namespace Sim = Zelt::Mechanism;
    bool seen = false;
    for (int play = 0; play < 200 && !seen && !match.isOver(); ++play) {
        ASSERT_TRUE(StepTo(S::Control) || match.isOver());
        const Sim::DHitCatchManager* catcher = Sim::Instance::DEFENSE_MANAGER()->HIT_CATCH_MANAGER();
        const HitResult result = Sim::Instance::INFO_CONTAINER()->hitResult;
        // Home runs and ground doubles are passed over, as are balls with no catcher planned: the
        // expected point comes from the catcher's plan.
        if (catcher->SetupDone && catcher->CatchPlayer() && result != HitResult::Homerun &&
            result != HitResult::GroundDouble) {
            seen = true;
            engine::Vector3 target;
            float follow = 0;
            Sim::Utility::CalcHitBallCam(target, follow);
            EXPECT_FLOAT_EQ(target.x, catcher->CatchPos().x);
            EXPECT_FLOAT_EQ(target.z, catcher->CatchPos().z);
            EXPECT_EQ(target.y, 0.0f);
            // A catch at 2.0 s with arrival at 1.4 s would give 1.7 s.
            EXPECT_FLOAT_EQ(follow, (catcher->Time() + catcher->MoveEndTime) * 0.5f);
        }
        ASSERT_TRUE(StepTo(S::TurnEnd) || match.isOver());
    }
    EXPECT_TRUE(seen);
}

TEST_F(WholeMatchTest, APitchOutsideReady2HitAndASwingOutsideThrowAreIgnored) {
    GameManager& gm = Start(3);
    ASSERT_TRUE(StepTo(S::BatterAdmission));
    Match::GameInterface& surface = *gm.gameInterface;
    // 12345 is only a marker to look for in the stored pitch. The same call is repeated at
    // Ready2Hit and goes through, so it is the state, not the id, that has it refused here.
    surface.OnPitch({0.1f, 0.8f}, 12345, PitchRelease::Nice, 0, 0);
    EXPECT_NE(gm.gameAct->pitching.pitchTID, 12345);
    surface.OnSwing({0.2f, 0.2f}, false);
    EXPECT_FALSE(gm.gameInfo->isSwing);
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    surface.OnPitch({0.1f, 0.8f}, 12345, PitchRelease::Nice, 0, 0);
    EXPECT_EQ(gm.gameAct->pitching.pitchTID, 12345);
}

TEST_F(WholeMatchTest, APredictedAreaOutsideTheFourIsStoredAsNone) {
    GameManager& gm = Start(3);
    int fired = 0;
    gm.gameInterface->uiDelegaters.AttachDelegate("OnBatterPitchPredict", this,
                                                  [&](const Match::UIDelegaters::Args&) { ++fired; });
    // The argument counts from 0 and the enum names from 1, so 2 is stored as pitchArea_3. The
    // four areas are 0 to 3; 7 lies outside and becomes Max, yet the listener is told both times.
    gm.gameInterface->OnBatterPredictPitch(2);
    EXPECT_EQ(gm.gameInfo->battingInfo.enum_PitchPredictType, PitchDirectionType::pitchArea_3);
    gm.gameInterface->OnBatterPredictPitch(7);
    EXPECT_EQ(gm.gameInfo->battingInfo.enum_PitchPredictType, PitchDirectionType::Max);
    EXPECT_EQ(fired, 2);
}

TEST_F(WholeMatchTest, ClubsAreFoundByIdOrByNameInAnyCase) {
    const int second = clubs[1];
    const std::string name = Match::HeadlessMatch::ClubName(second);
    ASSERT_FALSE(name.empty());
    std::string lower = name;
    // std::tolower is undefined for a negative char, hence the cast.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(Match::HeadlessMatch::FindClub(std::to_string(second)), second);
    EXPECT_EQ(Match::HeadlessMatch::FindClub(lower), second);
    // 0 stands for no club. A number has to belong to a club as well: 999 gives 0, and Start
    // refuses it too.
    EXPECT_EQ(Match::HeadlessMatch::FindClub("no such club"), 0);
    EXPECT_EQ(Match::HeadlessMatch::FindClub("999"), 0);
    EXPECT_FALSE(match.Start({1, 999, second}));
}

// The match always stops: at its frame limit it says which state it is stuck in.
TEST_F(WholeMatchTest, AMatchStoppedAtItsFrameLimitSaysWhereItStands) {
    Start(5);
    engine::LogCapture log;
    // Nothing has been stepped since Start, so the 600 frames of the limit are the whole count in
    // `match.frames`.
    EXPECT_FALSE(match.Run(600));
    EXPECT_EQ(match.frames, 600);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[HeadlessMatch] no end after 600 frames: stuck in "));
}

}  // namespace

namespace {

// The catcher's lead the computer pitcher chooses from, made before every pitch.
class CatcherLeadTest : public WholeMatchTest {
  protected:
    // Looked up anew at each call, so it shows the list of the match now running, as the last lead
    // or reroll left it.
    const Match::PitchingPredictionList& Proposals() {
        return match.gameMgr()->gameInfo->pitchingPredictionList();
    }
};

TEST_F(CatcherLeadTest, ThePitchStartsFromTheCatchersSuggestionsAndNoAreaIsSuggestedMoreThanTwice) {
    GameManager& gm = Start(11);
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    for (int lead = 0; lead < 40; ++lead) {
        // Pass 0 checks the lead the game made on its own; the other 39 ask for a new one.
        if (lead > 0) gm.gameInterface->OnCatcherLead();
        ASSERT_GE(Proposals().Count(), 1);
        std::array<int, 4> perArea{};
        std::set<std::pair<int, int>> pitchAndArea;
        for (int i = 0; i < Proposals().Count(); ++i) {
            const Match::PitchingPredictionData& p = *Proposals().GetPredictData(i);
            // Fatal because the direction indexes `perArea` next, which has room for the four
            // areas only.
            ASSERT_NE(p.direction, PitchDirectionType::Max);
            ++perArea[static_cast<int>(p.direction)];
            // insert reports false for a pair already there, so the same pitch to the same area
            // may be proposed only once. Two proposals in one area therefore have to be different
            // pitches.
            EXPECT_TRUE(pitchAndArea.insert({p.pitchTID, static_cast<int>(p.direction)}).second);
            EXPECT_NE(gm.defenseTeam()->pitcher()->playerAttribute->GetPitch(p.pitchTID), nullptr);
        }
        for (int n : perArea) EXPECT_LE(n, 2);
    }
}

TEST_F(CatcherLeadTest, TermsFixTheCountAndForceStrikesAndARerollDropsTheLead) {
    GameManager& gm = Start(12);
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    Match::CatcherLeadTerms terms;
    terms.pitchSlotCount = 2;
    terms.isForceStrike = true;
    gm.gameInterface->OnCatcherLead(terms);
    ASSERT_EQ(Proposals().Count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Proposals().GetPredictData(i)->isStrike);
    ASSERT_NE(GameGlobal::Inst().catcherLeadData, nullptr);
    gm.gameInterface->OnRerollCatcherLead();
    EXPECT_EQ(GameGlobal::Inst().catcherLeadData, nullptr);
    EXPECT_GE(Proposals().Count(), 1);
    const int count = Proposals().Count();
    gm.gameInterface->OnRerollCatcherLead();  // one reroll per pitch
    EXPECT_EQ(Proposals().Count(), count);
}

// A new lead is made in the place of the last one only when nothing else holds that one.
TEST_F(CatcherLeadTest, ALeadHeldElsewhereIsLeftAsItWasByTheNext) {
    GameManager& gm = Start(12);
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    Match::CatcherLeadTerms terms;
    terms.pitchSlotCount = 2;
    gm.gameInterface->OnCatcherLead(terms);
    // The copy of the shared pointer is what makes the last lead held elsewhere; a plain reference
    // would add no owner.
    const std::shared_ptr<Match::CatcherLeadData> held = GameGlobal::Inst().catcherLeadData;
    ASSERT_NE(held, nullptr);
    terms.pitchSlotCount = 3;
    gm.gameInterface->OnCatcherLead(terms);
    EXPECT_NE(GameGlobal::Inst().catcherLeadData, held);
    EXPECT_EQ(held->slots.size(), 2u);
    EXPECT_EQ(GameGlobal::Inst().catcherLeadData->slots.size(), 3u);
    EXPECT_EQ(Proposals().Count(), 3);
}

TEST_F(CatcherLeadTest, TheCommentsNameTheBattersWeakestAndStrongestAreaAndTheKindHeHitsBetter) {
    using D = PlayerDetailStat;
    GameManager& gm = Start(13);
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    PlayerBase& card = *gm.attackTeam()->curBatter()->playerBase;
    StatUnit* layer = card.addStatus();
    ASSERT_NE(layer, nullptr);
    // The batter's stat made exactly total by his in-game layer.
    auto setTotal = [&](D type, int total) {
        // The layer is cleared first so that GetStat returns the rest alone. With 120 from
        // elsewhere and a total of 300 it becomes 180; left uncleared from an earlier case, that
        // 180 would be counted again.
        layer->Set(type, 0);
        layer->Set(type, total - card.GetStat(type));
    };
    struct Case {
        std::array<int, 4> courses;  // LT, RT, LB, RB
        int fast, breaking;
        // Indices into `courses`; the four values of a case differ, so both are unique.
        int weakest, strongest;
    };
    // The third case has equal values for both kinds, which counts as better against fastballs.
    for (const Case& c :
         {Case{{300, 100, 400, 200}, 300, 100, 1, 2}, Case{{100, 400, 200, 300}, 100, 300, 0, 1},
          Case{{200, 300, 100, 400}, 200, 200, 2, 3}}) {
        // Same order as `courses`, and as the area numbers in `slot.direction`.
        const std::array<D, 4> areas = {D::B_CourceLT, D::B_CourceRT, D::B_CourceLB, D::B_CourceRB};
        for (size_t a = 0; a < areas.size(); ++a) setTotal(areas[a], c.courses[a]);
        setTotal(D::B_FastBall, c.fast);
        setTotal(D::B_BreakingBall, c.breaking);
        int comments = 0;
        // A slot may come without a comment, so 30 leads are made and the slots that have one
        // counted; the check after the loop fails if there were none.
        for (int lead = 0; lead < 30; ++lead) {
            gm.gameInterface->OnCatcherLead();
            for (const Match::CatcherLeadSlotData& slot : GameGlobal::Inst().catcherLeadData->slots) {
                if (!slot.isDetect) continue;
                ++comments;
                // 0 for the weakest area, 1 for the strongest, 2 for the two between. In the first
                // case area 1 gives 0, area 2 gives 1, and areas 0 and 3 give 2.
                const int area = slot.direction == c.weakest ? 0 : slot.direction == c.strongest ? 1 : 2;
                EXPECT_EQ(slot.detect[static_cast<int>(Match::DetectType::Direction)], area);
                const PlayerDefinePitch* define = PlayerDefinePitchTBL::GetData(slot.pitchStat.pitchTID);
                ASSERT_NE(define, nullptr);
                // 1 marks the kind the batter hits better. With 300 against 100 that is a
                // fastball; with 100 against 300 it is a pitch that is not one.
                EXPECT_EQ(slot.detect[static_cast<int>(Match::DetectType::Ball)] == 1,
                          define->isFastBall() == (c.fast >= c.breaking));
            }
        }
        EXPECT_GT(comments, 0);
    }
}

}  // namespace

namespace {

// The shift places the fielders for every batter: the pitcher stands on the mound when the
// first pitch is thrown, the others at their formation places.
TEST_F(WholeMatchTest, TheShiftPutsThePitcherOnTheMoundBeforeThePitch) {
    Start(21);
    ASSERT_TRUE(StepTo(S::Ready2Hit));
    const Zelt::Mechanism::Actor* pitcher = Zelt::Mechanism::Instance::GetActor(E_PLAYER_POSITION::ePP_P);
    ASSERT_NE(pitcher, nullptr);
    ASSERT_NE(pitcher->model, nullptr);
    const engine::Vector3 mound = pitcher->model->gameObject->transform()->position();
    // Accepts x from -1 to 1 and z from 16.9 to 19.9, so small moves of the model on the mound do
    // not matter.
    EXPECT_NEAR(mound.x, 0.0f, 1.0f);
    EXPECT_NEAR(mound.z, 18.4f, 1.5f);
    EXPECT_GT(Zelt::Mechanism::Instance::INFO_CONTAINER()->formationID, 0);
}

}  // namespace

namespace {

// Matches one after another in one process each play to their end, with nothing left waiting.
TEST_F(WholeMatchTest, MatchesInARowEachEndWithNothingLeftWaiting) {
#if defined(__SANITIZE_ADDRESS__)
    // A whole match takes many minutes under the sanitizers: these play the last inning alone.
    constexpr int kStartInning = 9;
#else
    constexpr int kStartInning = 1;
#endif
    for (uint32_t seed : {31u, 32u}) {
        // `gm` belongs to this pass: the reference is taken anew after each Start and read before
        // Stop.
        GameManager& gm = Start(seed, kStartInning);
        ASSERT_TRUE(match.Run()) << seed;
        EXPECT_TRUE(gm.gameInfo->IsGameEnd()) << seed;
        // The cast is needed to reach IsInvoking, and gives null if the current module is of
        // another kind.
        const auto* module = dynamic_cast<const Match::BasePlayModule*>(gm.gameModule->curModule.get());
        ASSERT_NE(module, nullptr);
        EXPECT_FALSE(module->IsInvoking()) << seed;
        match.Stop();
    }
}

}  // namespace
