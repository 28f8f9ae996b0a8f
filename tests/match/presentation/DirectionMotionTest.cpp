/*
 * Checks that a directing cue starts the right animation on the right actor, using the shipped
 * animator controllers. The fixture creates a pitcher, catcher, shortstop, batter and runner,
 * whose controllers come through one shared setter. A cue goes through GameDirection with a target
 * number, a position and a motion name, and the tests read back the animator parameters it set.
 * Which parameters those are depends on the role: fielders and offence use different names and
 * lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BuildPaths.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/animation/AnimatorController.h"
#include "foundation/AssetLoader.h"
#include "foundation/EnumName.h"
#include "match/presentation/GameDirection.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorAnimation.h"
#include "match/sim/actors/ActorObject.h"
#include "match/sim/actors/AniParamFunc.h"
#include "match/sim/actors/PlayerStateBehaviourTypes.h"
#include "match/sim/actors/offense_event.h"
#include "tables/IngameDirectionConditionTBL.h"
#include "tables/PlayerTypes.h"
#include "tests/support/SimFixture.h"

namespace {

using P = E_PLAYER_POSITION;
namespace Sim = Zelt::Mechanism;

// Fielders get the shipped defence controller, the batter and the runners the offence one.
class ShippedSetter : public Sim::ActorAnimation::ISetter {
  public:
    // The role is stored before the animation is set up, because FindSrcAnimator has no actor
    // argument and chooses by the stored role. A null actor just clears it.
    void SetActor(Sim::Actor* actor) override {
        role_ = actor ? actor->playerRole : P::TOTAL;
        if (actor && actor->actorAnim) actor->actorAnim->SetRuntimeAnimation();
    }
    // The split relies on the order of the position enum: the batter and the runners come at or
    // after ePP_BATTER. False tells the caller that no controller could be loaded.
    bool FindSrcAnimator(std::shared_ptr<const engine::AnimatorController>& controller) override {
        controller = engine::AnimatorController::Load(role_ >= P::ePP_BATTER
                                                          ? "Player/Animator/InGame/Offense/Animator_OFF"
                                                          : "Player/Animator/InGame/Defence/Animator_DEF");
        return controller != nullptr;
    }
    void ApplyAnimationClip() override {}

  private:
    // Holds the role of the last actor set. The setter is shared, so this changes with each actor
    // created.
    P role_ = P::TOTAL;
};

class DirectionMotion : public SimTest {
  protected:
    void SetUp() override {
        SimTest::SetUp();
        // Kept before the root is changed, so that TearDown can put it back for tests that use
        // another root.
        savedRoot = engine::Resources::contentRoot();
        engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
        // Registered ahead of the actors, whose creation brings in the shipped controllers.
        Sim::PlayerStateBehaviourTypes::Register();
        engine::Random::InitState(3);
        for (P role : {P::ePP_P, P::ePP_C, P::ePP_SS, P::ePP_BATTER, P::ePP_RUNNER_1B}) {
            const int id = static_cast<int>(role);
            engine::GameObject* go = engine::GameObject::Create(std::string(EnumToName(role)));
            Sim::Actor* actor = Sim::Instance::CreateActor(true, id, go, role, false,
                                                           PlayerPitcherHand::R_Over, &setter, 0, id, 0);
            Sim::Instance::SetupAI(actor);
        }
        direction = std::make_unique<GameDirection>();
    }
    // The direction goes first, while the actors it drives still exist, and the simulation is torn
    // down last.
    void TearDown() override {
        direction.reset();
        engine::Resources::SetContentRoot(savedRoot);
        SimTest::TearDown();
    }
    // Looks the actor up by role and reads one integer parameter of its animator, which is where a
    // started motion shows.
    static int Int(P role, const char* name) {
        return Sim::AniParamFunc::GetInt(Sim::Instance::GetActor(role), name);
    }

    // The actors are handed its address, so it is a member and outlives the simulation that
    // TearDown destroys.
    ShippedSetter setter;
    std::filesystem::path savedRoot;
    std::unique_ptr<GameDirection> direction;
};

// Targets 11, 12 and 13 name the pitcher, catcher and batter by themselves, so their position is
// left as TOTAL; 14 and 15 need the position to say which fielder or runner. A motion's number
// belongs to the role's own list: SO is 1 for the catcher but 4 for the batter.
TEST_F(DirectionMotion, TheMotionIsTheNamedSituationOfTheActorsRole) {
    struct Case {
        int target;
        P position;
        const char* motion;
        P actor;
        const char* typeParameter;
        int type;
        int variant;
    };
    const Case cases[] = {
        {11, P::TOTAL, "HR", P::ePP_P, "SituationType", 2, 2},
        {12, P::TOTAL, "SO", P::ePP_C, "SituationType", 1, 3},
        {14, P::ePP_SS, "Clap", P::ePP_SS, "SituationType", 1, 2},
        {13, P::TOTAL, "SO", P::ePP_BATTER, "nEventType", 4, 1},
        {15, P::ePP_RUNNER_1B, "HR_Greeting", P::ePP_RUNNER_1B, "nEventType", 6, 2},
    };
    for (const Case& c : cases) {
        direction->PlayDirectionMotion(c.target, c.position, c.motion, c.variant, c.variant);
        EXPECT_EQ(Int(c.actor, c.typeParameter), c.type) << c.motion;
        // The variant goes to a second parameter, whose name also differs between offence and
        // defence.
        const char* detail = c.actor >= P::ePP_BATTER ? "nEventDetailType" : "SituationDetailType";
        EXPECT_EQ(Int(c.actor, detail), c.variant) << c.motion;
    }
}

// Clap is a motion of the shortstop but not of the pitcher or the batter, so a name known to one
// role must not start anything on another. The parameter then keeps its 0.
TEST_F(DirectionMotion, ANameThatIsNoMemberOfTheRolesListStartsNothing) {
    const struct {
        int target;
        const char* motion;
        P actor;
        const char* typeParameter;
    } cases[] = {
        {11, "Clap", P::ePP_P, "SituationType"},
        {12, "-", P::ePP_C, "SituationType"},
        {13, "Clap", P::ePP_BATTER, "nEventType"},
        {14, "SO", P::ePP_SS, "SituationType"},
    };
    for (const auto& c : cases) {
        direction->PlayDirectionMotion(c.target, P::TOTAL, c.motion, 1, 1);
        EXPECT_EQ(Int(c.actor, c.typeParameter), 0) << c.motion;
    }
}

TEST_F(DirectionMotion, TheCatchersMoundVisitTakesHimToThePitcher) {
    // The pitcher stands 0.23 up and the catcher starts at ground level behind the plate, so the
    // checks show that he takes over the height as well as the distance.
    Sim::Instance::GetActor(P::ePP_P)->model->SetPosition({0.0f, 0.23f, 18.0f}, true);
    Sim::Instance::GetActor(P::ePP_C)->model->SetPosition({0.0f, 0.0f, -1.0f}, true);
    direction->PlayDirectionMotion(12, P::TOTAL, "Mound", 1, 1);
    EXPECT_EQ(Int(P::ePP_C, "SituationType"), 2);
    const engine::Vector3 at = Sim::Instance::GetActor(P::ePP_C)->model->GetPosition();
    EXPECT_FLOAT_EQ(at.z, 18.0f);
    EXPECT_FLOAT_EQ(at.y, 0.23f);
}

TEST_F(DirectionMotion, TheShippedStrikeOutDirectingPlaysTheBattersMotion) {
    // Cached assets and old rows are dropped first, so the condition table is read from the
    // shipped content root set by the fixture.
    AssetLoader::UnLoadResc();
    IngameDirectionConditionTBL::Inst().Destroy();
    ASSERT_TRUE(IngameDirectionConditionTBL::Inst().Initialize());
    EXPECT_GT(direction->PlayDirection(IngameDirectionType::Looking_StrikeOut_R, P::TOTAL), 0.0f);
    // Here the motion name comes from the shipped table instead of the test, and must still arrive
    // as the batter's strike-out event.
    EXPECT_EQ(Int(P::ePP_BATTER, "nEventType"), static_cast<int>(offense_event::SO));
    // Empties the singleton again so that the shipped rows do not stay loaded for a later test.
    IngameDirectionConditionTBL::Inst().Destroy();
}

}  // namespace
