/*
 * Runs actors through the simulation on small test rigs and checks how they bind to a character,
 * move, face a point and get their decision makers. Make builds an actor with
 * Instance::CreateActor and then SetupAI; the tests work on its model, the ActorObject that holds
 * the bound nodes, or on the actor itself. A recording graphic is attached where a test needs to
 * see which dressing calls an actor makes.
 */
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Transform.h"
#include "match/fielding/fielders/DPlayer.h"
#include "match/sim/actors/Actor.h"
#include "match/sim/actors/ActorGraphic.h"
#include "match/sim/offence/RunnerAI.h"
#include "tables/PlayerTypes.h"
#include "tests/match/sim/actors/ActorFixture.h"

using namespace Zelt::Mechanism;
using P = E_PLAYER_POSITION;

namespace {

// Notes dressing calls instead of carrying them out. catcherParts stays -1 until the catcher call
// comes and then holds its last argument as 0 or 1, so "not called" and "called with false" can be
// told apart.
class RecordingGraphic : public ActorGraphic {
  public:
    void RepositionFootStep(bool) override { ++footSteps; }
    void SwitchPartsRole(E_PLAYER_POSITION role) override { partsRole = role; }
    void SwitchBatter2RunnerParts() override { ++batterToRunner; }
    void ActiveCacherParts_Camera(bool active) override { catcherParts = active ? 1 : 0; }
    int footSteps = 0, batterToRunner = 0, catcherParts = -1;
    E_PLAYER_POSITION partsRole = E_PLAYER_POSITION::ePP_NONE;
};

// go may be null for an actor without a character. Tests that make several actors pass a different
// id for each. SetupAI needs the created actor; after it, aiRunner or dPlayer is there for the
// roles that have one.
Actor* Make(P role, engine::GameObject* go, bool left = false, int id = 1) {
    Actor* actor =
        Instance::CreateActor(true, id, go, role, left, PlayerPitcherHand::R_Over, nullptr, 0, 0, 0);
    Instance::SetupAI(actor);
    return actor;
}

TEST_F(ActorTest, TheRigIsBoundByNodeNameAndHand) {
    struct Case {
        bool left;
        const char *throwHand, *glove, *bat;
    };
    for (const Case& c : {Case{false, "R_Hand_throw", "L_Hand_catch", "Bip001 Prop2"},
                          Case{true, "L_Hand_throw", "R_Hand_catch", "Bip001 Prop1"}}) {
        Actor* actor = Make(P::ePP_SS, Character(), c.left, c.left ? 2 : 1);
        const ActorObject& model = *actor->model;
        EXPECT_EQ(model.throwHand->name(), c.throwHand);
        EXPECT_EQ(model.glove->name(), c.glove);
        EXPECT_EQ(model.bat->name(), c.bat);
        EXPECT_EQ(model.footStep_byPelvis->name(), "Bip001 Pelvis");
        EXPECT_EQ(model.body.get(), model.footStep_byPelvis.get());
        EXPECT_EQ(model.neck->name(), "Bip001 Neck");
        EXPECT_EQ(model.leftFoot->name(), "Bip001 L Foot");
        EXPECT_EQ(model.rightFoot->name(), "Bip001 R Foot");
        EXPECT_EQ(model.upsideFX->name(), "FX_Head");
        EXPECT_EQ(model.projectorRoot->name(), "Projector");
    }
}

TEST_F(ActorTest, ARigWithoutRootDummyBindsNoBones) {
    Actor* actor = Make(P::ePP_CF, Character("Character/ActorFixtureNoRig"));
    ASSERT_TRUE(actor->model->isValid());
    EXPECT_FALSE(actor->model->footStep_byPelvis);
    EXPECT_FALSE(actor->model->glove);
    EXPECT_TRUE(actor->model->downsideFX);
    EXPECT_EQ(actor->model->GetFootStepPos().magnitude(), 0.0f);
    // Has no check of its own: the call simply has to return although no pelvis is bound.
    actor->model->RepositionFootStep();
}

TEST_F(ActorTest, ASecondSettingKeepsTheFirstObject) {
    engine::GameObject* first = Character();
    Actor* actor = Make(P::ePP_1B, first);
    // Switched off so that the last check can show Setting turning the first object on again,
    // though it was handed a different one.
    first->SetActive(false);
    actor->model->Setting(Character(), false);
    EXPECT_EQ(actor->model->gameObject.get(), first);
    EXPECT_TRUE(first->activeSelf());
}

TEST_F(ActorTest, TheHandNodesFollowTheHandOfTheLatestSetting) {
    engine::GameObject* go = Character();
    Actor* actor = Make(P::ePP_1B, go);
    ActorObject& model = *actor->model;
    engine::GameObject* pelvis = model.footStep_byPelvis.get();
    // Taken while the right hand is bound. The loop ends on the right hand too, so a different
    // stamp at the end shows that it marks rebinding and not which hand is bound.
    const std::uint64_t stamp = model.bindStamp();
    struct Case {
        bool left;
        const char *throwHand, *glove, *bat;
    };
    for (const Case& c : {Case{true, "L_Hand_throw", "R_Hand_catch", "Bip001 Prop1"},
                          Case{true, "L_Hand_throw", "R_Hand_catch", "Bip001 Prop1"},
                          Case{false, "R_Hand_throw", "L_Hand_catch", "Bip001 Prop2"}}) {
        model.Setting(go, c.left);
        EXPECT_EQ(model.isLeftHand, c.left);
        EXPECT_EQ(model.throwHand->name(), c.throwHand);
        EXPECT_EQ(model.glove->name(), c.glove);
        EXPECT_EQ(model.bat->name(), c.bat);
        EXPECT_EQ(model.footStep_byPelvis.get(), pelvis);
    }
    EXPECT_NE(model.bindStamp(), stamp);
}

TEST_F(ActorTest, PositionsAreRaisedToTheGroundAndNonFiniteOnesRefusedOnce) {
    Actor* actor = Make(P::ePP_2B, Character());
    ActorObject& model = *actor->model;
    model.SetPosition({1, -100, 2}, false);
    EXPECT_EQ(model.GetPosition().y, 0.0001f);
    engine::LogCapture log;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One bad component refuses the whole position: x stays 1 from the valid call instead of
    // becoming 3. The three calls put the bad value in y, z and x in turn, and they share a single
    // error line.
    model.SetPosition({3, nan, 4}, false);
    model.SetPosition({3, 0, std::numeric_limits<float>::infinity()}, false);
    model.SetPosition({nan, 0, 0}, false);
    EXPECT_EQ(model.GetPosition().x, 1.0f);
    int errors = 0;
    for (const engine::LogLine& line : log.lines())
        errors += line.text.find("Position Error") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

TEST_F(ActorTest, TheRootFollowsThePelvis) {
    Actor* actor = Make(P::ePP_3B, Character());
    actor->model->SetPosition({10, 0, 10}, false);
    actor->Reset();
    const engine::Vector3 root = actor->model->GetPosition();
    // The pelvis offset of (0.2, 0.9, 0.1) moves the root from (10, 10) to (10.2, 10.1) on the
    // ground plane. Its height of 0.9 is not carried over: the root stays at ground level, and the
    // pelvis ends with no local offset.
    EXPECT_NEAR(root.x, 10.2f, 1e-4f);
    EXPECT_NEAR(root.z, 10.1f, 1e-4f);
    EXPECT_NEAR(root.y, 0.0001f, 1e-6f);
    EXPECT_EQ(actor->model->footStep_byPelvis->transform()->localPosition().magnitude(), 0.0f);
}

// A turn to a point it faced already is skipped: anything that moved or turned the root, or its
// parent, in between must still turn it again.
TEST_F(ActorTest, ALookAtTurnsAgainOnceTheRootOrItsParentMoved) {
    using Disturb = void (*)(engine::Transform & root, engine::Transform & parent);
    struct Case {
        const char* what;
        Disturb disturb;
    };
    const Case cases[] = {
        {"nothing", [](engine::Transform&, engine::Transform&) {}},
        {"root moved",
         [](engine::Transform& root, engine::Transform&) {
             root.SetPosition({5, 0, -3});
         }},
        {"root turned",
         [](engine::Transform& root, engine::Transform&) {
             root.SetEulerAngles({0, 70, 0});
         }},
        {"parent turned",
         [](engine::Transform&, engine::Transform& parent) {
             parent.SetEulerAngles({0, -40, 0});
         }},
        {"parent moved",
         [](engine::Transform&, engine::Transform& parent) {
             parent.SetPosition({-2, 0, 6});
         }},
    };
    const engine::Vector3 point{0, 0, 20};
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* parent = engine::GameObject::Create("Parent");
        engine::GameObject* go = Character();
        go->transform()->SetParent(parent->transform(), true);
        Actor* actor = Make(P::ePP_SS, go, false, id++);
        actor->model->SetPosition({3, 0, 4}, false);
        // This turn makes the point one the actor already faces; the second, after the
        // disturbance, is the one under test.
        actor->model->LookAt(point);
        c.disturb(*go->transform(), *parent->transform());
        actor->model->LookAt(point);
        // Read after the disturbance, so the direction fits the new place: from (5, 0, -3) to the
        // point it is (-5, 0, 23), about (-0.21, 0, 0.98) once normalized. Height is left out
        // because the facing has to stay level.
        const engine::Vector3 at = go->transform()->position();
        const engine::Vector3 toPoint = engine::Vector3(point.x - at.x, 0, point.z - at.z).normalized();
        const engine::Vector3 facing = go->transform()->forward();
        EXPECT_NEAR(facing.x, toPoint.x, 1e-5f);
        EXPECT_NEAR(facing.y, 0.0f, 1e-5f);
        EXPECT_NEAR(facing.z, toPoint.z, 1e-5f);
    }
}

TEST_F(ActorTest, DecisionMakersByRole) {
    // None of these actors has a character, so the choice rests on the role: the batter gets the
    // runner's decision maker, the catcher the fielder's and the umpire neither.
    Actor* batter = Make(P::ePP_BATTER, nullptr, false, 10);
    EXPECT_FALSE(batter->dPlayer);
    ASSERT_TRUE(batter->aiRunner);
    EXPECT_EQ(batter->aiRunner->GetActor(), batter);
    Actor* catcher = Make(P::ePP_C, nullptr, true, 11);
    EXPECT_FALSE(catcher->aiRunner);
    ASSERT_TRUE(catcher->dPlayer);
    EXPECT_EQ(catcher->dPlayer->GetActor(), catcher);
    Actor* umpire = Make(P::ePP_JUDGE_1B, nullptr, false, 12);
    EXPECT_FALSE(umpire->aiRunner);
    EXPECT_FALSE(umpire->dPlayer);
}

TEST_F(ActorTest, RolePredicates) {
    Actor actor;
    actor.SetPlayerPosition(P::ePP_C);
    // Role groups overlap: a catcher is also an infielder and a defender. A batter does not count
    // as a runner, though SetupAI gives him an aiRunner.
    EXPECT_TRUE(actor.isCatcher() && actor.isInfielder() && actor.isDefender());
    actor.SetPlayerPosition(P::ePP_BATTER);
    EXPECT_TRUE(actor.isBatter());
    EXPECT_FALSE(actor.isRunner());
    actor.SetPlayerPosition(P::ePP_RUNNER_1B);
    EXPECT_TRUE(actor.isRunner());
    actor.SetPlayerPosition(P::ePP_RF);
    EXPECT_TRUE(actor.isOutfielder());
    actor.SetPlayerPosition(P::ePP_COACH_3B);
    EXPECT_TRUE(actor.isCoach());
}

TEST_F(ActorTest, TheDressingIsCalledForTheRightRoles) {
    RecordingGraphic graphic;
    Actor* ss = Make(P::ePP_SS, Character());
    // Attached after Make, so the single foot step counted below comes from Reset and not from
    // creation.
    ss->SetActorGraphic(&graphic);
    ss->ExceptActiveParts_Camera(true);
    // Still -1, because a shortstop does not pass the camera switch on; the catcher below does,
    // and his false arrives as 0.
    EXPECT_EQ(graphic.catcherParts, -1);
    ss->SwitchPartsRole();
    EXPECT_EQ(graphic.partsRole, P::ePP_SS);
    ss->Reset();
    EXPECT_EQ(graphic.footSteps, 1);
    Actor* catcher = Make(P::ePP_C, Character(), false, 2);
    catcher->SetActorGraphic(&graphic);
    catcher->ExceptActiveParts_Camera(false);
    EXPECT_EQ(graphic.catcherParts, 0);
}

}  // namespace
