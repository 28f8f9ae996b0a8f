/*
 * Loads the match tables through the same registration the app uses and checks them against each
 * other, so that a lookup during a match finds a row. SetUp registers the tables, initializes them
 * and then loads the deferred ones, while a log capture records what they report. The tests then
 * walk whole ranges of keys, or follow ids from one table into another. Loading is repeated for
 * each test, and TearDown empties the tables again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "app/TableRegister.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumNames.h"
#include "foundation/ParseEnum.h"
#include "match/ball/BaseAngleTBL.h"
#include "match/ball/BatterLeadTBL.h"
#include "match/ball/BatterSwingSpeedTBL.h"
#include "match/ball/BattingContactTBL.h"
#include "match/ball/BattingEyeTBL.h"
#include "match/ball/BattingReleaseTBL.h"
#include "match/ball/BattingSpeedTBL.h"
#include "match/ball/ZoneDefineTBL.h"
#include "match/presentation/CameraDataTBL.h"
#include "match/presentation/PitcherBallpowerTBL.h"
#include "match/presentation/PitcherReleaseTBL.h"
#include "match/situation/BatterGaugeTBL.h"
#include "match/situation/PitcherControlTBL.h"
#include "match/situation/PitcherGaugeTBL.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/AISituationTBL.h"
#include "tables/AutoDefenseFormationTBL.h"
#include "tables/DefenseFormationTBL.h"
#include "tables/IngameCommonTBL.h"
#include "tables/IngameDirectionConditionTBL.h"
#include "tables/IngameDirectionInfoTBL.h"
#include "tables/TableManager.h"
#include "tests/support/World.h"

namespace {

// Highest stat value looked up. Counting from 0 this makes 151 values, the same number as the row
// count in names such as BattingEyeTBL(151).
constexpr int kStatTop = 150;

// The shipped match tables, loaded through the registry as the app loads them.
class ShippedMatchTables : public ::testing::Test {
  protected:
    // The order matters: Initialize works on the tables that OnMatchTBLs has registered, and
    // LoadDeferred handles those that Initialize puts off. Without the last step the deferred
    // tables would hold no rows.
    void SetUp() override {
        testsupport::FreshWorld();
        AssetLoader::UnLoadResc();
        TableRegister::OnMatchTBLs();
        TableManager::Inst().Initialize();
        TableManager::Inst().LoadDeferred();
    }
    // The tables are singletons, so they are emptied here rather than left filled for other tests
    // in the same program.
    void TearDown() override {
        TableManager::Inst().Destroy();
        testsupport::FreshWorld();
    }

    // As a fixture member it is constructed before SetUp runs, so it catches the messages of the
    // loading itself. A capture made inside a test body would start too late.
    engine::LogCapture log;
};

TEST_F(ShippedMatchTables, EveryRowLoads) {
    // The number in brackets is the row count, so a lost or added row fails here and the list has
    // to change along with the content. Some names have a space before the bracket, and the text
    // must match exactly. IngameDirectionInfoTBL is matched by name alone.
    for (const char* name : {"BaseAngleTBL(16)",
                             "BattingReleaseTBL(12)",
                             "BattingContactTBL(151)",
                             "BattingEyeTBL(151)",
                             "BattingSpeedTBL(43)",
                             "BatterSwingSpeedTBL(6)",
                             "BatterGaugeTBL(151)",
                             "BatterLeadTBL(151)",
                             "AISituationTBL(14)",
                             "AutoDefenseFormationTBL(6)",
                             "DefenseFormationTBL(24)",
                             "ZoneDefineTBL(4)",
                             "HitImpactCameraTBL (8)",
                             "HitCameraMovementTBL (19)",
                             "IngameCommonTBL(9)",
                             "IngameDirectionInfoTBL",
                             "IngameDirectionConditionTBL(56)",
                             "CameraDataTBL(50)",
                             "PitcherViewCameraTBL (12)",
                             "BatterViewCameraTBL (12)",
                             "PitcherThrowCameraTBL (2)"})
        EXPECT_TRUE(log.Contains(std::string("[TBL] Table initialize success! : ") + name)) << name;
    // The success lines do not rule out trouble elsewhere, so table errors and skipped rows are
    // looked for separately. A skipped row counts whatever its log level.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[TBL]"));
    EXPECT_FALSE(log.Contains("skipped"));
}

TEST_F(ShippedMatchTables, EverySwingFindsItsRows) {
    // Four guesses by four pitches give 16 pairs, as many as BaseAngleTBL has rows.
    for (int guess = 0; guess < 4; ++guess)
        for (int pitch = 0; pitch < 4; ++pitch) {
            const BaseAngleData* row = BaseAngleTBL::GetData(static_cast<PitchDirectionType>(guess),
                                                             static_cast<PitchDirectionType>(pitch));
            ASSERT_NE(row, nullptr);
            // Chances are in ten-thousandths, so 10000 is certainty. With a smaller sum, some
            // draws would match no range.
            const auto& chances = row->low_high_range_probability;
            EXPECT_EQ(std::accumulate(chances.begin(), chances.end(), 0), 10000);
            // guesspitch_type links the two tables: the row found for a guess and a pitch names
            // the type under which BattingReleaseTBL is searched, here once for each of the four
            // grades.
            for (int grade = 0; grade < 4; ++grade)
                EXPECT_NE(
                    BattingReleaseTBL::GetData(static_cast<BattingRelease>(grade), row->guesspitch_type),
                    nullptr);
        }
    for (int stat = 0; stat <= kStatTop; ++stat) {
        EXPECT_NE(BattingContactTBL::GetData(static_cast<float>(stat)), nullptr);
        EXPECT_NE(BattingEyeTBL::GetData(static_cast<float>(stat)), nullptr);
        EXPECT_NE(BatterLeadTBL::GetData(static_cast<float>(stat)), nullptr);
        // BatterGaugeTBL is looked up by the whole number, while the other stat tables here take a
        // float.
        const auto* areas = BatterGaugeTBL::GetData(stat);
        ASSERT_NE(areas, nullptr);
        // The four areas must grow strictly: two equal neighbours would leave no room between
        // them. As they rise, checking the last one against 10000 bounds them all.
        for (int i = 1; i < 4; ++i) EXPECT_LT((*areas)[i - 1], (*areas)[i]);
        EXPECT_LE((*areas)[3], 10000);
    }
    // The key is a difference of two stats, so it runs from -150 to 150. These 301 keys share 43
    // rows, so one row has to serve several differences, and a gap between rows would show up as
    // null.
    for (int diff = -kStatTop; diff <= kStatTop; ++diff) {
        const BattingSpeedData* row = BattingSpeedTBL::GetData(static_cast<float>(diff));
        ASSERT_NE(row, nullptr) << diff;
        int sum = 0;
        for (const BattingSpeedRange& range : row->range_data) sum += range.probability;
        EXPECT_EQ(sum, 10000);
    }
    // Going through the enumeration's own entries means that a newly added swing speed is tested
    // without a change here.
    for (const auto& entry : EnumNames<PlayerData::SwingSpeed>::entries)
        EXPECT_NE(BatterSwingSpeedTBL::GetData(entry.first), nullptr);
}

TEST_F(ShippedMatchTables, EveryStadiumHoldsEveryNamedFormationGroup) {
    // Formation groups are named in two places: two constants, cast to int because they are used
    // as ids, and the rules of AutoDefenseFormationTBL. Both go into one list; a group named twice
    // is simply checked twice.
    std::vector<int> groups = {
        static_cast<int>(AIDefenseConstTBL::GetData(AIDefenseConstantsType::Default_Formation_ID)),
        static_cast<int>(AIDefenseConstTBL::GetData(AIDefenseConstantsType::HomeRun_Formation_ID))};
    for (const AutoFormationData& rule : AutoDefenseFormationTBL::GetDataList())
        groups.push_back(rule.formationGroupTID);
    // A group is filed per stadium, so having it in one park does not help another. Each stadium
    // is therefore tried with each group in the list.
    for (const auto& [stadium, rows] : DefenseFormationTBL::Inst().dicStadium)
        for (int group : groups)
            EXPECT_NE(DefenseFormationTBL::GetFormationData_ByGroupTID(stadium, group), nullptr);
    for (int area = 0; area < 4; ++area)
        EXPECT_NE(ZoneDefineTBL::GetData(static_cast<PitchDirectionType>(area)), nullptr);
}

TEST_F(ShippedMatchTables, DirectingNamesOnlyKnownTypesAndSituations) {
    for (const auto& [type, sequences] : IngameDirectionConditionTBL::Inst().htData)
        for (const auto& [link, steps] : sequences)
            for (const IngameDirectionConditionData& step : steps) {
                // Names of three characters or fewer are passed over as naming no direction;
                // longer ones must parse as an IngameDirectionType.
                if (step.nextDirection.size() > 3) {
                    EXPECT_TRUE(ParseEnum<IngameDirectionType>(step.nextDirection)) << step.nextDirection;
                }
                // Zero and negative ids are not looked up, so a step may go without a situation.
                if (step.situationID > 0) {
                    EXPECT_NE(AISituationTBL::GetData(step.situationID), nullptr);
                }
                std::vector<CameraData> shots;
                // Only names of six characters or more are treated as camera types. GatherFromTBL
                // fills shots and reports whether it succeeded; its result is what is checked.
                if (step.camType.size() >= 6) {
                    EXPECT_TRUE(CameraDataTBL::GatherFromTBL(step.camType, shots)) << step.camType;
                }
            }
    // Starts at 1, so the value 0 needs no row, and stops before Max, which only ends the
    // enumeration.
    for (int info = 1; info < static_cast<int>(IngameDirectionInfo::Max); ++info)
        EXPECT_NE(IngameDirectionInfoTBL::GetData(info), nullptr);
    EXPECT_EQ(IngameCommonTBL::GetData(IngameCommonData::Batter_Gauge_CenterPosition), 6000);
}

TEST_F(ShippedMatchTables, PitcherTablesCoverEveryControlValueAndGrade) {
    for (const char* name : {"PitcherControlTBL(151)", "PitcherGaugeTBL(151)", "PitcherReleaseTBL(5)",
                             "PitcherBallpowerTBL(151)"})
        EXPECT_TRUE(log.Contains(std::string("[TBL] Table initialize success! : ") + name)) << name;
    // Table values are in ten-thousandths; dividing by 10000 gives a position on a gauge that runs
    // up to 1.
    const float center = IngameCommonTBL::GetData(IngameCommonData::Pitcher_Gauge_CenterPosition) / 10000.0f;
    for (int control = 0; control <= kStatTop; ++control) {
        const std::vector<int>* areas = PitcherGaugeTBL::GetData(control);
        ASSERT_NE(areas, nullptr) << control;
        ASSERT_EQ(areas->size(), 4u) << control;
        EXPECT_TRUE(std::is_sorted(areas->begin(), areas->end())) << control;
        // The last area is the widest. Dividing by 20000 rather than 10000 takes half its width,
        // the part lying beyond the centre: a width of 2000 reaches 0.1 past it. That edge must
        // not pass the gauge's end at 1.
        EXPECT_LE(center + areas->back() / 20000.0f, 1.0f) << control;
        const PitcherControlData* row = PitcherControlTBL::GetData(static_cast<float>(control));
        ASSERT_NE(row, nullptr) << control;
        EXPECT_LT(row->careless_pitch, 10000) << control;
        // A pitch's ball power varies around the value itself.
        const PitcherBallpowerData* band = PitcherBallpowerTBL::GetData(static_cast<float>(control));
        ASSERT_NE(band, nullptr) << control;
        EXPECT_LE(band->ballpower_min, control);
        EXPECT_GE(band->ballpower_max, control);
        // The band is checked for symmetry only when its lower end is above zero, since a band
        // that stops at zero can be shorter below than above. For a value of 100, a minimum of 95
        // requires a maximum of 105.
        if (band->ballpower_min > 0) {
            EXPECT_EQ(control - band->ballpower_min, band->ballpower_max - control) << control;
        }
    }
    // Max is included here, unlike in the direction info loop, so it needs a row of its own.
    for (int grade = 0; grade <= static_cast<int>(PitchRelease::Max); ++grade)
        EXPECT_NE(PitcherReleaseTBL::GetData(static_cast<PitchRelease>(grade)), nullptr) << grade;
}

}  // namespace
