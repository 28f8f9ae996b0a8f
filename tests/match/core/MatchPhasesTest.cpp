#include <gtest/gtest.h>

#include <vector>

#include "app/AppTables.h"
#include "engine/LogCapture.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumName.h"
#include "match/flow/HeadlessMatch.h"
#include "match/flow/MatchPhases.h"
#include "tests/match/core/ShippedTablesSuite.h"

namespace {

using Match::MatchPhases;

class MatchPhasesTest : public ShippedTablesSuite<> {
  protected:
    void TearDown() override { MatchPhases::SetEnabled(false); }
    void Play(int frames) {
        engine::LogCapture quiet;
        const std::vector<int> clubs = Match::HeadlessMatch::Clubs();
        ASSERT_GE(clubs.size(), 2u);
        ASSERT_TRUE(match.Start({3, clubs[0], clubs[1]}));
        for (int i = 0; i < frames; ++i) match.Step();
        match.Stop();
    }
    static double Parts() {
        double sum = 0.0;
        for (MatchPhase phase :
             {MatchPhase::Simulation, MatchPhase::Animation, MatchPhase::Ball, MatchPhase::Logic})
            sum += MatchPhases::Seconds(phase);
        return sum;
    }

    Match::HeadlessMatch match;
};

TEST_F(MatchPhasesTest, NothingIsSummedWhileOff) {
    Play(300);
    for (int phase = 0; phase < static_cast<int>(MatchPhase::Max); ++phase)
        EXPECT_EQ(MatchPhases::Seconds(static_cast<MatchPhase>(phase)), 0.0) << phase;
}

TEST_F(MatchPhasesTest, WhileOnEachPartOfTheFramesIsSummedWithinTheirWhole) {
    MatchPhases::SetEnabled(true);
    Play(300);
    for (MatchPhase phase :
         {MatchPhase::Simulation, MatchPhase::Animation, MatchPhase::Logic, MatchPhase::Frame})
        EXPECT_GT(MatchPhases::Seconds(phase), 0.0) << EnumToName(phase);
    EXPECT_GE(MatchPhases::Seconds(MatchPhase::Ball), 0.0);
    EXPECT_LE(Parts(), MatchPhases::Seconds(MatchPhase::Frame));
    MatchPhases::SetEnabled(true);
    EXPECT_EQ(MatchPhases::Seconds(MatchPhase::Frame), 0.0);
    EXPECT_EQ(MatchPhases::Seconds(MatchPhase::Animation), 0.0);
}

}  // namespace
