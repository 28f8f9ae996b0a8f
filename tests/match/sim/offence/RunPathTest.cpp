/*
 * Checks how a runner's path sections are built from table rows and kept up to date, and the
 * acceleration law he starts with. Initialize, a moved start and Refresh may put a build off until
 * the sections are read, while a held list has to be current at once. The tests compare stored
 * sections bit for bit with a new Build_Path of the same section. The path table and the chord
 * count are shared state, so they are set again for each case. The last tests check AccelRunData
 * alone.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "match/sim/offence/AccelRunData.h"
#include "match/sim/offence/RunnerAIRunPath.h"
#include "tables/RunPathTBL.h"
#include "tables/RunnerMotionConstTBL.h"

namespace {

using engine::Vector3;
using Zelt::Mechanism::AccelRunData;
using Zelt::Mechanism::RunnerAIRunPath;

// One outfield section from first to second: curve control point 20° off at 3-5 m, straight
// stretch along the line for 2-4 m.
RunPathData FirstToSecond() {
    RunPathData row;
    row.type = runPathType::OutField;
    row.stdBase = 1;
    row.sectionStartBase = 1;
    row.startPos = {19.1f, 0, 19.4f};
    row.endPos = {0, 0, 38.5f};
    // The ranges have different ends on purpose, so a changed blend value changes the shape. A
    // blend of 0.5 on the straight range of 2 to 4 m gives 3 m.
    row.curveAngleMin = 20;
    row.curveAngleMax = 40;
    row.curveDistMin = 3;
    row.curveDistMax = 5;
    row.linearDistMin = 2;
    row.linearDistMax = 4;
    return row;
}

// Clears the shared path table before and after each test and puts the chord count back, so rows
// and settings don't leak into other tests.
class RunPath : public ::testing::Test {
  protected:
    void SetUp() override {
        savedCount = RunnerMotionConstTBL::GetData(RunnerMotionConstType::defaultBazierSectionCount);
        SetSectionCount(10);
        RunPathTBL::Inst().hashData.clear();
    }
    void TearDown() override {
        SetSectionCount(savedCount);
        RunPathTBL::Inst().hashData.clear();
    }
    static void SetSectionCount(float n) {
        RunnerMotionConstTBL::Inst()
            .data[static_cast<int>(RunnerMotionConstType::defaultBazierSectionCount)] = n;
    }
    // Rows are grouped by type and then by the base the run starts from. Rows of one group keep
    // the order in which they were added.
    static void AddRow(const RunPathData& row) {
        RunPathTBL::Inst().hashData.FindOrAdd(row.type).FindOrAdd(row.stdBase).push_back(row);
    }
    float savedCount = 0;
};

TEST_F(RunPath, OffsetPointTurnsLeftOfTheLineForPositiveAngles) {
    // The target is 5 m up, yet the result has height 0: the point is measured in the ground
    // plane.
    const Vector3 onLine = RunnerAIRunPath::CalcBetweenTwoPointPosition({0, 0, 0}, {0, 5, 10}, 0, 4);
    EXPECT_NEAR(onLine.x, 0, 1e-5f);
    EXPECT_NEAR(onLine.z, 4, 1e-5f);
    EXPECT_EQ(onLine.y, 0);
    const Vector3 left = RunnerAIRunPath::CalcBetweenTwoPointPosition({0, 0, 0}, {0, 0, 10}, 90, 4);
    EXPECT_NEAR(left.x, -4, 1e-5f);
    EXPECT_NEAR(left.z, 0, 1e-5f);
    // Headings are measured from +z towards +x. An offset angle turns the other way, so 90 degrees
    // off a line along +z leads to -x.
    EXPECT_FLOAT_EQ(RunnerAIRunPath::GetAngle({0, 0, 0}, {1, 0, 0}), 90);
}

TEST_F(RunPath, SectionWithoutStraightStretchIsTheCurveAlone) {
    RunPathData row = FirstToSecond();
    // With no straight stretch the curve must begin at the start itself and the straight time must
    // be 0. The length is then just the sum of the 10 chords.
    row.linearDistMin = row.linearDistMax = 0;
    AddRow(row);
    RunnerAIRunPath path;
    path.Initialize(0.5f, 0.5f, 8);
    const RunPathData* built = path.GetPath(runPathType::OutField, 1, 1);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->startCurvePos, built->startPos);
    EXPECT_EQ(built->linearMoveTime, 0);
    ASSERT_EQ(built->curveSectionList.size(), 10u);
    float sum = 0;
    for (float chord : built->curveSectionList) sum += chord;
    EXPECT_FLOAT_EQ(built->totalDist, sum);
    EXPECT_FLOAT_EQ(built->reachTime, sum / 8);
    // The table's row is left as it was.
    EXPECT_TRUE(
        RunPathTBL::GetHashData().Find(runPathType::OutField)->Find(1)->front().curveSectionList.empty());
}

TEST_F(RunPath, StraightStretchIsTimedAtRunSpeed) {
    AddRow(FirstToSecond());
    RunnerAIRunPath path;
    path.Initialize(0.5f, 0.5f, 8);
    const RunPathData* built = path.GetPath(runPathType::OutField, 1, 1);
    ASSERT_NE(built, nullptr);
    EXPECT_NEAR(Vector3::Distance(built->startPos, built->startCurvePos), 3, 1e-4f);
    EXPECT_NEAR(built->linearMoveTime, 3.0f / 8, 1e-5f);
    // A section or set that isn't in the table gives null, so callers have to check before reading
    // it.
    EXPECT_EQ(path.GetPath(runPathType::OutField, 1, 2), nullptr);
    EXPECT_EQ(path.GetPathList(runPathType::Infield, 1), nullptr);
    EXPECT_EQ(path.GetPathList(runPathType::OutField, 0), nullptr);
}

TEST_F(RunPath, SecondInitializeKeepsTheSectionsUntilARefresh) {
    AddRow(FirstToSecond());
    RunnerAIRunPath path;
    path.Initialize(0, 0, 8);
    const Vector3 before = path.GetPath(runPathType::OutField, 1, 1)->bazierCurvePos;
    // A second Initialize stores the new blends but leaves the sections already built alone. Only
    // the refresh moves the curve's control point.
    path.Initialize(1, 1, 8);
    EXPECT_EQ(path.GetPath(runPathType::OutField, 1, 1)->bazierCurvePos, before);
    path.Refresh();
    EXPECT_NE(path.GetPath(runPathType::OutField, 1, 1)->bazierCurvePos, before);
}

TEST_F(RunPath, AcceleratedStartShortensTheCurveTowardsZero) {
    RunPathData row = FirstToSecond();
    row.curveDistMin = 4;
    row.curveDistMax = -1;
    AddRow(row);
    RunnerAIRunPath path;
    path.Initialize(0.5f, 0.5f, 8);
    const Vector3 accelEnd{17, 0, 22};
    // The 6 m already run come off the curve distance towards zero and may pass it: 4 becomes -2
    // and -1 becomes 5. The straight range is set to 0, so the curve begins right where the
    // acceleration ends.
    path.ApplyAccelDist(accelEnd, 6, 1, 1, true);
    const RunPathData* built = path.GetPath(runPathType::OutField, 1, 1);
    EXPECT_FLOAT_EQ(built->curveDistMin, -2);
    EXPECT_FLOAT_EQ(built->curveDistMax, 5);
    EXPECT_EQ(built->linearDistMin, 0);
    EXPECT_EQ(built->linearDistMax, 0);
    EXPECT_EQ(built->startPos, accelEnd);
    EXPECT_EQ(built->startCurvePos, accelEnd);

    path.SetStartPos({18, 0, 21}, 1, 1);
    EXPECT_EQ(path.GetPath(runPathType::OutField, 1, 1)->startPos, Vector3(18, 0, 21));
}

TEST_F(RunPath, NoSpeedGivesLegsThatEndAtOnce) {
    AddRow(FirstToSecond());
    RunnerAIRunPath path;
    // A speed of 0 gives times of 0 rather than infinite ones, while the geometry is still built
    // in full.
    path.Initialize(0.5f, 0.5f, 0);
    const RunPathData* built = path.GetPath(runPathType::OutField, 1, 1);
    EXPECT_EQ(built->reachTime, 0);
    EXPECT_EQ(built->linearMoveTime, 0);
    EXPECT_GT(built->totalDist, 20);
}

// Bit for bit: a kept section must be exactly what a build would give.
bool SameBuild(const RunPathData& a, const RunPathData& b) {
    // Comparing bytes is stricter than ==: it tells 0 from -0 and accepts a NaN with the same
    // bits. The list sizes are compared before the chord data, which keeps that memcmp within both
    // lists.
    auto same = [](const Vector3& x, const Vector3& y) { return std::memcmp(&x, &y, sizeof(Vector3)) == 0; };
    return same(a.startPos, b.startPos) && same(a.bazierCurvePos, b.bazierCurvePos) &&
           same(a.startCurvePos, b.startCurvePos) &&
           std::bit_cast<std::uint32_t>(a.totalDist) == std::bit_cast<std::uint32_t>(b.totalDist) &&
           std::bit_cast<std::uint32_t>(a.linearMoveTime) == std::bit_cast<std::uint32_t>(b.linearMoveTime) &&
           std::bit_cast<std::uint32_t>(a.reachTime) == std::bit_cast<std::uint32_t>(b.reachTime) &&
           a.curveSectionList.size() == b.curveSectionList.size() &&
           std::memcmp(a.curveSectionList.data(), b.curveSectionList.data(),
                       a.curveSectionList.size() * sizeof(float)) == 0;
}

// A named change to a path. The name appears in the trace of a failing case, as all cases run
// inside one test.
struct RefreshCase {
    const char* event;
    std::function<void(RunnerAIRunPath&)> apply;
};

// Each change a section's build reads must reach the section at the next refresh, however many
// refreshes before it found nothing to rebuild.
TEST_F(RunPath, RefreshRebuildsEverySectionWhoseInputsChanged) {
    const std::vector<RefreshCase> cases = {
        {"start moved",
         [](RunnerAIRunPath& p) {
             p.SetStartPos({18, 0, 21}, 1, 1);
         }},
        {"accelerated start",
         [](RunnerAIRunPath& p) {
             p.ApplyAccelDist({17, 0, 22}, 2, 1, 1, false);
         }},
        {"accelerated curve",
         [](RunnerAIRunPath& p) {
             p.ApplyAccelDist({17, 0, 22}, 2, 1, 1, true);
         }},
        {"run speed", [](RunnerAIRunPath& p) { p.runSpeed = 6.5f; }},
        {"curve blend", [](RunnerAIRunPath& p) { p.Initialize(0.9f, 0.5f, 8); }},
        {"straight blend", [](RunnerAIRunPath& p) { p.Initialize(0.5f, 0.1f, 8); }},
        {"chord count", [](RunnerAIRunPath&) { SetSectionCount(7); }},
        {"section edited in place",
         [](RunnerAIRunPath& p) { p.paths()->at(runPathType::OutField).at(2).front().endPos.x = 1; }},
    };
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.event);
        // The chord count case leaves 7 behind, so each case starts by setting 10 again and
        // refilling the table.
        SetSectionCount(10);
        RunPathTBL::Inst().hashData.clear();
        AddRow(FirstToSecond());
        RunPathData other = FirstToSecond();
        other.stdBase = other.sectionStartBase = 2;
        other.startPos = {0, 0, 38.5f};
        other.endPos = {-19.1f, 0, 19.4f};
        AddRow(other);
        RunnerAIRunPath path;
        path.Initialize(0.5f, 0.5f, 8);
        // The second refresh has nothing to rebuild. It is there to show that a refresh with no
        // work doesn't hide the change that comes next.
        path.Refresh();
        path.Refresh();
        std::vector<RunPathData> before;
        // The copies are taken in map order and matched by position below, so a change must not
        // add, remove or reorder sections.
        for (const auto& [type, bases] : *path.paths())
            for (const auto& [base, list] : bases) before.insert(before.end(), list.begin(), list.end());

        c.apply(path);
        path.Refresh();
        bool anyChanged = false;
        std::size_t i = 0;
        for (const auto& [type, bases] : *path.paths())
            for (const auto& [base, list] : bases)
                for (const RunPathData& section : list) {
                    EXPECT_TRUE(SameBuild(section, path.Build_Path(section, -1))) << "base " << base;
                    // The |= evaluates its right side every time, so the index moves on with each
                    // section even after a change was found.
                    anyChanged |= !SameBuild(section, before[i++]);
                }
        // Guards against a case that changes nothing, for which the comparison with a new build
        // would pass without proving anything.
        EXPECT_TRUE(anyChanged);
    }
}

// A moved start rebuilds its own set; a section of another base left stale by a change of a blend,
// the speed or the chord count since the last refresh is rebuilt with it.
TEST_F(RunPath, MovedStartAlsoRebuildsSectionsLeftStale) {
    // These changes affect the sections of both bases, while the moves below name only base 1. The
    // section of base 2 shows whether stale sections elsewhere are rebuilt too.
    const std::vector<RefreshCase> changes = {
        {"none", [](RunnerAIRunPath&) {}},
        {"run speed", [](RunnerAIRunPath& p) { p.runSpeed = 6.5f; }},
        {"curve blend", [](RunnerAIRunPath& p) { p.Initialize(0.9f, 0.5f, 8); }},
        {"chord count", [](RunnerAIRunPath&) { SetSectionCount(7); }},
    };
    const std::vector<RefreshCase> moves = {
        {"start moved",
         [](RunnerAIRunPath& p) {
             p.SetStartPos({18, 0, 21}, 1, 1);
         }},
        {"accelerated curve",
         [](RunnerAIRunPath& p) {
             p.ApplyAccelDist({17, 0, 22}, 2, 1, 1, true);
         }},
    };
    for (const RefreshCase& change : changes)
        for (const RefreshCase& move : moves) {
            SCOPED_TRACE(std::string(change.event) + ", then " + move.event);
            SetSectionCount(10);
            RunPathTBL::Inst().hashData.clear();
            AddRow(FirstToSecond());
            RunPathData other = FirstToSecond();
            other.stdBase = other.sectionStartBase = 2;
            other.startPos = {0, 0, 38.5f};
            other.endPos = {-19.1f, 0, 19.4f};
            AddRow(other);
            RunnerAIRunPath path;
            path.Initialize(0.5f, 0.5f, 8);
            path.Refresh();
            // No refresh follows the change or the move; the sections have to be right when they
            // are read.
            change.apply(path);
            move.apply(path);
            for (const auto& [type, bases] : *path.paths())
                for (const auto& [base, list] : bases)
                    for (const RunPathData& section : list)
                        EXPECT_TRUE(SameBuild(section, path.Build_Path(section, -1))) << "base " << base;
        }
}

// The builds that Initialize, a refresh and a moved start put off must come out as they would have
// then, whatever changed before the sections are read: a path read at once is the reference.
TEST_F(RunPath, BuildPutOffIsTheBuildItWouldHaveBeen) {
    // Things that may happen between the point where a build falls due and the first read. A late
    // build that used the values of that moment instead of the earlier ones would differ from the
    // reference.
    const std::vector<RefreshCase> events = {
        {"none", [](RunnerAIRunPath&) {}},
        {"curve blend", [](RunnerAIRunPath& p) { p.Initialize(0.9f, 0.5f, 8); }},
        {"straight blend", [](RunnerAIRunPath& p) { p.Initialize(0.5f, 0.1f, 8); }},
        {"run speed", [](RunnerAIRunPath& p) { p.runSpeed = 6.5f; }},
        {"chord count", [](RunnerAIRunPath&) { SetSectionCount(7); }},
        {"start of another base moved",
         [](RunnerAIRunPath& p) {
             p.SetStartPos({1, 0, 37}, 2, 2);
         }},
        {"accelerated curve of another base",
         [](RunnerAIRunPath& p) {
             p.ApplyAccelDist({1, 0, 37}, 2, 2, 2, true);
         }},
        {"refresh", [](RunnerAIRunPath& p) { p.Refresh(); }},
        {"speed and refresh",
         [](RunnerAIRunPath& p) {
             p.runSpeed = 6.5f;
             p.Refresh();
         }},
    };
    // Ways to leave a build due. The last one refreshes first, so that the moved start is what the
    // path still owes.
    const std::vector<RefreshCase> owing = {
        {"first initialize", [](RunnerAIRunPath&) {}},
        {"refresh at another speed",
         [](RunnerAIRunPath& p) {
             p.runSpeed = 7;
             p.Refresh();
         }},
        {"start moved",
         [](RunnerAIRunPath& p) {
             p.Refresh();
             p.SetStartPos({18, 0, 21}, 1, 1);
         }},
    };
    auto sectionsOf = [](RunnerAIRunPath& p) {
        std::vector<RunPathData> all;
        for (const auto& [type, bases] : *p.paths())
            for (const auto& [base, list] : bases) all.insert(all.end(), list.begin(), list.end());
        return all;
    };
    for (const RefreshCase& owe : owing)
        for (const RefreshCase& event : events) {
            SCOPED_TRACE(std::string(owe.event) + ", then " + event.event);
            RunPathTBL::Inst().hashData.clear();
            AddRow(FirstToSecond());
            RunPathData other = FirstToSecond();
            other.stdBase = other.sectionStartBase = 2;
            other.startPos = {0, 0, 38.5f};
            other.endPos = {-19.1f, 0, 19.4f};
            AddRow(other);
            std::vector<RunPathData> result[2];
            for (const bool readAtOnce : {true, false}) {
                // Set inside the inner loop, because the chord count event of the first pass would
                // otherwise carry over into the second.
                SetSectionCount(10);
                RunnerAIRunPath path;
                path.Initialize(0.5f, 0.5f, 8);
                owe.apply(path);
                // Reading the sections makes the path build what it owes before the event. This is
                // the only difference between the two passes.
                if (readAtOnce) path.paths();
                event.apply(path);
                // The bool is the index: 1 holds the sections read at once, 0 those whose build
                // was put off.
                result[readAtOnce] = sectionsOf(path);
            }
            // Has to stop the test on failure, as the loop below reads both lists with one index.
            ASSERT_EQ(result[0].size(), result[1].size());
            for (std::size_t i = 0; i < result[0].size(); ++i)
                EXPECT_TRUE(SameBuild(result[0][i], result[1][i])) << "section " << i;
        }
}

// A held set is read through its pointers alone, so each change must reach it at once.
TEST_F(RunPath, HeldSetIsBuiltAtEveryChange) {
    const std::vector<RefreshCase> changes = {
        {"start moved",
         [](RunnerAIRunPath& p) {
             p.SetStartPos({10, 0, 28}, 1, 1);
         }},
        {"accelerated curve",
         [](RunnerAIRunPath& p) {
             p.ApplyAccelDist({17, 0, 22}, 2, 1, 1, true);
         }},
        {"speed and refresh",
         [](RunnerAIRunPath& p) {
             p.runSpeed = 6.5f;
             p.Refresh();
         }},
        {"blend, then start moved",
         [](RunnerAIRunPath& p) {
             p.Initialize(0.9f, 0.5f, 8);
             p.SetStartPos({10, 0, 28}, 1, 1);
         }},
    };
    for (const RefreshCase& change : changes) {
        SCOPED_TRACE(change.event);
        RunPathTBL::Inst().hashData.clear();
        AddRow(FirstToSecond());
        RunnerAIRunPath path;
        path.Initialize(0.5f, 0.5f, 8);
        const RunnerAIRunPath::SectionList* list = path.GetPathList(runPathType::OutField, 1);
        ASSERT_NE(list, nullptr);
        // From here the test reads only through the list pointer and asks the path for nothing, so
        // a put-off build would show up as an old reach time.
        path.Hold(list);
        const float before = list->front().reachTime;
        change.apply(path);
        EXPECT_NE(list->front().reachTime, before);
        // A different time alone could come from a partly built section, so the whole result is
        // compared with a new build.
        EXPECT_TRUE(SameBuild(list->front(), path.Build_Path(list->front(), -1)));
    }
}

TEST(AccelRun, LawCoversItsDistanceInItsReachTime) {
    AccelRunData data(3, 8, 6);
    const float reach = data.GetReachTime();
    EXPECT_FLOAT_EQ(reach, 12.0f / 11.0f);
    // The force follows from the reach time: 5 m/s gained in 12/11 s is about 4.58 m/s². After 0.5
    // s the distance is 1.5 + 0.57, about 2.07 m.
    data.SetAccelForce(reach, false);
    EXPECT_FLOAT_EQ(data.AccelPower(), 5 / reach);
    EXPECT_FLOAT_EQ(data.GetDistanceAtTime(reach, reach), 6);
    EXPECT_NEAR(data.GetTimeByDistance(6), reach, 1e-5f);
    EXPECT_FLOAT_EQ(data.GetDistanceAtTime(0.5f, reach), 3 * 0.5f + 0.5f * data.AccelPower() * 0.25f);
}

TEST(AccelRun, RemovedForceGoesOnAtTheSpeedReached) {
    AccelRunData data(3, 8, 6);
    data.SetAccelForce(data.GetReachTime(), false);
    const float speed = 3 + data.AccelPower() * 0.5f;
    // Ends the acceleration after 0.5 s. Start and last speed both become the speed reached by
    // then, about 5.29 m/s, and the force is 0, so distance and time are simply proportional.
    data.SetAccelForce(0.5f, true);
    EXPECT_FLOAT_EQ(data.startSpeed(), speed);
    EXPECT_FLOAT_EQ(data.lastSpeed(), speed);
    EXPECT_EQ(data.AccelPower(), 0);
    // Makes the distance worth 2 s at that speed, so 1 s of the 2 s covers exactly half of it.
    data.AccelDistance = speed * 2;
    EXPECT_FLOAT_EQ(data.GetDistanceAtTime(1, 2), speed);
    EXPECT_FLOAT_EQ(data.GetTimeByDistance(speed), 1);
}

TEST(AccelRun, LawWithoutSpeedNeverDivides) {
    // With both speeds 0 the reach time would be 12/0. The law answers 0 for its times and its
    // force, and any later moment counts as having covered the whole 6 m.
    AccelRunData still(0, 0, 6);
    EXPECT_EQ(still.GetReachTime(), 0);
    still.SetAccelForce(still.GetReachTime(), false);
    EXPECT_EQ(still.AccelPower(), 0);
    EXPECT_EQ(still.GetTimeByDistance(6), 0);
    EXPECT_EQ(still.GetDistanceAtTime(1, 0), 6);
}

}  // namespace
