/*
 * Loads five pitch definitions before each table test and checks column order, the derived
 * fast-ball and movement flags, and the lookups by id and by hand, kind and motion. The table is a
 * singleton, filled in SetUp and emptied in TearDown. Searches take a Pitch::Terms value, whose
 * own defaults and motion storage are checked separately without any table.
 */
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "engine/Log.h"
#include "tables/PlayerDefinePitchTBL.h"

namespace {

// TID, name, string, short string, ball type, hand, motion, kind, turn, three counts, four
// offsets, distance offset, angle, animation, spin axis, spin speed.
constexpr const char* kRows =
    "1101,four-seam,100,200,1,1,1,1,0,1,2,3,0.1,0.05,0.2,0.1,0.8,0,Ball_4FB,90,1\n"
    "1102,two-seam,101,201,0,1,1,2,2,1,2,3,0.1,0.05,0.2,0.1,0.8,120,Ball_2FB,30,0.9\n"
    "1205,slider side,102,202,2,1,2,5,6,1,2,3,0.1,0.05,0.2,0.1,0.8,250,Ball_SLD,160,1.1\n"
    "1206,slider side 2,103,203,2,1,2,5,6,1,2,3,0.1,0.05,0.2,0.1,0.8,250,Ball_SLD,160,1.1\n"
    "2305,slider under,104,204,2,2,3,5,6,1,2,3,0.1,0.05,0.2,0.1,0.8,250,Ball_SLD,160,1.1\n";

class PlayerDefinePitchTBLTest : public TableFixture {
protected:
    // The base fixture is set up before the text is registered. A failed assertion in SetUp makes
    // the test framework skip the test body, so the tests can rely on the five rows.
    void SetUp() override {
        TableFixture::SetUp();
        engine::Resources::AddText("TBL/KQ/PlayerDefinePitch", kRows);
        ASSERT_TRUE(PlayerDefinePitchTBL::Inst().Initialize());
    }
    void TearDown() override {
        PlayerDefinePitchTBL::Inst().Destroy();
        TableFixture::TearDown();
    }
    // Sets all three conditions. One left out would stay None and then match rows whose value is
    // None, not every row.
    static Pitch::Terms TermsOf(HandType hand, KindType kind, MotionType motion) {
        Pitch::Terms terms;
        terms.SetHandType(hand);
        terms.SetKindType(kind);
        terms.SetMotionType(motion);
        return terms;
    }
};

TEST_F(PlayerDefinePitchTBLTest, ReadsEveryColumnWithMotionBeforeKind) {
    EXPECT_EQ(PlayerDefinePitchTBL::Inst().ToString(), "PlayerDefinePitchTBL(5)");
    // This row has 2,2,3,5,6 for ball type, hand, motion, kind and turn. Motion 3 and kind 5
    // differ, so swapping the two columns would be noticed.
    const PlayerDefinePitch* pitch = PlayerDefinePitchTBL::GetData(2305);
    ASSERT_NE(pitch, nullptr);
    EXPECT_EQ(pitch->korName, "slider under");
    EXPECT_EQ(pitch->stringTID, 104);
    EXPECT_EQ(pitch->commonStrTID, 204);
    EXPECT_EQ(pitch->handType(), HandType::Left);
    EXPECT_EQ(pitch->motionType(), MotionType::Under);
    EXPECT_EQ(pitch->kindType(), KindType::_SLD);
    EXPECT_EQ(pitch->pitchTurn, 6);
    // The three turn counts in the row are 1, 2 and 3, and this field is the last of them.
    EXPECT_EQ(pitch->pitchTurnCount7185, 3);
    // Values such as 0.1 have no exact binary form, so the float fields are compared with a small
    // tolerance.
    EXPECT_FLOAT_EQ(pitch->pitchStartY40, 0.1f);
    EXPECT_FLOAT_EQ(pitch->pitchDistanceOffset, 0.8f);
    EXPECT_FLOAT_EQ(pitch->pitchStartAngle, 250.0f);
    EXPECT_EQ(pitch->pitchAniName, "Ball_SLD");
    EXPECT_FLOAT_EQ(pitch->ballRotateZ, 160.0f);
    EXPECT_FLOAT_EQ(pitch->ballRotateSpeed, 1.1f);
}

TEST_F(PlayerDefinePitchTBLTest, FastBallIsBallTypeOneAndOnlyTheFourSeamDoesNotMove) {
    // The three pitches have ball types 1, 0 and 2, so the flag cannot be a plain test for
    // non-zero.
    EXPECT_TRUE(PlayerDefinePitchTBL::GetData(1101)->isFastBall());
    EXPECT_FALSE(PlayerDefinePitchTBL::GetData(1102)->isFastBall());
    EXPECT_FALSE(PlayerDefinePitchTBL::GetData(1205)->isFastBall());
    EXPECT_FALSE(PlayerDefinePitchTBL::GetData(1101)->IsPitchMove());
    EXPECT_TRUE(PlayerDefinePitchTBL::GetData(1102)->isPitchMove());
}

TEST_F(PlayerDefinePitchTBLTest, NoPitchIdsAreSilentAndAbsentIdsLogOnce) {
    engine::LogCapture log;
    // Zero and negative ids mean that there is no pitch, so they return null without a message. An
    // unknown positive id is an error and writes exactly one line.
    EXPECT_EQ(PlayerDefinePitchTBL::GetData(0), nullptr);
    EXPECT_EQ(PlayerDefinePitchTBL::GetData(-5), nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(PlayerDefinePitchTBL::GetData(9999), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[TBL] PlayerDefinePitchTBL(5) : PitchTID(9999) is not exists!"));
}

TEST_F(PlayerDefinePitchTBLTest, ByPitchMatchesAllThreeConditionsInFileOrder) {
    // Pitches 1205 and 1206 agree in all three conditions. Pitch 2305 is a slider too, but it is
    // left-handed and thrown under, so it stays out.
    auto found = PlayerDefinePitchTBL::GetDataByPitch(TermsOf(HandType::Right, KindType::_SLD, MotionType::Side));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->TID, 1205);
    EXPECT_EQ(found[1]->TID, 1206);

    engine::LogCapture log;
    // Hand and kind still match two rows here, but no right-handed slider is thrown over. The
    // empty result is logged with the names of the conditions, not their numbers.
    auto none = PlayerDefinePitchTBL::GetDataByPitch(TermsOf(HandType::Right, KindType::_SLD, MotionType::Over));
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[TBL] PlayerDefinePitchTBL(5) : PitchHand(Right), PitchKind(_SLD), "
                             "PitchMotion(Over) is not exists!"));
    // None is a value of its own, not a wildcard.
    EXPECT_TRUE(PlayerDefinePitchTBL::GetDataByPitch(TermsOf(HandType::None, KindType::_SLD, MotionType::Side))
                    .empty());
}

TEST(PitchTerms, NewTermsAreNoneAndMotionKeepsItsLowByte) {
    Pitch::Terms terms;
    EXPECT_EQ(terms.handType(), HandType::None);
    EXPECT_EQ(terms.kindType(), KindType::None);
    EXPECT_EQ(terms.motionType(), MotionType::None);
    // The value is cut to eight bits: 0x102 keeps 0x02, which is Side.
    terms.SetMotionType(static_cast<MotionType>(0x102));
    EXPECT_EQ(terms.motionType(), MotionType::Side);
    EXPECT_TRUE(terms.IsSatisfy(terms));
}

}  // namespace
