#include <gtest/gtest.h>

#include "match/core/GameInfo.h"

namespace {

using Match::GameInfo;

GameInfo Fresh(BallCountRule rule) {
    Match::SetInfo setInfo;
    setInfo.gameRule = rule;
    GameInfo info;
    info.Reset(setInfo);
    return info;
}

TEST(GameInfoTest, FullCountStartsEveryBatterAtThreeAndTwoButCountsOnFromThere) {
    GameInfo info = Fresh(BallCountRule::FullCount);
    EXPECT_EQ(info.ballCount, 3);
    EXPECT_EQ(info.strikeCount, 2);
    info.IncBallCount();
    EXPECT_EQ(info.ballCount, 4);
    info.IncBallCount();
    EXPECT_EQ(info.ballCount, 4);
    info.SetHitResult(HitResult::Balls);
    info.ProcessTurnEnd();
    EXPECT_EQ(info.ballCount, 3);
    EXPECT_EQ(info.strikeCount, 2);
}

TEST(GameInfoTest, CountsStopAtTheirLimits) {
    GameInfo info = Fresh(BallCountRule::Normal);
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

TEST(GameInfoTest, WalksStrikeoutsAndOutsEndTheAtBatButFoulsAndSingleCallsDoNot) {
    const TurnCase cases[] = {
        {HitResult::None, false},         {HitResult::Strike, false},      {HitResult::Ball, false},
        {HitResult::Foul, false},         {HitResult::HitByPitch, true},   {HitResult::Balls, true},
        {HitResult::StrikeOut, true},     {HitResult::FlyOut, true},       {HitResult::BuntOut, true},
        {HitResult::SacrificeBunt, true}, {HitResult::GroundDouble, true}, {HitResult::Homerun, true},
    };
    for (const TurnCase& c : cases) {
        GameInfo info = Fresh(BallCountRule::Normal);
        info.SetBallCount(2);
        info.SetStrikeCount(2);
        info.SetHitResult(c.result);
        EXPECT_EQ(info.IsNextBatter(), c.nextBatter) << EnumToString(c.result);
        info.ProcessTurnEnd();
        EXPECT_EQ(info.ballCount, c.nextBatter ? 0 : 2) << EnumToString(c.result);
        EXPECT_EQ(info.strikeCount, c.nextBatter ? 0 : 2) << EnumToString(c.result);
    }
}

TEST(GameInfoTest, AnInningOutsideTheLimitLeavesTheBoardAndANewOneRaisesThePitcherGuide) {
    GameInfo info = Fresh(BallCountRule::Normal);
    info.SetInning(0);
    EXPECT_EQ(info.inning(), 1);
    info.SetInning(10);
    EXPECT_EQ(info.inning(), 1);
    EXPECT_TRUE(info.isPitcherGuide);
    EXPECT_EQ(info.prevInning, 1);
    info.SetPitchGuide(false);
    info.SetInning(1);
    EXPECT_FALSE(info.isPitcherGuide);
    info.SetInning(2);
    EXPECT_EQ(info.inning(), 2);
    EXPECT_TRUE(info.isPitcherGuide);
}

TEST(GameInfoTest, ChangingTheInningClearsTheCountAndMovesTheBoardOn) {
    GameInfo info = Fresh(BallCountRule::Normal);
    info.SetOutCount(3);
    info.SetBallCount(2);
    info.ChangeInning();
    EXPECT_EQ(info.outCount, 0);
    EXPECT_EQ(info.ballCount, 0);
    EXPECT_EQ(info.inningType(), InningType::Bottom);
    info.AddScore(2, InningType::Max);
    EXPECT_EQ(info.homeScore(), 2);
    EXPECT_EQ(info.inningScore(), 2);
    info.ChangeInning();
    EXPECT_EQ(info.inning(), 2);
    EXPECT_EQ(info.inningType(), InningType::Top);
    EXPECT_EQ(info.inningScore(), 0);
}

TEST(GameInfoTest, TheResultBeforeAPitchIsCleared) {
    GameInfo info = Fresh(BallCountRule::Normal);
    info.isSwing = info.isFoul = info.isHit = info.isIBB = true;
    info.impactDistance = 80.0f;
    info.SetHitResult(HitResult::FlyOut);
    info.turnResult = TurnResult::Out;
    info.ResetResult();
    EXPECT_FALSE(info.isSwing || info.isFoul || info.isHit || info.isIBB);
    EXPECT_EQ(info.impactDistance, 0.0f);
    EXPECT_EQ(info.hitResult, HitResult::None);
    EXPECT_EQ(info.turnResult, TurnResult::Max);
    EXPECT_EQ(info.pitchInfo.pitchRelease, PitchRelease::Max);
}

}  // namespace
