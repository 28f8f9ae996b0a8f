/*
 * Checks how a gauge stop becomes a release grade, how a catcher's lead slots become predicted
 * pitches, and how the chosen pitch and its result are recorded. The gauge fixture feeds small
 * text tables to the table singletons, so the grades follow from numbers visible here. The Slot
 * helper builds the input for the prediction tests, which move from the prediction list through a
 * single prediction to PitchingInfo and then GameInfo. Random draws are seeded where a test
 * depends on which values come up.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/LogCapture.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "match/sim/core/Instance.h"
#include "match/situation/GameInfo.h"
#include "match/situation/PitcherControlTBL.h"
#include "match/situation/PitcherGaugeTBL.h"
#include "match/situation/PitchingGaugeInfo.h"
#include "match/situation/PitchingInfo.h"
#include "match/situation/PitchingPredictionList.h"
#include "tables/IngameCommonTBL.h"
#include "tests/tables/TableFixture.h"

namespace {

using Match::CatcherLeadSlotData;
using Match::PitchingGaugeInfo;
using Match::PitchingPredictionList;
using R = PitchRelease;

// A gauge centred at 0.5; control 1 has four areas, control 2 five areas and a control row that
// always rolls a careless pitch, control 4 five areas, control 3 nothing.
class PitchingGauge : public TableFixture {
  protected:
    // The texts have to be registered before the Initialize calls, which read them. The tests
    // build their gauges after this, so that centre, areas and control rows come from these texts.
    void SetUp() override {
        TableFixture::SetUp();
        engine::Resources::AddText("TBL/Machanism/IngameCommon",
                                   "10\n5\n15\n5000\n5000\n100\n85\n170\n140\n");
        // Rates are in ten-thousandths: 7000 becomes an area of 0.7. An area is a full width
        // around the centre, so 0.7 reaches 0.35 to either side of 0.5.
        engine::Resources::AddText(
            "TBL/KQ/PitcherGauge",
            "1,1000,3000,5000,7000\n2,1000,3000,5000,7000,9000\n4,1000,3000,5000,7000,9000\n");
        // Controls 1 and 4 have no row here, which is why their tests expect a null controlData
        // and grades untouched by the careless roll.
        engine::Resources::AddText("TBL/KQ/PitcherControl", "2,10000,0\n");
        ASSERT_TRUE(IngameCommonTBL::Inst().Initialize());
        ASSERT_TRUE(PitcherGaugeTBL::Inst().Initialize());
        ASSERT_TRUE(PitcherControlTBL::Inst().Initialize());
        engine::Random::InitState(11);
    }
    // The three tables are singletons that outlive a test, so they are emptied here before the
    // base fixture is torn down.
    void TearDown() override {
        IngameCommonTBL::Inst().Destroy();
        PitcherGaugeTBL::Inst().Destroy();
        PitcherControlTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
};

// The grade comes from the stop's distance to 0.5 against half of each width: 0.05, 0.15, 0.25 and
// 0.35. A stop at 0.74 is 0.24 away and grades Nice. A stop at 0.55 lies on the edge of the first
// area, which does not hold it, so it falls to Great. At 0.9 the distance of 0.4 is outside all
// four.
TEST_F(PitchingGauge, AStopGradesByTheFirstAreaHoldingItStrictly) {
    engine::LogCapture log;
    PitchingGaugeInfo gauge;
    gauge.SetAreaRate(1);
    EXPECT_FLOAT_EQ(gauge.centerPos(), 0.5f);
    EXPECT_EQ(gauge.controlData(), nullptr);
    ASSERT_EQ(gauge.areaRate().size(), 4u);
    EXPECT_FLOAT_EQ(gauge.areaRate()[3], 0.7f);
    const struct {
        float stop;
        R grade;
    } cases[] = {{0.5f, R::Excellent}, {0.6f, R::Great},  {0.74f, R::Nice},   {0.84f, R::Normal},
                 {0.9f, R::Failed},    {0.55f, R::Great}, {0.16f, R::Normal}, {0.0f, R::Failed}};
    for (const auto& c : cases) EXPECT_EQ(gauge.GetReleaseResult(c.stop), c.grade) << c.stop;
}

TEST_F(PitchingGauge, AFifthAreaGradesMax) {
    engine::LogCapture log;
    PitchingGaugeInfo gauge;
    gauge.SetAreaRate(4);
    EXPECT_EQ(gauge.controlData(), nullptr);
    EXPECT_EQ(gauge.GetReleaseResult(0.9f), R::Max);
    EXPECT_EQ(gauge.GetReleaseResult(0.96f), R::Failed);
}

// The stops after the first are those that grade Great, Nice, Normal and Max without a control
// row.
TEST_F(PitchingGauge, TheCarelessRollFailsEveryGradeButExcellent) {
    PitchingGaugeInfo gauge;
    gauge.SetAreaRate(2);
    ASSERT_NE(gauge.controlData(), nullptr);
    EXPECT_EQ(gauge.GetReleaseResult(0.5f), R::Excellent);
    for (float stop : {0.6f, 0.74f, 0.84f, 0.9f}) EXPECT_EQ(gauge.GetReleaseResult(stop), R::Failed) << stop;
}

// Control 2 is set first so that there are areas and a control row to lose: a failed lookup must
// clear them, not leave the previous pitcher's values in use.
TEST_F(PitchingGauge, MissingRowsLeaveNoAreasSoEveryStopFails) {
    engine::LogCapture log;
    PitchingGaugeInfo gauge;
    gauge.SetAreaRate(2);
    gauge.SetAreaRate(3);
    EXPECT_TRUE(log.Contains("[TBL] PitcherGaugeTBL(3) : data(3) is not exists!"));
    EXPECT_EQ(gauge.controlData(), nullptr);
    EXPECT_TRUE(gauge.areaRate().empty());
    EXPECT_EQ(gauge.GetReleaseResult(0.5f), R::Failed);
}

// The speedMin argument is how far below velocity the drawn speed may fall, so 0 fixes the speed.
// The direction counts from zero: 0 gives pitchArea_1.
CatcherLeadSlotData Slot(int pitchTID, int velocity, int speedMin, int direction = 1, bool strike = true) {
    PlayerPitchStat stat(pitchTID);
    stat[PitchStatType::Control] = 60;
    stat[PitchStatType::BallPower] = 70;
    stat[PitchStatType::Velocity] = velocity;
    CatcherLeadSlotData slot;
    slot.Set(strike, true, stat, direction, speedMin);
    slot.detect = {0, 5, 6};
    return slot;
}

TEST(PitchingPredictionListTest, AnEmptyListGivesNothingAndIndexZero) {
    PitchingPredictionList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.GetRandomIndex(), 0);
    EXPECT_EQ(list.GetRandomData(), nullptr);
    EXPECT_EQ(list.GetPredictData(0), nullptr);
    EXPECT_EQ(list.GetPitchTID(0), -1);
}

// Direction 2 maps to pitchArea_3, while 7 is outside the areas and becomes Max. Indexes below
// zero or past the end give null, or -1 for the pitch TID.
TEST(PitchingPredictionListTest, ProposalsKeepTheirOrderAndOutsideIndexesMiss) {
    engine::Random::InitState(3);
    PitchingPredictionList list;
    list.AddPredictData(Slot(101, 140, 5, 2, false));
    list.AddPredictData(Slot(102, 130, 0, 7));
    ASSERT_EQ(list.Count(), 2);
    const Match::PitchingPredictionData& first = *list.GetPredictData(0);
    EXPECT_EQ(first.direction, PitchDirectionType::pitchArea_3);
    EXPECT_FALSE(first.isStrike);
    EXPECT_TRUE(first.isDetect);
    EXPECT_EQ(first.detect[2], 6);
    EXPECT_EQ(list.GetPredictData(1)->direction, PitchDirectionType::Max);
    EXPECT_EQ(list.GetPredictData(1)->velocity, 130);
    EXPECT_EQ(list.GetPitchTID(1), 102);
    EXPECT_EQ(list.GetPitchTID(2), -1);
    EXPECT_EQ(list.GetPredictData(-1), nullptr);
    list.Reset();
    EXPECT_EQ(list.Count(), 0);
}

TEST(PitchingPredictionListTest, SpeedsAndPicksAreUniformWithinTheirRanges) {
    engine::Random::InitState(5);
    std::set<int> speeds;
    // A velocity of 140 with a margin of 3 draws from 137 to 140, both ends included. The set
    // would show a missing end as well as a value outside.
    for (int i = 0; i < 300; ++i) speeds.insert(Match::PitchingPredictionData(Slot(101, 140, 3)).velocity);
    EXPECT_EQ(speeds, (std::set<int>{137, 138, 139, 140}));
    // A negative margin must not raise the speed above the pitcher's velocity.
    EXPECT_EQ(Match::PitchingPredictionData(Slot(101, 140, -20)).velocity, 140);

    PitchingPredictionList list;
    for (int tid : {101, 102, 103}) list.AddPredictData(Slot(tid, 140, 0));
    std::set<int> picked;
    for (int i = 0; i < 100; ++i) picked.insert(list.GetRandomData()->pitchTID);
    EXPECT_EQ(picked, (std::set<int>{101, 102, 103}));
}

// The speeds differ on purpose, as they do not count for equality. The last two comparisons each
// change one thing from a, the strike flag or the pitch.
TEST(PitchingPredictionDataTest, EqualMeansSamePitchAreaAndStrikeFlag) {
    Match::PitchingPredictionData a(Slot(101, 140, 5));
    Match::PitchingPredictionData b(Slot(101, 120, 0));
    EXPECT_TRUE(a.IsEqual(b));
    b.SetDirection(PitchDirectionType::pitchArea_4);
    EXPECT_FALSE(a.IsEqual(b));
    EXPECT_FALSE(a.IsEqual(Match::PitchingPredictionData(Slot(101, 140, 0, 1, false))));
    EXPECT_FALSE(a.IsEqual(Match::PitchingPredictionData(Slot(102, 140, 0))));
}

// A constructed record holds 0 and takes the Excellent value 5 only at Reset. Without a prediction
// both pitchLureBall and isStrike are false, so one cannot be read as the opposite of the other.
TEST(PitchingInfoTest, AFreshRecordGradesExcellentAndFallsBackWithoutAPrediction) {
    Match::PitchingInfo info;
    EXPECT_EQ(info.pitchingResult, 0);
    info.Reset();
    EXPECT_EQ(info.pitchingResult, 5);
    EXPECT_EQ(info.pitchDirection(), PitchDirectionType::Max);
    EXPECT_FALSE(info.pitchLureBall());
    EXPECT_FALSE(info.isStrike());
    EXPECT_EQ(info.pitchTID() + info.control() + info.ballPower() + info.velocity(), 0);

    info.SetPredictionData(Match::PitchingPredictionData(Slot(104, 150, 0, 0, false)));
    info.SetPitchingResult(R::Nice);
    EXPECT_EQ(info.pitchingResult, 2);
    EXPECT_EQ(info.pitchDirection(), PitchDirectionType::pitchArea_1);
    EXPECT_TRUE(info.pitchLureBall());
    EXPECT_FALSE(info.isStrike());
    EXPECT_EQ(info.pitchTID(), 104);
    EXPECT_EQ(info.control(), 60);
    EXPECT_EQ(info.ballPower(), 70);
    EXPECT_EQ(info.velocity(), 150);
}

// Each logged pitch keeps the hit result current when it was added: setting Foul later leaves the
// first entry at Strike.
TEST_F(PitchingGauge, GameInfoLogsPitchesWithTheCurrentResultAndResetsTheChoice) {
    Zelt::Mechanism::Instance::Initialize(false);  // the result lives in the simulation's record
    Match::GameInfo info;
    info.Reset();
    info.SetHitResult(HitResult::Strike);
    info.AddPitchingData(0.1f, 0.2f);
    info.SetHitResult(HitResult::Foul);
    info.AddPitchingData(-0.3f, 0.4f);
    ASSERT_EQ(info.listPitching().size(), 2u);
    EXPECT_EQ(info.listPitching()[0].result, HitResult::Strike);
    EXPECT_EQ(info.listPitching()[1].pitchPos, engine::Vector2(-0.3f, 0.4f));
    info.ClearPitchingData();
    EXPECT_TRUE(info.listPitching().empty());

    EXPECT_EQ(info.enum_pitchingResult(), R::Excellent);
    info.SetPitchingData(Match::PitchingPredictionData(Slot(101, 140, 0, 3)));
    info.SetPitchingResult(R::Great);
    EXPECT_EQ(info.pitchDirection(), PitchDirectionType::pitchArea_4);
    EXPECT_EQ(info.predictionData()->pitchTID, 101);
    // Drops the chosen pitch and puts the result back from Great to 5, so nothing carries over to
    // the next pitch.
    info.ResetReleaseResult();
    EXPECT_EQ(info.predictionData(), nullptr);
    EXPECT_EQ(info.pitchingResult(), 5);
    EXPECT_FLOAT_EQ(info.pitchingGaugeInfo().centerPos(), 0.5f);
    Zelt::Mechanism::Instance::Destroy();
}

}  // namespace
