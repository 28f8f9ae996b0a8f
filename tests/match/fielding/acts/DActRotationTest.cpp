/*
 * Drives turning acts by hand and reads the result off a real transform. A test queues a turn,
 * passes absolute clock times to Update, and checks the fielder's yaw along with the act's Start
 * and Reserve flags. SetRotate takes a direction and starts at once, while ReserveRotate stores
 * points and works the turn out only when the clock reaches its start. The parameterised suites
 * share the fixture's fielder, so each case begins facing +z at yaw 0.
 */
#include "engine/GameObject.h"
#include "match/fielding/acts/DActRotation.h"
#include "match/fielding/acts/DActRotationToBall.h"
#include "tests/support/World.h"

using namespace Zelt::Mechanism;
using engine::Quaternion;
using engine::Vector3;

namespace {

class DActRotationTest : public testsupport::WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        fielder = engine::GameObject::Create("fielder")->transform();
        rotation.SetTarget(fielder);
        // Read through a callback, so a reserved turn sees the position at the moment it is worked
        // out, not the one at setup.
        rotation.GetPos = [this] { return fielder->position(); };
    }
    // Heading of the fielder in degrees, 0 along +z, 90 along +x.
    float Yaw() const {
        // x comes first in atan2, so the angle grows from +z toward +x: forward (1, 0, 0) gives
        // atan2(1, 0), which is 90 degrees.
        Vector3 f = fielder->forward();
        return std::atan2(f.x, f.z) * engine::Mathf::Rad2Deg;
    }
    engine::Transform* fielder = nullptr;
    DActRotation rotation;
};

// Duration 1 from start 2 spans 2 to 3, so 2.5 is halfway (45 degrees) and 3.1 is past the end.
// Finishing clears Start but leaves End false.
TEST_F(DActRotationTest, TurnInterpolatesBetweenStartAndEndFacing) {
    rotation.SetRotate(Vector3(1, 0, 0), 1.0f, 2.0f);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
    rotation.Update(1.0f);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
    rotation.Update(2.5f);
    EXPECT_NEAR(Yaw(), 45.0f, 0.5f);
    rotation.Update(3.1f);
    EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);
    EXPECT_FALSE(rotation.Start());
    EXPECT_FALSE(rotation.End);
}

// The clock, -3, is still before the start of -1, so a plain comparison of times would keep
// waiting. Any start at or below zero has to begin on the first Update.
TEST_F(DActRotationTest, StartTimeAtOrBelowZeroStartsAtOnce) {
    rotation.ReserveRotate({0, 0, 0}, {0, 0, -5}, 0.5f, -1.0f, false, false, false);
    rotation.Update(-3.0f);
    EXPECT_FALSE(rotation.Reserve);
    EXPECT_TRUE(rotation.Start());
}

// The final false flag makes the turn use the fielder's own position in place of the given origin.
// From (0, 0) the same target would lie near 27 degrees, so a yaw of 0 tells the two apart.
TEST_F(DActRotationTest, ReservedTurnWorksOutItsDirectionFromWhereTheFielderStands) {
    fielder->SetPosition({5, 0, 5});
    rotation.ReserveRotate({0, 0, 0}, {5, 0, 10}, 0.5f, 1.0f, false, false, false);
    rotation.Update(0.5f);
    EXPECT_TRUE(rotation.Reserve);
    rotation.Update(1.0f);
    EXPECT_FALSE(rotation.Reserve);
    rotation.Update(2.0f);
    EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);  // from (5, 5) toward (5, 10)
}

// With the last flag true the given origin counts. Measured from the fielder at (5, 5), the target
// (5, 0) would be straight behind him at 180 degrees.
TEST_F(DActRotationTest, ForcedOriginTurnUsesTheGivenOrigin) {
    fielder->SetPosition({5, 0, 5});
    rotation.ReserveRotate({0, 0, 0}, {5, 0, 0}, 0.5f, 1.0f, false, false, true);
    rotation.Update(1.0f);
    rotation.Update(2.0f);
    EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);  // along (5, 0) from the origin, not from the fielder
}

TEST_F(DActRotationTest, NegativeDurationIsIgnored) {
    rotation.SetRotate(Vector3(1, 0, 0), -1.0f, 0.0f);
    EXPECT_FALSE(rotation.Start());
}

struct ThrowTurnCase {
    const char* name;
    float endYaw;  // where the fielder must face, degrees from +z toward +x
    bool leftHanded;
    float halfwayYaw;  // the facing halfway through the turn
};

class ThrowTurnTest : public DActRotationTest, public ::testing::WithParamInterface<ThrowTurnCase> {};

// The halfway facing shows which way the turn went, since both ways share one end. For 150 degrees
// the short way passes 75, while the long way covers -210 and passes -105. At 100 degrees the
// short way still holds, with 50 halfway.
TEST_P(ThrowTurnTest, LongTurnsToTheThrowingArmSideGoThroughTheFarSide) {
    const ThrowTurnCase& c = GetParam();
    float r = c.endYaw * engine::Mathf::Deg2Rad;
    // Sine on x and cosine on z build the direction whose Yaw() is endYaw, matching the argument
    // order used there.
    rotation.SetRotateThrow(Vector3(std::sin(r), 0, std::cos(r)), 1.0f, 0.0f, c.leftHanded);
    EXPECT_TRUE(rotation.bExistMid);
    rotation.Update(0.5f);
    // DeltaAngle wraps the difference, so headings on either side of 180 degrees still compare as
    // close.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(Yaw(), c.halfwayYaw), 0.0f, 0.5f);
    rotation.Update(1.01f);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(Yaw(), c.endYaw), 0.0f, 1e-2f);
}

// A right-hander's throwing arm is on his right (+x when facing +z); a left-hander's on his left.
INSTANTIATE_TEST_SUITE_P(Cases, ThrowTurnTest,
                         ::testing::Values(ThrowTurnCase{"Right150LongWay", 150, false, -105},
                                           ThrowTurnCase{"Right100ShortWay", 100, false, 50},
                                           ThrowTurnCase{"Right150GloveSideShortWay", -150, false, -75},
                                           ThrowTurnCase{"Left150LongWay", -150, true, 105},
                                           ThrowTurnCase{"Left100ShortWay", -100, true, -50}),
                         [](const auto& info) { return std::string(info.param.name); });

// Once started, fTargetTime is an end time: 3 + 1 = 4, less 2 gives 2. While reserved it is still
// a duration, so only StartTime moves and 0.5 stays.
TEST_F(DActRotationTest, ReCalcCurTimeShiftsAStartedTurnButNotAReservedDuration) {
    rotation.SetRotate(Vector3(1, 0, 0), 1.0f, 3.0f);
    rotation.ReCalcCurTime(2.0f);
    EXPECT_FLOAT_EQ(rotation.StartTime, 1.0f);
    EXPECT_FLOAT_EQ(rotation.fTargetTime, 2.0f);

    DActRotation reserved;
    reserved.ReserveRotate({0, 0, 0}, {1, 0, 0}, 0.5f, 3.0f, false, false, true);
    reserved.ReCalcCurTime(2.0f);
    EXPECT_FLOAT_EQ(reserved.StartTime, 1.0f);
    EXPECT_FLOAT_EQ(reserved.fTargetTime, 0.5f);
}

// The turn runs from 1 to 2 and is rebased at 1.5. The new start is the current time and the end
// stays at 2, leaving half a second to reach the old end facing.
TEST_F(DActRotationTest, ReCalcRotateKeepsTheFacingAndTheTimeLeft) {
    rotation.ReserveRotate({0, 0, 0}, {1, 0, 0}, 1.0f, 1.0f, false, false, true);
    rotation.Update(1.0f);
    rotation.Update(1.5f);
    fielder->SetRotation(Quaternion::identity());
    rotation.ReCalcRotate();
    EXPECT_FLOAT_EQ(rotation.StartTime, 1.5f);
    EXPECT_FLOAT_EQ(rotation.fTargetTime, 2.0f);
    rotation.Update(2.1f);
    EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);
}

// The ball's place is taken at the step that starts the turn, 1.0, so its later move to (0, 0,
// -10) changes nothing. After the end, fStartTime goes back to -1.
TEST_F(DActRotationTest, RotationToBallFacesTheBallWhereItWasAtTheStart) {
    DActRotationToBall toBall;
    toBall.Setup(fielder, 1.0f, 1.0f);
    toBall.Update(0.5f, {10, 0, 0});
    EXPECT_FALSE(toBall.Start());
    toBall.Update(1.0f, {10, 0, 0});
    EXPECT_TRUE(toBall.Start());
    toBall.Update(1.5f, {0, 0, -10});
    EXPECT_NEAR(Yaw(), 45.0f, 0.5f);
    toBall.Update(2.1f, {0, 0, -10});
    EXPECT_NEAR(Yaw(), 90.0f, 1e-3f);
    EXPECT_FALSE(toBall.Start());
    EXPECT_FLOAT_EQ(toBall.fStartTime, -1.0f);
}

// A reserved turn is worked out and applied in one step: the fielder faces where that step puts him,
// from the start of the turn through its end, and a turn over by then lands on its end facing.
struct ReservedStepCase {
    const char* name;
    float stepTime;  // the turn reserved from 1 s for 1 s, toward +x from facing +z
    float yaw;
    bool turning;  // still turning after the step
};

class ReservedStepTest : public DActRotationTest, public ::testing::WithParamInterface<ReservedStepCase> {};

TEST_P(ReservedStepTest, FacesWhereTheFirstStepPutsHim) {
    const ReservedStepCase& c = GetParam();
    rotation.ReserveRotate({0, 0, 0}, {1, 0, 0}, 1.0f, 1.0f, false, false, true);
    rotation.Update(c.stepTime);
    EXPECT_FALSE(rotation.Reserve);
    EXPECT_NEAR(Yaw(), c.yaw, 0.5f);
    // A step exactly on the end time already shows the full 90 degrees but leaves Start true; the
    // turn closes only once the clock is beyond it.
    EXPECT_EQ(rotation.Start(), c.turning);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReservedStepTest,
                         ::testing::Values(ReservedStepCase{"AtItsStart", 1.0f, 0, true},
                                           ReservedStepCase{"Halfway", 1.5f, 45, true},
                                           ReservedStepCase{"AtItsEnd", 2.0f, 90, true},
                                           ReservedStepCase{"PastItsEnd", 2.5f, 90, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DActRotationTest, TheStepPastTheEndLandsExactlyOnTheEndFacing) {
    rotation.SetRotate(Vector3(1, 0, 0), 1.0f, 0.0f);
    rotation.Update(0.7f);
    rotation.Update(1.2f);
    // Compared with the stored end rotation itself, not by a yaw tolerance. The clock is at 1.2 of
    // a one second turn, so the last step must neither overshoot nor stop at the previous 0.7.
    EXPECT_EQ(fielder->rotation(), rotation.qEnd);
    EXPECT_FALSE(rotation.Start());
}

}  // namespace
