/*
 * Tests the match's game state: the count, the inning and score, the hit and steals, and how they
 * reach the simulation's situation record. The fixture creates a fresh simulation for each test,
 * because part of that state is shared storage and not a copy: a write on either side shows on the
 * other. Most tests reset an info under a ball count rule, drive it through its setters and turn
 * steps, then read the info or the record.
 */
#include <gtest/gtest.h>

#include "foundation/EnumNames.h"
#include "match/sim/core/Instance.h"
#include "match/situation/BaseType.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/InningType.h"
#include "match/situation/batter_swing.h"
#include "match/situation/strikezoneArea.h"

namespace {

using Match::GameInfo;
using Zelt::Mechanism::InfoContainer;

// The shared state over a fresh simulation, whose situation record it mirrors.
class GameInfoTest : public ::testing::Test {
  protected:
    void SetUp() override { Zelt::Mechanism::Instance::Initialize(false); }
    void TearDown() override { Zelt::Mechanism::Instance::Destroy(); }
    static InfoContainer& Info() { return *Zelt::Mechanism::Instance::INFO_CONTAINER(); }
};

// The counts live in the simulation's record, so infos built one after another in a test share
// them. Reset is what gives each a clean start under its rule.
GameInfo Fresh(BallCountRule rule) {
    Match::SetInfo setInfo;
    setInfo.gameRule = rule;
    GameInfo info;
    info.Reset(setInfo);
    return info;
}

TEST_F(GameInfoTest, FullCountStartsEveryBatterAtThreeAndTwoButCountsOnFromThere) {
    GameInfo info = Fresh(BallCountRule::FullCount);
    EXPECT_EQ(info.ballCount, 3);
    EXPECT_EQ(info.strikeCount, 2);
    // The rule sets where a batter starts, not the limit: 3 goes to 4, and the next ball stays at
    // 4.
    info.IncBallCount();
    EXPECT_EQ(info.ballCount, 4);
    info.IncBallCount();
    EXPECT_EQ(info.ballCount, 4);
    // Balls is the walk, which ends the at-bat; the next batter is back at 3 and 2, not at 0 and
    // 0.
    info.SetHitResult(HitResult::Balls);
    info.ProcessTurnEnd();
    EXPECT_EQ(info.ballCount, 3);
    EXPECT_EQ(info.strikeCount, 2);
}

TEST_F(GameInfoTest, CountsStopAtTheirLimits) {
    GameInfo info = Fresh(BallCountRule::Normal);
    // Five steps up overrun each limit, and the six steps down below go past zero.
    for (int i = 0; i < 5; ++i) {
        info.IncOutCount();
        info.IncStrikeCount();
        info.IncBallCount();
    }
    EXPECT_EQ(info.outCount, 3);
    EXPECT_EQ(info.strikeCount, 3);
    EXPECT_EQ(info.ballCount, 4);
    for (int i = 0; i < 6; ++i) {
        info.DecOutCount();
        info.DecStrikeCount();
        info.DecBallCount();
    }
    EXPECT_EQ(info.outCount, 0);
    EXPECT_EQ(info.strikeCount, 0);
    EXPECT_EQ(info.ballCount, 0);
}

struct TurnCase {
    HitResult result;
    bool nextBatter;
};

TEST_F(GameInfoTest, WalksStrikeoutsAndOutsEndTheAtBatButFoulsAndSingleCallsDoNot) {
    const TurnCase cases[] = {
        {HitResult::None, false},         {HitResult::Strike, false},      {HitResult::Ball, false},
        {HitResult::Foul, false},         {HitResult::HitByPitch, true},   {HitResult::Balls, true},
        {HitResult::StrikeOut, true},     {HitResult::FlyOut, true},       {HitResult::BuntOut, true},
        {HitResult::SacrificeBunt, true}, {HitResult::GroundDouble, true}, {HitResult::Homerun, true},
    };
    for (const TurnCase& c : cases) {
        GameInfo info = Fresh(BallCountRule::Normal);
        // Two and two is above zero, so clearing shows, and below both limits, so nothing ends by
        // the count itself.
        info.SetBallCount(2);
        info.SetStrikeCount(2);
        info.SetHitResult(c.result);
        EXPECT_EQ(info.IsNextBatter(), c.nextBatter) << EnumToString(c.result);
        // The turn's end does not count the pitch: after Strike or Ball the count is still two and
        // two. It clears it when the at-bat is over and otherwise leaves it.
        info.ProcessTurnEnd();
        EXPECT_EQ(info.ballCount, c.nextBatter ? 0 : 2) << EnumToString(c.result);
        EXPECT_EQ(info.strikeCount, c.nextBatter ? 0 : 2) << EnumToString(c.result);
    }
}

TEST_F(GameInfoTest, AnInningOutsideTheLimitLeavesTheBoardAndANewOneRaisesThePitcherGuide) {
    GameInfo info = Fresh(BallCountRule::Normal);
    // 0 and 10 both lie outside the match, so the board stays in the first.
    info.SetInning(0);
    EXPECT_EQ(info.inning(), 1);
    info.SetInning(10);
    EXPECT_EQ(info.inning(), 1);
    EXPECT_TRUE(info.isPitcherGuide);
    EXPECT_EQ(info.prevInning, 1);
    info.SetPitchGuide(false);
    // Setting the inning already on the board is no new inning, so the guide stays down; moving on
    // to 2 raises it again.
    info.SetInning(1);
    EXPECT_FALSE(info.isPitcherGuide);
    info.SetInning(2);
    EXPECT_EQ(info.inning(), 2);
    EXPECT_TRUE(info.isPitcherGuide);
}

TEST_F(GameInfoTest, ChangingTheInningClearsTheCountAndMovesTheBoardOn) {
    GameInfo info = Fresh(BallCountRule::Normal);
    info.SetOutCount(3);
    info.SetBallCount(2);
    // A change goes from top to bottom within the inning, and from bottom to the top of the next
    // one.
    info.ChangeInning();
    EXPECT_EQ(info.outCount, 0);
    EXPECT_EQ(info.ballCount, 0);
    EXPECT_EQ(info.inningType(), InningType::Bottom);
    // Max means the half being played. That is the bottom, so the two runs go to the home side.
    info.AddScore(2, InningType::Max);
    EXPECT_EQ(info.homeScore(), 2);
    EXPECT_EQ(info.inningScore(), 2);
    info.ChangeInning();
    EXPECT_EQ(info.inning(), 2);
    EXPECT_EQ(info.inningType(), InningType::Top);
    // This reads the current half, which has just begun; the home side's two runs are still in its
    // total.
    EXPECT_EQ(info.inningScore(), 0);
}

TEST_F(GameInfoTest, TheResultBeforeAPitchIsCleared) {
    GameInfo info = Fresh(BallCountRule::Normal);
    // Everything is first moved off its resting value, so that each check below shows a real
    // reset.
    info.isSwing = info.isIBB = true;
    info.SetFoul(true);
    info.SetHit(true);
    info.SetSwingMotion(batter_swing::hit_power, strikezoneArea::mid_center, 1.0f, 0.1f);
    info.impactDistance = 80.0f;
    info.SetHitResult(HitResult::FlyOut);
    info.turnResult = TurnResult::Out;
    info.ResetResult();
    EXPECT_FALSE(info.isSwing || info.isFoul() || info.isHit() || info.isIBB);
    EXPECT_EQ(info.swingType(), batter_swing::none);
    EXPECT_EQ(info.impactDistance, 0.0f);
    EXPECT_EQ(info.hitResult(), HitResult::None);
    // The empty value differs by type: the turn result and the pitch release rest on Max, the hit
    // result on None.
    EXPECT_EQ(info.turnResult, TurnResult::Max);
    EXPECT_EQ(info.pitchInfo.pitchRelease, PitchRelease::Max);
}

TEST_F(GameInfoTest, TheCountTheInningAndTheHitReachTheSituationRecord) {
    GameInfo info = Fresh(BallCountRule::Normal);
    info.SetOutCount(2);
    // One strike and two balls less one give 1 and 1, so steps down have to reach the record as
    // well as steps up.
    info.IncStrikeCount();
    info.IncBallCount();
    info.IncBallCount();
    info.DecBallCount();
    EXPECT_EQ(Info().outCount, 2);
    EXPECT_EQ(Info().strikeCount, 1);
    EXPECT_EQ(Info().ballCount, 1);
    info.ballCount = 3;  // the plain field is the simulation's too
    EXPECT_EQ(Info().ballCount, 3);
    // The sharing works the other way too: a write to the record shows in the info.
    Info().outCount = 1;
    EXPECT_EQ(info.outCount, 1);
    // The two part here: the record takes the 0 as given, while the board refuses it and keeps 1.
    info.SetInning(0);
    EXPECT_EQ(Info().inning, 0);
    EXPECT_EQ(info.inning(), 1);
    info.SetInningType(InningType::Bottom);
    EXPECT_EQ(Info().inningType, InningType::Bottom);
    Match::HitInfo hit;
    hit.active = true;
    hit.hitPos = {0.1f, 0.8f, 0.2f};
    hit.LHValue = 25.0f;
    hit.LRValue = -10.0f;
    hit.hitForce = 150.0f;
    info.SetHitInfo(hit);
    EXPECT_TRUE(info.isHit());
    EXPECT_EQ(Info().LHValue, 25.0f);
    EXPECT_EQ(Info().hitPos, hit.hitPos);
    // The hit distance is kept in the record as the impact distance.
    info.SetHitDistance(95.0f);
    EXPECT_EQ(Info().impactDistance, 95.0f);
}

TEST_F(GameInfoTest, StealsReachTheRecordByTheirTargetBase) {
    GameInfo info = Fresh(BallCountRule::Normal);
    // The base names the target of the steal. Nobody steals first, so this is ignored, while
    // Base_3 means the runner going from second.
    info.SetStealBase(BaseType::Base_1, true, 0.5f);
    EXPECT_FALSE(info.isStealState());
    info.SetStealBase(BaseType::Base_3, true, 0.4f);
    EXPECT_TRUE(info.steal2Bto3B());
    EXPECT_FALSE(info.steal1Bto2B());
    EXPECT_EQ(Info().GetStealDelayTime(Zelt::Mechanism::StealType::Base2ToBase3), 0.4f);
    // Switching the steal off clears its delay to 0, although 0.4 is passed again.
    info.SetStealBase(BaseType::Base_3, false, 0.4f);
    EXPECT_EQ(Info().GetStealDelayTime(Zelt::Mechanism::StealType::Base2ToBase3), 0.0f);
    EXPECT_FALSE(info.isStealState());
}

TEST(GameInfoHitTest, WhichSwingsPutTheBallInPlay) {
    using B = batter_swing;
    // A foul counts as put in play. The flag is not enough by itself: with it set miss_out counts,
    // but none, free and bunt_swing still do not.
    EXPECT_TRUE(GameInfo::IsHit(B::hit_normal, false));
    EXPECT_TRUE(GameInfo::IsHit(B::foul, false));
    EXPECT_FALSE(GameInfo::IsHit(B::miss, false));
    EXPECT_TRUE(GameInfo::IsHit(B::miss_out, true));
    EXPECT_FALSE(GameInfo::IsHit(B::none, true));
    EXPECT_FALSE(GameInfo::IsHit(B::free, true));
    EXPECT_FALSE(GameInfo::IsHit(B::bunt_swing, true));
}

}  // namespace
