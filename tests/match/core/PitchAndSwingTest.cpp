/*
 * Plays out single stages of a match turn and checks their results: choosing a pitch, grading its
 * release, spoiling its aim, swinging, making contact, judging the count and the batted ball, and
 * then substitutions, steals, runners and defensive shifts. The stages hand data on through the
 * match's shared info record: a pitch stage writes position, grade and pitch, the batting stage
 * reads them after its own setup call, and the result functions read the counts and flags. Tests
 * therefore fill that record first, call the setup method, and then ask for the outcome. Random
 * draws are seeded, and rates are compared with table values inside tolerances. The derived
 * fixtures add loaded characters, a private shift table, or a stadium with a physical ball.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "ShippedMatchFixture.h"
#include "app/AppTables.h"
#include "app/TableRegister.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "engine/physics/LayerMask.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumNames.h"
#include "match/ball/BallDataTBL.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/BallPhysicsUtil.h"
#include "match/ball/BatterLeadTBL.h"
#include "match/ball/StadiumCollision.h"
#include "match/characters/MatchUtility.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/characters/TeamFactory.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/flow/Batting.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameForceSystem.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameUtil.h"
#include "match/flow/Instance.h"
#include "match/flow/Pitching.h"
#include "match/flow/RescLoader.h"
#include "match/flow/Shift.h"
#include "match/presentation/CatcherLeadData.h"
#include "match/presentation/PitcherBallpowerTBL.h"
#include "match/presentation/PitcherReleaseTBL.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/core/Instance.h"
#include "match/sim/offence/RunnerAI.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InfoContainer.h"
#include "model/PlayerBase.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/AIPlayTBL.h"
#include "tables/AutoDefenseFormationTBL.h"
#include "tables/BasicsTeamTBL.h"
#include "tables/DefaultPitcherTBL.h"
#include "tables/DefaultRunnerConstTBL.h"
#include "tables/GameGlobal.h"
#include "tables/TableManager.h"
#include "tests/support/BallLaunch.h"

namespace {

using Match::Batting;
using Match::HitType;
using Match::Pitching;

// A headless match between two shipped clubs, computer against computer, over the shipped tables.
class PitchAndSwingTest : public ShippedMatchFixture {
  protected:
    // The constructor runs before SetUp, so the flag is already in place when the base fixture
    // builds the match.
    PitchAndSwingTest() { awayIsUsers = false; }
    void SetUp() override {
        ShippedMatchFixture::SetUp();
        // Borrowed from the match, which keeps ownership; valid once the base SetUp has built it.
        act = gm->gameAct.get();
    }
    // The catcher's four areas, each as a strike and as a ball.
    void Propose() {
        // The list is emptied first, so a test that calls this in a loop has the same eight slots
        // on each pass and not a growing pile.
        info().pitchingPredictionList().Reset();
        const Match::Player* pitcher = gm->defenseTeam()->pitcher();
        // Each slot carries the pitcher's first pitch, so proposals differ in area and in strike
        // or ball, not in pitch type.
        const PlayerPitchStat* pitch =
            pitcher->playerAttribute->GetPitch(pitcher->playerAttribute->GetFirstPitchTID());
        // Four areas times two kinds give eight slots, half of them strikes. That even split is
        // what the strike share of the computer pitcher is later measured against.
        for (int area = 0; area < 4; ++area)
            for (bool strike : {true, false}) {
                Match::CatcherLeadSlotData slot;
                slot.Set(strike, false, *pitch, area, 0);
                info().pitchingPredictionList().AddPredictData(slot);
            }
    }

    Match::GameAct* act = nullptr;
};

TEST_F(PitchAndSwingTest, TheComputerPitcherThrowsOneOfTheProposalsOrItsOwnRepertoire) {
    engine::Random::InitState(11);
    Pitching& pitching = act->pitching;
    // Called before this test has proposed anything, so the pitch is expected to come from the
    // pitcher's own repertoire: an id his attributes know, aimed inside the zone.
    pitching.CatcherLead();
    const int own = pitching.pitchTID;
    EXPECT_NE(gm->defenseTeam()->pitcher()->playerAttribute->GetPitch(own), nullptr);
    EXPECT_TRUE(GameUtil::IsStrike({pitching.pitchPos.x, pitching.pitchPos.y, 0}));
    EXPECT_EQ(pitching.pitchRelease, PitchRelease::Max);
    Propose();
    int strikes = 0;
    for (int i = 0; i < 400; ++i) {
        pitching.CatcherLead();
        // Fatal on purpose, because the lines below dereference the chosen proposal.
        ASSERT_NE(info().predictionData(), nullptr);
        const bool inZone = MatchUtility::strikeZoneSize().Contains(pitching.pitchPos);
        // A strike is aimed inside the zone; a ball outside it, unless a failed release sends it
        // over the middle.
        if (info().predictionData()->isStrike) {
            EXPECT_TRUE(inZone);
        } else if (info().enum_pitchingResult() != PitchRelease::Failed) {
            EXPECT_FALSE(inZone);
        }
        // The bool adds 0 or 1, so this counts pitches that end up in the zone, including balls
        // that a failed release pulled back over the middle.
        strikes += inZone;
    }
    // With 400 pitches the two bounds mean more than 140 and fewer than 240 in the zone, a wide
    // band around the half of the proposals that are strikes.
    EXPECT_GT(strikes / 400.0, 0.35);
    EXPECT_LT(strikes / 400.0, 0.6);
}

TEST_F(PitchAndSwingTest, ReleaseGradesFollowTheComputerPlayPercentages) {
    engine::Random::InitState(5);
    int counts[5] = {};
    // The grade's enum value is the array index, so the bands listed below must stand in the same
    // order as enum values 0 to 3.
    for (int i = 0; i < 4000; ++i) ++counts[static_cast<int>(Pitching::CalcPitchRelease())];
    const AIPlayType bands[] = {AIPlayType::PITCHING_RELEASE_EXCELLENT, AIPlayType::PITCHING_RELEASE_GREAT,
                                AIPlayType::PITCHING_RELEASE_NICE, AIPlayType::PITCHING_RELEASE_NORMAL};
    // The fifth grade has no band of its own in this test: it gets what remains of 100 percent
    // after the other four are taken off.
    float rest = 100.0f;
    for (int i = 0; i < 4; ++i) {
        // A count out of 4000 divided by 40 is a percentage: 1000 draws would be 25 percent. The
        // tolerance of 2.5 points equals 100 draws, and the streamed index tells which band
        // failed.
        EXPECT_NEAR(counts[i] / 40.0, AIPlayTBL::GetData(bands[i]), 2.5) << i;
        rest -= AIPlayTBL::GetData(bands[i]);
    }
    EXPECT_NEAR(counts[4] / 40.0, rest, 2.5);
}

TEST_F(PitchAndSwingTest, CarelessPitchesByReleaseAndTheirAim) {
    engine::Random::InitState(7);
    Pitching& pitching = act->pitching;
    const int tid = gm->defenseTeam()->pitcher()->playerAttribute->GetFirstPitchTID();
    // SetupData is repeated with the same pitch and grade before each group of draws, so the
    // control data in use belongs to the grade being tested.
    pitching.SetupData(tid, PitchRelease::Excellent);
    // Max means that no careless pitch happened. An excellent release must give it in each of the
    // 200 draws, while a failed one must give a pitch over the middle each time.
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(pitching.CalcCarelessPitch(tid, PitchRelease::Excellent), CarelessPitchType::Max);
    pitching.SetupData(tid, PitchRelease::Failed);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(pitching.CalcCarelessPitch(tid, PitchRelease::Failed), CarelessPitchType::CenterPitch);
    // Bases empty: never a wild pitch.
    pitching.SetupData(tid, PitchRelease::Normal);
    for (int i = 0; i < 500; ++i)
        EXPECT_NE(pitching.CalcCarelessPitch(tid, PitchRelease::Normal), CarelessPitchType::WildPitch);
    int id = tid;
    // The position is changed in place, and each call below starts from what the previous one
    // left. A wild pitch keeps the side, 0.3, and drops the height from 1.2 to 0.1; a centre pitch
    // replaces both coordinates.
    engine::Vector2 pos{0.3f, 1.2f};
    pitching.AdjustPitching(CarelessPitchType::WildPitch, id, pos);
    EXPECT_EQ(pos, engine::Vector2(0.3f, 0.1f));
    pitching.AdjustPitching(CarelessPitchType::CenterPitch, id, pos);
    EXPECT_EQ(pos, engine::Vector2(MatchUtility::strikeZoneCenter().x, MatchUtility::strikeZoneCenter().y));
    pitching.AdjustPitching(CarelessPitchType::HitByPitch, id, pos);
    // Hit by pitch moves the ball 0.55 to one side. The absolute value is compared because this
    // check accepts either side.
    EXPECT_FLOAT_EQ(std::abs(pos.x), 0.55f);
    // The grade also scales the break of the pitch: a failed release must move the ball less than
    // an excellent one.
    EXPECT_LT(pitching.CalcBallMovement(tid, PitchRelease::Failed),
              pitching.CalcBallMovement(tid, PitchRelease::Excellent));
}

// Wild pitches by the count and the bases, over a seeded source: only with a runner on and fewer
// than two strikes; careless pitches over the middle in any situation.
TEST_F(PitchAndSwingTest, CarelessAndWildPitchesByCountAndBases) {
    Pitching& pitching = act->pitching;
    const int tid = gm->defenseTeam()->pitcher()->playerAttribute->GetFirstPitchTID();
    pitching.SetupData(tid, PitchRelease::Normal);
    ASSERT_NE(pitching.P_ControlData, nullptr);
    // A precondition for the cases with a runner: with a table chance of zero no wild pitch could
    // be drawn, and the check for at least one would fail for the wrong reason.
    ASSERT_GT(pitching.P_ControlData->wild_pitch, 0);
    // Columns are the strike count, whether someone stands on first, and whether a wild pitch may
    // occur. The last row shows that two strikes rule it out even with a runner on.
    const struct {
        int strikes;
        bool runner;
        bool wild;
    } cases[] = {{0, false, false}, {2, false, false}, {0, true, true}, {1, true, true}, {2, true, false}};
    for (const auto& c : cases) {
        // Clears the runner left by the previous case, so each case starts without one on first
        // and places its own if it needs him.
        Zelt::Mechanism::Instance::DestroyRunner(E_PLAYER_POSITION::ePP_RUNNER_1B);
        if (c.runner) {
            Zelt::Mechanism::Actor* runner =
                Zelt::Mechanism::Instance::CreateActor(false, 1, nullptr, E_PLAYER_POSITION::ePP_RUNNER_1B,
                                                       false, PlayerPitcherHand::R_Over, nullptr, 0, 0, 1);
            Zelt::Mechanism::Instance::SetupAI(runner);
        }
        info().SetStrikeCount(c.strikes);
        EXPECT_EQ(pitching.IsEnabledWildPitch(), c.wild) << c.strikes << c.runner;
        // Reseeding inside the loop gives each case the same random sequence, so differences
        // between cases come from the count and the bases, not from the draws.
        engine::Random::InitState(41);
        int wild = 0, centre = 0;
        for (int i = 0; i < 5000; ++i) {
            const CarelessPitchType careless = pitching.CalcCarelessPitch(tid, PitchRelease::Normal);
            wild += careless == CarelessPitchType::WildPitch;
            centre += careless == CarelessPitchType::CenterPitch;
        }
        // The rule is checked twice: by the predicate above, and here by the draws, which must
        // contain a wild pitch exactly when the predicate allows one.
        EXPECT_EQ(wild > 0, c.wild) << c.strikes << c.runner;
        // The table rate is in ten-thousandths: a rate of 400 would mean 5000 * 400 / 10000 = 200
        // expected pitches. The allowance of 100 draws is 2 points of percentage.
        EXPECT_NEAR(centre, 5000.0 * pitching.P_ControlData->careless_pitch / 10000, 100)
            << c.strikes << c.runner;
    }
}

TEST_F(PitchAndSwingTest, APitchRecordIsStoredAndAForcedPitchWins) {
    engine::Random::InitState(3);
    Pitching& pitching = act->pitching;
    const Match::Player* pitcher = gm->defenseTeam()->pitcher();
    const int tid = pitcher->playerAttribute->GetFirstPitchTID();
    // The id 0 is deliberately not a real pitch; the record checked below must hold the pitcher's
    // first pitch in its place.
    pitching.SelectPitch(0, {0.1f, 0.8f}, PitchRelease::Max);
    info().SetPitchingResult(PitchRelease::Excellent);
    // Compares addresses and not contents: the method returns a reference to the record inside the
    // match info, so later reads through either path see the same data.
    EXPECT_EQ(&pitching.OnPitchInfo(), &info().pitchInfo) << "the record handed on is the match's";
    EXPECT_EQ(info().pitchInfo.pitchTID, tid);  // an id below 1 becomes the first pitch
    EXPECT_EQ(info().pitchInfo.pitchPos, engine::Vector2(0.1f, 0.8f));
    EXPECT_EQ(info().pitchInfo.carelessPitch, CarelessPitchType::Max);
    // 18.44 m at the pitch's speed: a real fast ball arrives in under half a second.
    EXPECT_GT(info().ballReachTime(), 0.35f);
    // At 18.44 m the two bounds correspond to about 52.7 m/s (18.44 / 0.35) and 30.7 m/s (18.44 /
    // 0.6).
    EXPECT_LT(info().ballReachTime(), 0.6f);
    // Forced outcomes are started first, and the individual forces are filled in afterwards.
    gm->gameForce->Start();
    gm->gameForce->pitchForce.isForcePitch = true;
    gm->gameForce->pitchForce.pitchPosition = {-0.2f, 0.5f, 0};
    // A failed release would normally be thrown over the middle as a careless pitch. Setting it
    // here proves that the forced position is kept and no careless pitch is applied.
    info().SetPitchingResult(PitchRelease::Failed);
    pitching.OnPitchInfo();
    EXPECT_EQ(info().pitchInfo.pitchPos, engine::Vector2(-0.2f, 0.5f));
    EXPECT_EQ(info().pitchInfo.carelessPitch, CarelessPitchType::Max);
}

TEST_F(PitchAndSwingTest, ThePitchNotPutInPlayIsBallOrStrikeByZoneSwingAndCount) {
    // The counts are those before the pitch: the fourth ball gives Balls and the third strike
    // gives StrikeOut. At height 0.7 a crossing at x 0.0 is in the zone and one at 0.5 is outside
    // it.
    const struct {
        bool swing;
        engine::Vector3 crossing;
        int balls, strikes;
        HitResult result;
    } cases[] = {
        {false, {0.5f, 0.7f, 0}, 0, 0, HitResult::Ball},
        {false, {0.5f, 0.7f, 0}, 3, 0, HitResult::Balls},
        {false, {0.0f, 0.7f, 0}, 3, 1, HitResult::Strike},
        {false, {0.0f, 0.7f, 0}, 0, 2, HitResult::StrikeOut},
        {true, {0.5f, 0.7f, 0}, 3, 1, HitResult::Strike},
        {true, {0.5f, 0.7f, 0}, 0, 2, HitResult::StrikeOut},
    };
    for (const auto& c : cases) {
        info().isSwing = c.swing;
        info().ballCount = c.balls;
        info().strikeCount = c.strikes;
        // A swing makes the pitch a strike wherever it crossed, which is why the same crossing at
        // 0.5 is a ball in the first rows and a strike in the last two.
        EXPECT_EQ(act->pitching.CalcNonHitResult(c.crossing), c.result);
    }
}

TEST_F(PitchAndSwingTest, AFailedTimingNeverMakesContactAndForcedOutcomesDecideFirst) {
    engine::Random::InitState(9);
    Batting& batting = act->batting;
    Propose();
    act->pitching.CatcherLead();
    // The swing is aimed exactly where the pitch goes, so a wrong direction cannot be the reason
    // for the miss and the failed timing alone must cause it.
    info().battingInfo.SetSwingDirection(info().pitchDirection());
    info().battingInfo.SetBattingResult(BattingRelease::Failed);
    // Comes after the pitch, direction and grade are recorded, since the batting stage prepares
    // its values from them.
    batting.SetupData();
    for (int i = 0; i < 100; ++i) EXPECT_EQ(batting.CheckHitZone(), HitType::None);
    gm->gameForce->Start();
    gm->gameForce->hitForce.isForceHit = true;
    // The grade is still Failed here, so the hit can come from the forced outcome alone.
    EXPECT_EQ(batting.CheckHitZone(), HitType::Hit);
    // Both flags are now set, and the miss wins over the hit.
    gm->gameForce->hitForce.isHitMiss = true;
    EXPECT_EQ(batting.CheckHitZone(), HitType::None);
}

// The computer batter against the computer pitcher over many pitches, each from the shipped
// catcher's suggestions.
TEST_F(PitchAndSwingTest, TheComputerBattersRates) {
    engine::Random::InitState(2024);
    int pitches = 0, inZone = 0, swings = 0, zoneSwings = 0, chases = 0, contacts = 0, zoneContacts = 0;
    for (int i = 0; i < 4000; ++i) {
        // The three resets keep the previous pitch's result, release grade and swing decision from
        // leaking into the next one; without them the pitches would not be independent samples.
        info().ResetResult();
        info().ResetReleaseResult();
        act->batting.Reset();
        act->pitching.CatcherLead(Match::CatcherLeadTerms{});
        const bool strike = MatchUtility::strikeZoneSize().Contains(act->pitching.pitchPos);
        // Decides whether the computer swings. When it does, SetupData must follow before the
        // contact check below.
        act->batting.SetupBattingAI();
        ++pitches;
        inZone += strike;
        // A pitch that is taken still counts in the pitch and zone totals, but adds nothing to
        // swings, chases or contacts.
        if (!act->batting.aiSwing) continue;
        ++swings;
        (strike ? zoneSwings : chases) += 1;
        act->batting.SetupData();
        // Anything other than None is contact, so fouls count as well as fair hits.
        const bool contact = act->batting.CheckHitZone() != HitType::None;
        contacts += contact;
        if (strike) zoneContacts += contact;
    }
    // The rates have different bases. Swing and zone are per pitch, chase is per pitch outside the
    // zone, zone swing is per pitch inside it, and the contact rates are per swing. With 4000
    // pitches, 34 percent in the zone means 1360 inside and 2640 outside.
    const double swing = 100.0 * swings / pitches;
    const double zone = 100.0 * inZone / pitches;
    const double chase = 100.0 * chases / (pitches - inZone);
    const double zoneSwing = 100.0 * zoneSwings / inZone;
    const double contact = 100.0 * contacts / swings;
    const double zoneContact = 100.0 * zoneContacts / zoneSwings;
    // Puts the six rates side by side in the output, so a failing band can be read together with
    // the others.
    std::printf(
        "rates: swing %.1f%% zone %.1f%% zone-swing %.1f%% chase %.1f%% contact %.1f%% zone-contact %.1f%%\n",
        swing, zone, zoneSwing, chase, contact, zoneContact);
    // What the shipped tables give (seed 2024, 4000 pitches): the decision does not look at the
    // zone, so chases match zone swings, and a chase is nearly always fouled off (contact).
    EXPECT_NEAR(swing, 56.2, 3.0);
    EXPECT_NEAR(zone, 34.0, 3.0);
    EXPECT_NEAR(zoneSwing, 56.5, 4.0);
    EXPECT_NEAR(chase, 56.0, 4.0);
    EXPECT_NEAR(contact, 98.0, 4.0);
    EXPECT_NEAR(zoneContact, 97.8, 4.0);
}

TEST(SwingAngleTest, ABallOverTheTopGoesTheOtherWayAndFoulsLeaveNearTheLines) {
    // Elevation above 90 means the ball went over the top: the heading changes sign, and one
    // beyond 90 is folded back first. So 120 becomes 180 - 120 = 60 and then -60. Exactly 90 still
    // leaves the heading alone.
    const struct {
        float lh, lr, expected;
    } cases[] = {{45, 30, 30}, {100, 30, -30}, {100, 120, -60}, {100, -120, 60}, {90, 30, 30}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(Batting::AdjustHitAngle(c.lh, c.lr), c.expected) << c.lh << "," << c.lr;
    engine::Random::InitState(1);
    for (int i = 0; i < 100; ++i) {
        // Zero counts as the right side. A foul to the right must land between 50 and 90 degrees
        // and one to the left between -90 and -50, both outside the foul lines at 45 degrees.
        const float right = Batting::AdjustHitAngleByFoul(0.0f);
        EXPECT_GE(right, 50.0f);
        EXPECT_LE(right, 90.0f);
        const float left = Batting::AdjustHitAngleByFoul(-5.0f);
        EXPECT_GE(left, -90.0f);
        EXPECT_LE(left, -50.0f);
    }
}

// Swings that connect, by timing (early pulls, late pushes) and the batter's side.
TEST_F(PitchAndSwingTest, TheBattedBallFollowsTheTimingAndTheBattersSide) {
    engine::Random::InitState(21);
    Batting& batting = act->batting;
    Match::Player* hitter = gm->attackTeam()->curBatter();
    // Pulling sends the ball to the batter's own side: left field for a right-handed batter, right
    // field for a left-handed one. A late swing does the reverse, so the expected sign flips with
    // either column.
    const struct {
        BattingRelease grade;
        bool pull;
        bool left;
        float sign;  // of the mean horizontal angle: negative toward left field
    } cases[] = {
        {BattingRelease::Great, true, false, -1.0f},
        {BattingRelease::Nice, false, false, 1.0f},
        {BattingRelease::Excellent, true, true, 1.0f},
        {BattingRelease::Normal, false, true, -1.0f},
    };
    for (const auto& c : cases) {
        hitter->isLeftHand = c.left;
        double sum = 0.0;
        // Single swings scatter, so the direction is judged by the mean of 200 and not by each
        // ball.
        for (int i = 0; i < 200; ++i) {
            info().ResetReleaseResult();
            Propose();
            act->pitching.CatcherLead();
            // Aiming along the pitch keeps direction error out of the result, leaving timing
            // grade, pull and side as the inputs that matter.
            info().battingInfo.SetSwingDirection(info().pitchDirection());
            info().battingInfo.SetBattingResult(c.grade);
            info().battingInfo.SetIsPull(c.pull);
            // Run after the grade and the pull flag are set and before the hit is calculated, and
            // repeated for each swing because a new pitch was just chosen.
            batting.SetupData();
            const engine::Vector3 contact{0.05f, 0.8f, 0.3f};
            const Match::HitInfo hit = batting.CalcHitInfo(hitter, contact, false);
            ASSERT_TRUE(hit.active);
            // The contact point must come back unchanged, as it is where the batted ball starts.
            EXPECT_EQ(hit.hitPos, contact);
            EXPECT_TRUE(hit.hitSlice);
            EXPECT_GT(hit.hitForce, 0.0f);
            sum += hit.LRValue;
        }
        // Multiplying by the expected sign lets one comparison serve both directions: a mean of
        // -12 with sign -1 gives 12 and passes, while +12 gives -12 and fails. The margin of 5
        // degrees rejects a ball that merely goes up the middle.
        EXPECT_GT(c.sign * sum / 200.0, 5.0) << EnumToString(c.grade) << (c.left ? " left" : " right");
    }
    // The loop overwrote the batter's side on the shared player object, so it is set back to
    // right-handed.
    hitter->isLeftHand = false;
}

TEST_F(PitchAndSwingTest, ActiveForcedOutcomesWithoutAForcedHitGiveNoBattedBall) {
    Batting& batting = act->batting;
    // Forced outcomes are active but no hit is forced yet. In that state the normal calculation is
    // not used as a fallback, and the result stays inactive.
    gm->gameForce->Start();
    const Match::HitInfo none = batting.CalcHitInfo(gm->attackTeam()->curBatter(), {0, 0.8f, 0}, false);
    EXPECT_FALSE(none.active);
    gm->gameForce->hitForce.isForceHit = true;
    gm->gameForce->hitForce.LHValue = 50.0f;
    gm->gameForce->hitForce.LRValue = 15.0f;
    gm->gameForce->hitForce.hitForce = 380.0f;
    const Match::HitInfo forced = batting.CalcHitInfo(gm->attackTeam()->curBatter(), {0, 0.8f, 0}, false);
    EXPECT_TRUE(forced.active);
    // Exact comparison is right here: the forced elevation, heading and force must pass through
    // without any random spread.
    EXPECT_EQ(forced.LHValue, 50.0f);
    EXPECT_EQ(forced.LRValue, 15.0f);
    EXPECT_EQ(forced.hitForce, 380.0f);
    EXPECT_TRUE(forced.hitSlice);
}

TEST_F(PitchAndSwingTest, OnlyAPitchedBallCanBeSwungAt) {
    ASSERT_NE(gm->ballMgr, nullptr);
    // A ball already in play must be refused. The swing returns false and also leaves the swing
    // flag unset, so a refused swing cannot turn the pitch into a strike.
    gm->ballMgr->SetBallType(BallType::HitBall);
    EXPECT_FALSE(act->batting.OnSwing(0.3f, *gm->ballMgr));
    EXPECT_FALSE(info().isSwing);
}

TEST_F(PitchAndSwingTest, ASubstitutionIsRecordedForItsSide) {
    Match::Team* offence = gm->attackTeam();
    Match::Player* bench = offence->FindSubBatter();
    ASSERT_NE(bench, nullptr);
    Match::Player* out = offence->batters[3];
    // Each pair names the player going out first and the one coming in second, both by id.
    const std::vector<Match::ChangeData> changes{{out->playerTID(), bench->playerTID()}};
    EXPECT_TRUE(act->change.ChangePlayer(offence, changes));
    // The substitute takes over the same place in the batting order, index 3, and the change is
    // listed under the offence alone.
    EXPECT_EQ(offence->batters[3], bench);
    ASSERT_EQ(act->change.offenseTeamChangeList.size(), 1u);
    EXPECT_EQ(act->change.offenseTeamChangeList[0].inPlayer, bench);
    EXPECT_EQ(act->change.offenseTeamChangeList[0].changeType, Match::ChangeInfo::ChangeType::PlayerChange);
    EXPECT_TRUE(act->change.defenseTeamChangeList.empty());
    // Recorded changes stay in the lists until they are cleared.
    act->change.Clear();
    EXPECT_TRUE(act->change.offenseTeamChangeList.empty());
}

TEST_F(PitchAndSwingTest, StealsTakeTheRunnersDelayAndLeadsTheirBand) {
    engine::Random::InitState(13);
    Match::Steal& steal = act->steal;
    const Match::Player* second = gm->attackTeam()->batters[1];
    // The runner stands on second, so first base stays empty for the checks on a steal without a
    // runner.
    Zelt::Mechanism::Actor* runner = Zelt::Mechanism::Instance::CreateActor(
        false, second->playerTID(), nullptr, E_PLAYER_POSITION::ePP_RUNNER_2B, false,
        PlayerPitcherHand::R_Over, nullptr, 0, 0, second->playerTID());
    Zelt::Mechanism::Instance::SetupAI(runner);
    // The batter's position is not a base to steal from, so the request is ignored and no flag is
    // set.
    steal.SetStealRunner(E_PLAYER_POSITION::ePP_BATTER, true);
    EXPECT_FALSE(steal.isSteal1Bto2B || steal.isSteal2Bto3B || steal.isSteal3BtoHB);
    steal.SetStealRunner(E_PLAYER_POSITION::ePP_RUNNER_1B, true);
    // The flag is raised even though first base is empty; with no runner to take a delay from, the
    // delay is zero.
    EXPECT_TRUE(steal.isSteal1Bto2B);
    EXPECT_EQ(steal.delayTime1Bto2B, 0.0f);  // nobody on first
    // The base delay is the table value plus the runner's own bonus. Each request draws within 30
    // percent of it: a delay of 1.0 would give 0.7 to 1.3. The extra 1e-4 absorbs float rounding.
    const float d =
        DefaultRunnerConstTBL::GetData(DefaultRunnerConstType::Steal_DelayTime) +
        runner->actorAttrib.GetAttrib(Zelt::Mechanism::ActorAttributeType::R_AddStat_Steal_DelayTime);
    for (int i = 0; i < 50; ++i) {
        steal.SetStealRunner(E_PLAYER_POSITION::ePP_RUNNER_2B, true);
        EXPECT_GE(steal.delayTime2Bto3B, d * 0.7f - 1e-4f);
        EXPECT_LE(steal.delayTime2Bto3B, d * 1.3f + 1e-4f);
    }
    // Publishes the chosen steals to the match info, where third base stays false because it was
    // never requested.
    steal.OnStealRunner();
    EXPECT_TRUE(info().steal1Bto2B());
    EXPECT_TRUE(info().steal2Bto3B());
    EXPECT_FALSE(info().steal3BtoHB());
    // Taking a lead cancels the steals, both in the match info and in the local flags, and gives
    // the runner the end position of his lead.
    steal.OnLeadRunner();
    EXPECT_FALSE(info().isStealState());
    EXPECT_FALSE(steal.isSteal2Bto3B);
    // The lead band is looked up by the runner's sense stat, so the limits checked below depend on
    // this player.
    const BatterLeadData* band =
        BatterLeadTBL::GetData(second->playerAttribute->GetStat(PlayerStat::R_Sense));
    ASSERT_NE(band, nullptr);
    EXPECT_GE(runner->aiRunner->leadEndPosition, band->lead_min);
    EXPECT_LE(runner->aiRunner->leadEndPosition, band->lead_max);
}

TEST_F(PitchAndSwingTest, BallPowerIsDrawnFromItsBandWithinTheStatLimits) {
    engine::Random::InitState(31);
    const Match::Player* thrower = gm->defenseTeam()->pitcher();
    const int tid = thrower->playerAttribute->GetFirstPitchTID();
    // The pitch id and the release grade must be in the match info before SetupData runs, because
    // the ball power is derived from both.
    info().pitchInfo.pitchTID = tid;
    info().SetPitchingResult(PitchRelease::Excellent);
    // The release factor is in ten-thousandths: a stat of 80 with a factor of 11000 gives 88, and
    // that scaled value selects the band.
    const float stat = thrower->playerAttribute->GetPitchStat(tid, PitchStatType::BallPower) *
                       PitcherReleaseTBL::GetData(PitchRelease::Excellent)->ballpower / 10000.0f;
    const PitcherBallpowerData* band = PitcherBallpowerTBL::GetData(stat);
    ASSERT_NE(band, nullptr);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) {
        act->batting.SetupData();
        const float power = act->batting.P_BallPower;
        EXPECT_EQ(power, std::floor(power));
        // The tighter limit applies at each end: the band's own minimum or the global one,
        // whichever is higher, and likewise the lower of the two maximums.
        EXPECT_GE(power, std::max<float>(band->ballpower_min, GameGlobal::Inst().minStatusLimit()));
        EXPECT_LE(power, std::min<float>(band->ballpower_max, GameGlobal::Inst().maxStatusLimit()));
        seen.insert(power);
    }
    // More than three different values show that the power is really drawn from the band and not
    // fixed at one number.
    EXPECT_GT(seen.size(), 3u);
}

// The catcher of the defending side, registered in the simulation with his block chance.
Zelt::Mechanism::DPlayer* PlaceCatcher(const Match::Player& catcher, float block) {
    Zelt::Mechanism::Actor* actor = Zelt::Mechanism::Instance::CreateActor(
        true, catcher.playerTID(), nullptr, E_PLAYER_POSITION::ePP_C, false, PlayerPitcherHand::R_Over,
        nullptr, 0, 0, catcher.playerTID());
    Zelt::Mechanism::Instance::SetupAI(actor);
    // Written after SetupAI, so the chance chosen by the test is the one in force: 0 never blocks
    // and 1 always does.
    actor->dPlayer->Catcher_Block_Probability = block;
    // The returned pointer does not own the player. The actor keeps him, so it is valid as long as
    // the actor lives.
    return static_cast<Zelt::Mechanism::DPlayer*>(actor->dPlayer.get());
}

TEST_F(PitchAndSwingTest, AWildPitchLeavesTheCatcherOnlyWhenHeMissesItAndNobodySwung) {
    engine::Random::InitState(17);
    ASSERT_NE(gm->ballMgr, nullptr);
    BallData path;
    // The path ends at side 0.3 and height 0.2, and that end point is where the wild pitch is
    // later expected to start.
    gm->ballMgr->BuildSplinePoint_Sample(path, 0.0f, {}, {0.3f, 0.2f, 0.0f});
    Zelt::Mechanism::DPlayer* catcher = PlaceCatcher(*gm->defenseTeam()->catcher(), 0.0f);
    Pitching& pitching = act->pitching;
    using D = DefaultPitcherData;
    // Only the first row meets all three conditions: a wild careless pitch, no swing and a failed
    // block. Each other row breaks one of them.
    const struct {
        CarelessPitchType careless;
        bool swing;
        float block;
        bool wild;
    } cases[] = {{CarelessPitchType::WildPitch, false, 0.0f, true},
                 {CarelessPitchType::WildPitch, true, 0.0f, false},
                 {CarelessPitchType::WildPitch, false, 1.0f, false},
                 {CarelessPitchType::CenterPitch, false, 0.0f, false},
                 {CarelessPitchType::Max, false, 0.0f, false}};
    for (const auto& c : cases) {
        info().pitchInfo.carelessPitch = c.careless;
        info().isSwing = c.swing;
        catcher->Catcher_Block_Probability = c.block;
        // The check must rewrite the record on each call. The first case leaves an active wild
        // pitch with some power, and the second expects it inactive with zero power without any
        // reset in between.
        pitching.OnCheckWildPitch(*gm->ballMgr);
        const Match::WildPitchInfo& wild = info().wildPitchInfo;
        // Fatal because the branch below relies on the record matching the case; the streamed
        // values identify the row.
        ASSERT_EQ(wild.active, c.wild) << static_cast<int>(c.careless) << c.swing << c.block;
        EXPECT_EQ(info().isWildPitch(), c.wild);
        if (!c.wild) {
            EXPECT_EQ(wild.power, 0.0f);
            continue;
        }
        EXPECT_EQ(wild.pos, engine::Vector3(0.3f, 0.2f, 0.0f));
        // Elevation, heading and power are random, so each is checked against its table limits;
        // the heading runs from the left angle to the right one.
        EXPECT_GE(wild.lh, DefaultPitcherTBL::GetData(D::PitchingPastballHAngle_Min));
        EXPECT_LE(wild.lh, DefaultPitcherTBL::GetData(D::PitchingPastballHAngle_Max));
        EXPECT_GE(wild.lr, DefaultPitcherTBL::GetData(D::PitchingPastballLAngle));
        EXPECT_LE(wild.lr, DefaultPitcherTBL::GetData(D::PitchingPastballRAngle));
        EXPECT_GE(wild.power, DefaultPitcherTBL::GetData(D::PitchingPastballPower_Min));
        EXPECT_LE(wild.power, DefaultPitcherTBL::GetData(D::PitchingPastballPower_Max));
    }
    // The next pitch starts without it.
    info().pitchInfo.carelessPitch = CarelessPitchType::WildPitch;
    info().isSwing = false;
    catcher->Catcher_Block_Probability = 0.0f;
    pitching.OnCheckWildPitch(*gm->ballMgr);
    ASSERT_TRUE(info().isWildPitch());
    info().ResetResult();
    EXPECT_FALSE(info().isWildPitch());
}

TEST_F(PitchAndSwingTest, TheIndicatorStartAndTheServersSwingDepthAreKept) {
    act->pitching.SetIndicatorStartPos({0.12f, 0.8f});
    EXPECT_EQ(info().pitchInfo.indicatorStartPos, engine::Vector2(0.12f, 0.8f));
    act->batting.ResetBattingAI();
    // With a depth passed in, the swing is no longer a decision of the computer: it must swing,
    // and at exactly that depth.
    act->batting.SetupBattingAI(-0.3f);
    EXPECT_TRUE(act->batting.aiSwing);
    EXPECT_FLOAT_EQ(act->batting.aiHitPosZ, -0.3f);
}

// With the match's characters loaded, so runners can be placed.
class RunnerSyncTest : public PitchAndSwingTest {
  protected:
    void SetUp() override {
        PitchAndSwingTest::SetUp();
        // Holds back the log output of loading until SetUp returns.
        engine::LogCapture quiet;
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs with
        // characters that did not load.
        ASSERT_TRUE(Match::Instance::Loading());
    }
};

TEST_F(RunnerSyncTest, ASubstitutedRunnerIsReplacedOnHisBase) {
    Match::Team* offence = gm->attackTeam();
    Match::Player* onSecond = offence->batters[4];
    gm->playerMgr->CreateRunner(E_PLAYER_POSITION::ePP_RUNNER_2B, onSecond->playerTID());
    // The ids are listed from first to third base, with 0 for an empty base, so a runner on second
    // appears at index 1.
    ASSERT_EQ(Match::Change::RunnerIDs(), (std::array<int, 3>{0, onSecond->playerTID(), 0}));
    // A change on the defending side leaves him where he is.
    Match::Team* defence = gm->defenseTeam();
    const std::array<int, 3> ids = Match::Change::RunnerIDs();
    const std::vector<int> runners(ids.begin(), ids.end());
    ASSERT_TRUE(act->change.ChangePlayer(
        defence, {{defence->pitchers[0]->playerTID(), defence->pitchers[1]->playerTID()}}, runners));
    EXPECT_EQ(Match::Change::RunnerIDs()[1], onSecond->playerTID());

    Match::Player* bench = offence->FindSubBatter();
    ASSERT_NE(bench, nullptr);
    // The same list of runners can be passed again because the defensive change did not alter it.
    // This time the outgoing player is on it, so his substitute must take his base.
    ASSERT_TRUE(act->change.ChangePlayer(offence, {{onSecond->playerTID(), bench->playerTID()}}, runners));
    EXPECT_EQ(Match::Change::RunnerIDs(), (std::array<int, 3>{0, bench->playerTID(), 0}));
    const Zelt::Mechanism::RunnerAI* runner =
        Zelt::Mechanism::Instance::GetRunner(E_PLAYER_POSITION::ePP_RUNNER_2B);
    ASSERT_NE(runner, nullptr);
    // The simulation's runner is checked too, since the match's id list and the actor on the base
    // must agree after the change.
    EXPECT_EQ(runner->GetActor()->cardTID, bench->playerTID());
}

TEST_F(RunnerSyncTest, TheServersRunnersAreSetOnceWhenAnyDiffers) {
    Match::Team* offence = gm->attackTeam();
    const int a = offence->batters[2]->playerTID(), b = offence->batters[3]->playerTID();
    // The arguments are the ids for first, second and third base, and 0 leaves a base empty.
    act->change.SynchRunner(a, 0, b);
    EXPECT_EQ(Match::Change::RunnerIDs(), (std::array<int, 3>{a, 0, b}));
    // Repeating the same state must change nothing.
    act->change.SynchRunner(a, 0, b);
    EXPECT_EQ(Match::Change::RunnerIDs(), (std::array<int, 3>{a, 0, b}));
    // The player from first moves to second and the one on third disappears: the call describes
    // the whole state of the bases and does not add to it.
    act->change.SynchRunner(0, a, 0);
    EXPECT_EQ(Match::Change::RunnerIDs(), (std::array<int, 3>{0, a, 0}));
    // One slot: only first to third, and the same player stays.
    act->change.SynchRunner(E_PLAYER_POSITION::ePP_BATTER, b);
    act->change.SynchRunner(E_PLAYER_POSITION::ePP_RUNNER_2B, a);
    EXPECT_EQ(Match::Change::RunnerIDs(), (std::array<int, 3>{0, a, 0}));
    // An id of 0 for a single base removes the runner who stands there.
    act->change.SynchRunner(E_PLAYER_POSITION::ePP_RUNNER_2B, 0);
    EXPECT_EQ(Match::Change::RunnerIDs(), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(RunnerSyncTest, ChangeListsPresentPitcherPlayerAndBatterChangesFirst) {
    using Match::ChangeInfo;
    using T = ChangeInfo::ChangeType;
    Match::Player* pitcher = gm->defenseTeam()->pitcher();
    Match::Player* fielder = gm->defenseTeam()->batters[2];
    Match::Player* other = gm->defenseTeam()->batters[4];
    // Creating the characters gives the players their positions. The sort order depends on these,
    // so this must happen before the lists are sorted.
    gm->playerMgr->CreatePitcher();
    gm->playerMgr->CreateDefender();
    gm->playerMgr->CreateBatter();
    ASSERT_EQ(pitcher->actorPosition(), E_PLAYER_POSITION::ePP_P);
    ASSERT_NE(fielder->actorPosition(), E_PLAYER_POSITION::ePP_P);
    ASSERT_NE(other->actorPosition(), E_PLAYER_POSITION::ePP_P);
    // Sorted, these entries come out in the order 2, 3, 0, 1: the player change first, then the
    // pitcher's position change, then the other two in their original order.
    std::vector<ChangeInfo> defence{{fielder, other, T::PositionChange},
                                    {other, fielder, T::PositionChange},
                                    {fielder, other, T::PlayerChange},
                                    {pitcher, other, T::PositionChange}};
    Match::Change::SortDefense(defence);
    EXPECT_EQ(defence[0].changeType, T::PlayerChange);
    EXPECT_EQ(defence[1].inPlayer, pitcher);
    EXPECT_EQ(defence[2].inPlayer, fielder);
    EXPECT_EQ(defence[3].inPlayer, other);

    Match::Player* hitter = gm->attackTeam()->curBatter();
    ASSERT_EQ(hitter->actorPosition(), E_PLAYER_POSITION::ePP_BATTER);
    Match::Player* runner = gm->attackTeam()->batters[5];
    // The batter is entered last on purpose, so the test fails if the list is left as it was.
    std::vector<ChangeInfo> offence{{runner, other, T::PlayerChange}, {hitter, other, T::PlayerChange}};
    Match::Change::SortOffense(offence);
    EXPECT_EQ(offence[0].inPlayer, hitter);
    EXPECT_EQ(offence[1].inPlayer, runner);
}

// The shift over rules of its own: each rule allows any score, inning and count, and the bases
// and batter as given.
class ShiftTest : public PitchAndSwingTest {
  protected:
    void SetUp() override {
        PitchAndSwingTest::SetUp();
        // The table is a shared instance that outlives the test, so its rows are kept here and put
        // back in TearDown; otherwise later tests would see this test's rules.
        saved = AutoDefenseFormationTBL::Inst().lstData;
        AutoDefenseFormationTBL::Inst().lstData.clear();
    }
    void TearDown() override {
        // Restored before the base fixture is taken down, while the saved copy still exists.
        AutoDefenseFormationTBL::Inst().lstData = saved;
        PitchAndSwingTest::TearDown();
    }
    static AutoFormationData Rule(int tid, int group, int hitType = 0) {
        // Fields not set below keep the type's defaults, including the lower limits for inning,
        // counts, speed and power.
        AutoFormationData row;
        row.TID = tid;
        row.formationGroupTID = group;
        row.scoreMin = -99;
        row.scoreMax = 99;
        row.inningMax = 99;
        row.outCountMax = 2;
        row.strikeCountMax = 2;
        row.ballCountMax = 3;
        // Accepts empty bases, the state these tests run in. A rule for another base state has to
        // switch this off, as the one for a runner on first does.
        row.runnerEmpty = 1;
        row.hitterSpeedMax = row.hitterPowerMax = 200;
        row.HitType = hitType;
        return row;
    }
    static void Add(const AutoFormationData& row) { AutoDefenseFormationTBL::Inst().lstData.push_back(row); }
    std::vector<AutoFormationData> saved;
};

TEST_F(ShiftTest, TheSmallestMatchingRuleWinsElseTheDefaultFormation) {
    Match::Shift& shift = act->shift;
    const int fallback =
        static_cast<int>(AIDefenseConstTBL::GetData(AIDefenseConstantsType::Default_Formation_ID));
    // With no rules in the table the result is the default formation.
    EXPECT_EQ(shift.GetAutoShiftFormationTID(), fallback);
    AutoFormationData onFirst = Rule(1, 11);
    onFirst.runnerEmpty = 0;
    onFirst.runner1B = 1;
    Add(onFirst);
    EXPECT_EQ(shift.GetAutoShiftFormationTID(), fallback);  // the bases are empty
    // The higher id is added first, so picking 13 shows that the smallest id wins and not the
    // first row.
    Add(Rule(7, 17));
    Add(Rule(3, 13));
    EXPECT_EQ(shift.GetAutoShiftFormationTID(), 13);
    AutoFormationData late = Rule(2, 12);
    // Rule 2 has a smaller id than rule 3 and would win if it matched, but it starts at the
    // seventh inning.
    late.inningMin = 7;
    Add(late);
    EXPECT_EQ(shift.GetAutoShiftFormationTID(), 13);  // first inning
}

TEST_F(ShiftTest, TheBattersHandPicksTheRule) {
    const Match::Player* hitter = gm->attackTeam()->curBatter();
    const bool left = MatchUtility::IsLeftHand(false, hitter->playerBase->playerHand());
    // Hit type 1 stands for left-handed batters and 2 for right-handed ones. The wrong hand gets
    // the smallest id, so ignoring the hand would return 21 and not 22.
    Add(Rule(1, 21, left ? 2 : 1));  // the other hand
    Add(Rule(2, 22, left ? 1 : 2));  // his hand
    Add(Rule(3, 23, 5));             // no hand at all
    EXPECT_EQ(act->shift.GetAutoShiftFormationTID(), 22);
}

TEST_F(ShiftTest, AComputerDefenceAlwaysChoosesItsOwn) {
    Add(Rule(1, 31));
    // A formation set for a defence played by hand is kept.
    gm->defenseTeam()->controlType = ControlType::Player;
    act->shift.SetShiftFormationTID(99);
    act->shift.OnDefenseFormation();
    EXPECT_EQ(act->shift.shiftFormTID, 99);
    gm->defenseTeam()->controlType = ControlType::AI;
    info().mainClient = true;
    ASSERT_TRUE(gm->defenseTeam()->isAI());
    act->shift.SetShiftFormationTID(99);
    act->shift.OnDefenseFormation();
    EXPECT_EQ(act->shift.shiftFormTID, 31);
    // The choice must also reach the simulation, which holds its own copy of the formation id.
    EXPECT_EQ(Zelt::Mechanism::Instance::INFO_CONTAINER()->formationID, 31);
}

// The regulation park's colliders and a ball launched like a batted one.
class HitResultTest : public PitchAndSwingTest {
  protected:
    void SetUp() override {
        PitchAndSwingTest::SetUp();
        engine::LayerMask::Reload();
        park = StadiumCollision::Load();
        // The framework still runs TearDown when this stops SetUp, and the ball does not exist yet
        // at that point; hence the null checks there.
        ASSERT_NE(park, nullptr);
        ballObject = engine::GameObject::Create("Ball");
        ball = ballObject->AddComponent<BallPhysics>();
    }
    void TearDown() override {
        // The test owns both objects and destroys them before the match itself is taken down.
        if (park) engine::GameObject::DestroyImmediate(park);
        if (ballObject) engine::GameObject::DestroyImmediate(ballObject);
        PitchAndSwingTest::TearDown();
    }
    // speed m/s, elevation and heading in degrees (0 to centre field).
    bool Launch(float speed, float elevation, float heading) {
        return testsupport::LaunchBall(ball, speed, elevation, heading);
    }
    engine::GameObject* park = nullptr;
    engine::GameObject* ballObject = nullptr;
    // A component of the ball object, so it goes away with that object and is not destroyed
    // separately.
    BallPhysics* ball = nullptr;
};

TEST_F(HitResultTest, TheBattedBallsPathDecidesItsResult) {
    // The first and last rows share speed and elevation and differ in heading and foul flag: at 50
    // degrees the ball is beyond the 45-degree line, so the distance that made a home run no
    // longer counts.
    const struct {
        float speed, elevation, heading;
        bool foul;
        HitResult expected;
    } cases[] = {{46.9f, 30, 0, false, HitResult::Homerun},       // over the centre-field fence
                 {53.0f, 12, 0, false, HitResult::GroundDouble},  // over it after a bounce
                 {42.5f, 25, 0, false, HitResult::GroundBall},    // off the wall
                 {38.0f, -6, -20, false, HitResult::GroundBall},  // a grounder to the left side
                 {46.9f, 30, 50, true, HitResult::Foul}};         // outside the right-field line
    for (const auto& c : cases) {
        ASSERT_TRUE(Launch(c.speed, c.elevation, c.heading));
        // The foul decision is an input taken from the match info, so it is set for each case;
        // otherwise the previous case's value would remain.
        info().SetFoul(c.foul);
        EXPECT_EQ(Pitching::CalcHitResult(info(), *ball), c.expected) << c.speed << " m/s at " << c.elevation;
    }
}

}  // namespace
