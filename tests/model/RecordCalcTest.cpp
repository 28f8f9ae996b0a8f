/*
 * Table-driven checks of the RecordCalc formulas. One table pairs a call with the figure it must
 * give, the other pairs a number of outs with its innings text. Each row becomes a test of its own
 * through a parameterized fixture, so a failing row is reported by name while the others still
 * run. Many rows pin the zero given for a zero divisor, and the rest pin the arithmetic.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "model/RecordCalc.h"

namespace {

struct RateCase {
    // Becomes part of the test's name, so it must be unique in the table and hold nothing but
    // letters, digits and underscores.
    const char* name;
    // A callable hides the different parameter lists of the formulas behind one type. The call is
    // made in the test body, not while the table is built, so a failure belongs to its row.
    std::function<float()> rate;
    float expected;
};

class RateFormulas : public ::testing::TestWithParam<RateCase> {};

// EXPECT_FLOAT_EQ allows a few units of rounding, which figures such as 0.3f and 20 / 3 need.
TEST_P(RateFormulas, GiveTheFigure) { EXPECT_FLOAT_EQ(GetParam().rate(), GetParam().expected); }

// The rows with eight counters share one line: 12 less 1, 1 and 0 leaves 10 at-bats, and 2, 1, 0
// and 1 make 4 hits worth 2 + 2 + 0 + 4 = 8 bases, hence 0.4 and 0.8. ERA is runs * 27 / outs, so
// 1 run in 1 out gives 27. In WhipPerInning the leading 1 is not added: (2 + 4) / 3 = 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, RateFormulas,
    ::testing::Values(
        RateCase{"AbNeverNegative", [] { return float(RecordCalc::AB(3, 1, 2, 1)); }, 0.0f},
        RateCase{"AbCountsPlainAppearances", [] { return float(RecordCalc::AB(10, 1, 2, 1)); }, 6.0f},
        RateCase{"AvgNoHitNoAtBat", [] { return RecordCalc::AVG(0, 0); }, 0.0f},
        RateCase{"AvgHitWithoutAtBat", [] { return RecordCalc::AVG(1, 0); }, 0.0f},
        RateCase{"AvgThreeOfTen", [] { return RecordCalc::AVG(3, 10); }, 0.3f},
        RateCase{"AvgFromCounters", [] { return RecordCalc::AVG(12, 1, 1, 0, 2, 1, 0, 1); }, 0.4f},
        RateCase{"ObpCountsWalks", [] { return RecordCalc::OBP(3, 10, 2, 0, 0); }, 5.0f / 12.0f},
        RateCase{"ObpEmpty", [] { return RecordCalc::OBP(0, 0, 0, 0, 0); }, 0.0f},
        RateCase{"ObpHitWithoutAppearance", [] { return RecordCalc::OBP(2, 0, 0, 0, 0); }, 0.0f},
        RateCase{"ObpFromCounters", [] { return RecordCalc::OBP(12, 1, 1, 0, 2, 1, 0, 1); }, 5.0f / 12.0f},
        RateCase{"SlgTotalBases", [] { return RecordCalc::SLG(4, 10, 1, 1, 1); }, 1.0f},
        RateCase{"SlgHitWithoutAtBat", [] { return RecordCalc::SLG(1, 0, 0, 0, 1); }, 0.0f},
        RateCase{"SlgFromCounters", [] { return RecordCalc::SLG(12, 1, 1, 0, 2, 1, 0, 1); }, 0.8f},
        RateCase{"OpsSums", [] { return RecordCalc::OPS(0.25f, 0.5f); }, 0.75f},
        RateCase{"OpsFromCounters", [] { return RecordCalc::OPS(12, 1, 1, 0, 2, 1, 0, 1); },
                 5.0f / 12.0f + 0.8f},
        RateCase{"OpsEmpty", [] { return RecordCalc::OPS(0, 0, 0, 0, 0, 0, 0, 0); }, 0.0f},
        RateCase{"InningInThirds", [] { return RecordCalc::Inning(20); }, 20.0f / 3.0f},
        RateCase{"BsdSums", [] { return float(RecordCalc::BSD(3, 2)); }, 5.0f},
        RateCase{"EraNoOutsWithRuns", [] { return RecordCalc::ERA(1, 4, 0); }, 0.0f},
        RateCase{"EraOneRunOneOut", [] { return RecordCalc::ERA(1, 1, 1); }, 27.0f},
        RateCase{"EraNineInnings", [] { return RecordCalc::ERA(1, 3, 27); }, 3.0f},
        RateCase{"ObaNoOpponent", [] { return RecordCalc::OBA(3, 0); }, 0.0f},
        RateCase{"ObaQuarter", [] { return RecordCalc::OBA(5, 20); }, 0.25f},
        RateCase{"WhipNoInnings", [] { return RecordCalc::WHIP(1, 2, 3, 0.0f); }, 0.0f},
        RateCase{"WhipPerInning", [] { return RecordCalc::WHIP(1, 2, 4, 3.0f); }, 2.0f},
        RateCase{"WinRateNoGames", [] { return RecordCalc::WinRate(0, 0); }, 0.0f},
        RateCase{"WinRateNoWins", [] { return RecordCalc::WinRate(0, 4); }, 0.0f},
        RateCase{"WinRateThreeOfFour", [] { return RecordCalc::WinRate(3, 1); }, 0.75f},
        RateCase{"Kp9NinePerGame", [] { return RecordCalc::Kp9(9, 27); }, 9.0f},
        RateCase{"Kp9NoOuts", [] { return RecordCalc::Kp9(3, 0); }, 0.0f},
        RateCase{"BBp9ThreePerGame", [] { return RecordCalc::BBp9(3, 27); }, 3.0f},
        RateCase{"BBpKNoWalks", [] { return RecordCalc::BBpK(0, 5); }, 0.0f},
        RateCase{"BBpKNoStrikeouts", [] { return RecordCalc::BBpK(2, 0); }, 0.0f},
        RateCase{"BBpKHalf", [] { return RecordCalc::BBpK(2, 4); }, 0.5f}),
    [](const ::testing::TestParamInfo<RateCase>& info) { return std::string(info.param.name); });

struct InningCase {
    // Also names the test, so a number of outs may appear once in the table.
    int outs;
    const char* text;
};

class InningText : public ::testing::TestWithParam<InningCase> {};

TEST_P(InningText, WritesWholeInningsAndThirds) {
    EXPECT_EQ(RecordCalc::InningString(GetParam().outs), GetParam().text);
}

// Whole innings are outs / 3 and the rest is a fraction: 20 gives 6 and 2 left over, "6 2/3". A
// zero part is left out ("1/3", "7") unless both are zero, which gives "0".
INSTANTIATE_TEST_SUITE_P(Cases, InningText,
                         ::testing::Values(InningCase{0, "0"}, InningCase{1, "1/3"}, InningCase{2, "2/3"},
                                           InningCase{3, "1"}, InningCase{4, "1 1/3"},
                                           InningCase{20, "6 2/3"}, InningCase{21, "7"},
                                           InningCase{3000, "1000"}),
                         [](const ::testing::TestParamInfo<InningCase>& info) {
                             return "Outs" + std::to_string(info.param.outs);
                         });

}  // namespace
