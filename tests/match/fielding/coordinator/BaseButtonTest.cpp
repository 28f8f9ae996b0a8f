/*
 * Checks what pressing a base button does, depending on whether the ball is held or in flight. The
 * defence under test records its decisions instead of carrying them out, and the manager flags are
 * set directly to create each situation. A press leads either to an immediate decision or to a
 * base kept in the user control manager.
 */
#include <gtest/gtest.h>

#include <vector>

#include "match/fielding/acts/DThrowManager.h"
#include "match/fielding/coordinator/DThrowCatchManager.h"
#include "match/fielding/coordinator/DUserControllManager.h"
#include "match/fielding/coordinator/DefenseManager.h"
#include "match/fielding/fielders/DHitCatchManager.h"
#include "match/sim/core/Instance.h"
#include "tests/support/World.h"

using namespace Zelt::Mechanism;

namespace {

// Records the play decisions the base buttons start.
class RecordingDefence : public DefenseManager {
  public:
    // Replaces the real decision entirely, so no play starts and the flags set by a test stay
    // unchanged between presses.
    void BaseDefense(MBaseType Base, MBaseType) override { decided.push_back(Base); }
    std::vector<MBaseType> decided;
};

class BaseButton : public testsupport::WorldTest {
  protected:
    // The shared instance is set up before the defence, and TearDown releases it before the world
    // goes.
    void SetUp() override {
        WorldTest::SetUp();
        Instance::Initialize(false);
        defence.Initialize();
        defence.HIT_CATCH_MANAGER()->PlayDone = true;
    }
    void TearDown() override {
        Instance::Destroy();
        WorldTest::TearDown();
    }
    // The ball in the air toward a base: the throw is out, its catch not made yet.
    void ThrowInTheAirTo(MBaseType base) {
        // The throw counts as released when both its flags are set; the catch is set up but not
        // played, which is what marks the ball as still in flight.
        defence.THROW_MANAGER()->SetupDone = defence.THROW_MANAGER()->PlayDone = true;
        defence.THROW_CATCH_MANAGER()->SetupDone = true;
        defence.THROW_CATCH_MANAGER()->Info.TargetBase = base;
    }
    RecordingDefence defence;
};

TEST_F(BaseButton, ThrowsAtOnceWhenTheDefenceIsFree) {
    defence.OnBaseButton(MBaseType::Base2);
    EXPECT_EQ(defence.decided, std::vector<MBaseType>{MBaseType::Base2});
    EXPECT_EQ(defence.USER_CONTROL_MANAGER()->ReservedBase, MBaseType::None);
}

// Base2 is where the ball is already going, so pressing it reserves nothing. Base3 is then kept,
// and BaseH replaces it: one base is held at a time, and the last press wins.
TEST_F(BaseButton, WaitsWhileTheBallIsInTheAirAndDropsThePendingCatchBase) {
    ThrowInTheAirTo(MBaseType::Base2);
    defence.OnBaseButton(MBaseType::Base2);
    EXPECT_EQ(defence.USER_CONTROL_MANAGER()->ReservedBase, MBaseType::None);
    defence.OnBaseButton(MBaseType::Base3);
    EXPECT_EQ(defence.USER_CONTROL_MANAGER()->ReservedBase, MBaseType::Base3);
    defence.OnBaseButton(MBaseType::BaseH);
    EXPECT_EQ(defence.USER_CONTROL_MANAGER()->ReservedBase, MBaseType::BaseH);
    EXPECT_TRUE(defence.decided.empty());
}

}  // namespace
