/*
 * Tests how the formation manager moves the fielders who are not playing the ball. A fielder has
 * at most one behaviour in force and one reserved: AddFormationBehaviour puts one in force and may
 * reserve its follow-up, and Update plays what is new and starts what has come due. Events sent
 * through OnEvent choose base owners and behaviours from the state of the other managers, so the
 * tests fill in those managers by hand before they send the event. The sent list records what goes
 * out to the other client.
 */
#include <gtest/gtest.h>

#include <limits>

#include "match/fielding/MPlaySetter.h"
#include "match/fielding/acts/DThrowManager.h"
#include "match/fielding/coordinator/DLoseBallCatchManager.h"
#include "match/fielding/coordinator/DRunToBaseManager.h"
#include "match/fielding/coordinator/DThrowCatchManager.h"
#include "match/fielding/decisions/DTagManager.h"
#include "match/sim/core/EventFormationBehav.h"
#include "match/sim/core/Utility.h"
#include "match/situation/HITBALL_CATCH_TYPE.h"
#include "match/situation/MControlType.h"
#include "tests/match/fielding/decisions/FormationFixture.h"

using namespace formationtest;
using L = DEFENSE_BASE_COVER_LEVEL;

namespace {

// Each test starts from the wait for a pitch, with the usual owners at the bases, the play running
// and the clock at 0, so times given in a test count from its start.
class FormationManagerTest : public FormationTest {
  protected:
    void SetUp() override {
        FormationTest::SetUp();
        Shift(1);
        defence->OnEnterThrowWait();
        defence->SetPlay(true);
        defence->SetCurTime(0);
    }
};

TEST_F(FormationManagerTest, BeforeEveryPitchTheStandardOwnersTakeTheBases) {
    EXPECT_EQ(Owner(MBaseType::Base1), P::ePP_1B);
    // The second argument asks for the secondary owner, the man who backs the base up.
    EXPECT_EQ(Owner(MBaseType::Base1, true), P::ePP_P);
    EXPECT_EQ(Owner(MBaseType::Base2), P::ePP_2B);
    EXPECT_EQ(Owner(MBaseType::Base2, true), P::ePP_SS);
    EXPECT_EQ(Owner(MBaseType::Base3), P::ePP_3B);
    EXPECT_EQ(Owner(MBaseType::Base3, true), P::ePP_SS);
    EXPECT_EQ(Owner(MBaseType::BaseH), P::ePP_C);
    EXPECT_EQ(Owner(MBaseType::BaseH, true), P::ePP_P);
    // Nobody is the relay man before the ball is hit; the hit decides who it is.
    EXPECT_EQ(Owner(MBaseType::Relay), P::ePP_NONE);
    EXPECT_EQ(Formation().GetCurEvent(), FE::PitcherThrow_Ready);
}

TEST_F(FormationManagerTest, AReserveStartsOnlyOnceTheClockHasPassedIt) {
    DPlayer* third = Fielder(P::ePP_3B);
    Formation().ReserveFormationBehaviour(third, B::Idle_Stand, Feet(P::ePP_3B), 0.5f);
    // Exactly at the reserved time nothing happens yet: the start needs a clock strictly past 0.5.
    Formation().Update(0.5f, nullptr);
    EXPECT_EQ(Action(P::ePP_3B), B::None);
    EXPECT_EQ(Reserved(P::ePP_3B), B::Idle_Stand);
    Formation().Update(0.51f, nullptr);
    EXPECT_EQ(Action(P::ePP_3B), B::Idle_Stand);
    EXPECT_EQ(Reserved(P::ePP_3B), B::None);
    ASSERT_EQ(sent.size(), 1u);
    // The step that plays a behaviour also clears this mark, so later steps do not play it again.
    EXPECT_FALSE(Formation().GetFormationBehaviour(third)->needPlayAction);
}

TEST_F(FormationManagerTest, EachReserveStartsAtItsOwnTimeHoweverTheReservesChange) {
    DPlayer* third = Fielder(P::ePP_3B);
    DPlayer* second = Fielder(P::ePP_2B);
    DPlayer* first = Fielder(P::ePP_1B);
    Formation().ReserveFormationBehaviour(third, B::Idle_Stand, Feet(P::ePP_3B), 2);
    // Nothing is due yet. This step comes before the earlier reserve is added, so a next start
    // time remembered from it would be wrong.
    Formation().Update(0.5f, nullptr);
    // One reserved later starts first; a step for another fielder leaves it due.
    Formation().ReserveFormationBehaviour(second, B::Idle_Stand, Feet(P::ePP_2B), 1);
    // A step for one fielder touches only him, so the second baseman's reserve stays although its
    // time of 1 has passed.
    Formation().Update(1.5f, third);
    EXPECT_EQ(Reserved(P::ePP_2B), B::Idle_Stand);
    Formation().Update(1.5f, nullptr);
    EXPECT_EQ(Action(P::ePP_2B), B::Idle_Stand);
    EXPECT_EQ(Reserved(P::ePP_3B), B::Idle_Stand);
    // A restarted clock brings the rest forward.
    Formation().ReCalcCurTime(1.5f);
    // The restart took 1.5 off the reserved time of 2, leaving 0.5, which 0.75 has passed.
    Formation().Update(0.75f, nullptr);
    EXPECT_EQ(Action(P::ePP_3B), B::Idle_Stand);
    // One taken out leaves the next to its own time.
    Formation().ReserveFormationBehaviour(second, B::Idle_Stand, Feet(P::ePP_2B), 1);
    Formation().ReserveFormationBehaviour(first, B::Idle_Stand, Feet(P::ePP_1B), 3);
    // Reserving None takes the fielder's reserve away.
    Formation().ReserveFormationBehaviour(second, B::None, {}, 0);
    // Past the time of the reserve taken out, but not past the first baseman's 3, so his must
    // still be waiting.
    Formation().Update(2, nullptr);
    EXPECT_EQ(Reserved(P::ePP_1B), B::Idle_Stand);
    Formation().Update(3.5f, nullptr);
    EXPECT_EQ(Action(P::ePP_1B), B::Idle_Stand);
}

TEST_F(FormationManagerTest, ABehaviourIsPlayedAtTheNextStepThoughNothingIsReserved) {
    DPlayer* third = Fielder(P::ePP_3B);
    Formation().AddFormationBehaviour(third, B::Idle_Stand, Feet(P::ePP_3B), 0, -1);
    // Idle_Stand brings no follow-up, so the next step has to notice the new behaviour itself and
    // cannot rely on a reserve coming due.
    for (int role = 1; role <= 9; ++role) ASSERT_EQ(Reserved(static_cast<P>(role)), B::None);
    // Putting a behaviour in force sends nothing; that happens when it is played.
    ASSERT_TRUE(sent.empty());
    Formation().Update(0.1f, nullptr);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(Formation().GetFormationBehaviour(third)->needPlayAction);
    Formation().Update(0.2f, nullptr);
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(FormationManagerTest, ACancelledReserveStartsOnlyBeforeItsLastTime) {
    DPlayer* third = Fielder(P::ePP_3B);
    Formation().ReserveFormationBehaviour(third, B::Idle_Stand, Feet(P::ePP_3B), 0.5f);
    // The reserve would start at 0.5, after the last time of 0.4, so it is dropped at once.
    Formation().RemoveReserveFormationBehaviour(third, 0.4f);
    EXPECT_EQ(Reserved(P::ePP_3B), B::None);

    Formation().ReserveFormationBehaviour(third, B::Idle_Stand, Feet(P::ePP_3B), 0.5f);
    // Here 0.5 lies before the last time of 0.6, so the reserve is kept and can still start in
    // between.
    Formation().RemoveReserveFormationBehaviour(third, 0.6f);
    ASSERT_EQ(Reserved(P::ePP_3B), B::Idle_Stand);
    // This one step jumps past both the start and the last time. The last time wins: the reserve
    // is dropped without being played.
    Formation().Update(0.7f, nullptr);
    EXPECT_EQ(Action(P::ePP_3B), B::None);
    EXPECT_EQ(Reserved(P::ePP_3B), B::None);
}

TEST_F(FormationManagerTest, NoneClearsBothBehavioursAndReservesNothing) {
    DPlayer* second = Fielder(P::ePP_2B);
    Formation().AddFormationBehaviour(second, B::Cover_To_Base, Utility::GetBasePos(MBaseType::Base2), 0, -1);
    // Covering a base reserves the approach to the bag, so there really are two behaviours to
    // clear.
    ASSERT_EQ(Reserved(P::ePP_2B), B::Approching_Base);
    Formation().AddFormationBehaviour(second, B::None, {}, 0, -1);
    EXPECT_EQ(Action(P::ePP_2B), B::None);
    EXPECT_EQ(Reserved(P::ePP_2B), B::None);
}

TEST_F(FormationManagerTest, TheRelayManGivenSecondBaseStopsBeingTheRelayMan) {
    Formation().SetBaseOwner(MBaseType::Relay, Fielder(P::ePP_SS));
    Formation().SetBaseOwner(MBaseType::Base2, Fielder(P::ePP_SS));
    EXPECT_EQ(Owner(MBaseType::Relay), P::ePP_NONE);
    EXPECT_EQ(Owner(MBaseType::Base2), P::ePP_SS);
    // The base found from the fielder has to agree with the fielder found from the base.
    EXPECT_EQ(Formation().GetOwnBase(Fielder(P::ePP_SS)), MBaseType::Base2);
}

TEST_F(FormationManagerTest, CoverToBaseRunsTheChainToReadyAtTheBag) {
    DPlayer* second = Fielder(P::ePP_2B);
    const Vector3 bag = Utility::GetBasePos(MBaseType::Base2);
    Formation().AddFormationBehaviour(second, B::Cover_To_Base, bag, 0, -1);
    // A copy, because the chain below replaces the behaviour in force while its times are still
    // needed.
    const DFieldFormationBehaviour cover = *Formation().GetFormationBehaviour(second);
    // A cover asked for at 0 starts after a delay of 0.1.
    EXPECT_FLOAT_EQ(cover.startTime, 0.1f);
    EXPECT_EQ(Formation().GetBaseCoverLevel(MBaseType::Base2), L::Fast);
    // He is on the base only after the half second of approach that follows the run.
    EXPECT_FLOAT_EQ(Formation().GetOnBaseTime(MBaseType::Base2), cover.endTime + 0.5f);
    EXPECT_NEAR(Vector3::Distance(cover.endPos, bag), 1.0f, 1e-4f);

    // Just past the end of the run: the approach has begun, and the cover level drops to None
    // until he stands at the bag.
    Play(cover.endTime + 0.05f);
    EXPECT_EQ(Action(P::ePP_2B), B::Approching_Base);
    EXPECT_EQ(Formation().GetBaseCoverLevel(MBaseType::Base2), L::None);
    // Covers the half second of the approach with a little to spare.
    Play(0.55f);
    EXPECT_EQ(Action(P::ePP_2B), B::Base_Ready);
    EXPECT_EQ(Formation().GetBaseCoverLevel(MBaseType::Base2), L::On);
    EXPECT_NEAR(Vector3::Distance(Feet(P::ePP_2B), bag), 0.0f, 0.05f);
}

TEST_F(FormationManagerTest, AReceivedBehaviourIsPlayedButNeitherStoredNorSentBack) {
    // The first value is the fielder's role, here 4 for the second baseman.
    Formation().RecieveFormationBehaviour(
        EventFormationBehav{4, static_cast<std::uint8_t>(B::Jog_Near_Base), 0.2f, 3.0f, 1, 37});
    EXPECT_EQ(Action(P::ePP_2B), B::None);
    EXPECT_EQ(Reserved(P::ePP_2B), B::None);
    // Sending a received behaviour on would return it to the client it came from.
    EXPECT_TRUE(sent.empty());
    EXPECT_NE(Animation(Fielder(P::ePP_2B), "Run"), nullptr);
}

TEST_F(FormationManagerTest, APeersFormationNoticeReachesTheFielder) {
    // The same way in as a real notice: the static handler has to find the running defence and the
    // fielder, here role 5, the third baseman.
    MPlaySetter::OnDefenderFormationBehaviour(
        EventFormationBehav{5, static_cast<std::uint8_t>(B::Walk_Near_Base), 0.5f, 4.0f, -16, 20});
    EXPECT_NE(Animation(Fielder(P::ePP_3B), "StartWalk"), nullptr);
    EXPECT_TRUE(sent.empty());
}

TEST_F(FormationManagerTest, TheOtherClientDecidesNothing) {
    // From here on this client does not control the defence, so behaviours it is asked to add are
    // dropped.
    Info().SetDefenseControlType(MControlType::Server);
    Formation().AddFormationBehaviour(Fielder(P::ePP_2B), B::Idle_Stand, {}, 0, -1);
    EXPECT_EQ(Action(P::ePP_2B), B::None);
    // The event still has to be handled, because it also sets the owners.
    Formation().OnEvent(FE::Batter_Hit);
    EXPECT_EQ(Action(P::ePP_P), B::None);
    // The owners of the hit are still his to keep.
    EXPECT_EQ(Owner(MBaseType::Relay), P::ePP_SS);
}

TEST_F(FormationManagerTest, ARestartedClockKeepsTheBehavioursInPlace) {
    DPlayer* second = Fielder(P::ePP_2B);
    Formation().AddFormationBehaviour(second, B::Jog_Near_Base, Utility::GetBaseNearPos(MBaseType::Base2), 1,
                                      -1);
    // Copied before the restart, which changes the stored times in place.
    const DFieldFormationBehaviour jog = *Formation().GetFormationBehaviour(second);
    // All times move back by the same 0.75, so a start at 1 becomes 0.25. The reserved follow-up
    // moves too, or it would begin too long after the jog ends.
    Formation().ReCalcCurTime(0.75f);
    EXPECT_FLOAT_EQ(Formation().GetFormationBehaviour(second)->startTime, jog.startTime - 0.75f);
    EXPECT_FLOAT_EQ(Formation().GetFormationBehaviour(second)->endTime, jog.endTime - 0.75f);
    EXPECT_FLOAT_EQ(Formation().GetReserveFormationBehaviour(second)->startTime, jog.endTime - 0.75f);
}

TEST_F(FormationManagerTest, APickOffHoldKeepsTheHolderAndSendsTheOthersToTheirBases) {
    AddRunner(P::ePP_RUNNER_1B);
    // The set-up prepared the field with the bases empty, so the formation is chosen again now
    // that a runner is on first.
    Shift(1);
    defence->OnEnterThrowWait();
    ASSERT_TRUE(Formation().Formation1BOnBase());
    ASSERT_EQ(Action(P::ePP_1B), B::Base_Hold_Ready);
    // The first baseman is already holding the runner and must not be sent off, while the others
    // go to cover their own bases.
    defence->OnHold_Event();
    EXPECT_EQ(Action(P::ePP_1B), B::Base_Hold_Ready);
    EXPECT_EQ(Action(P::ePP_2B), B::Cover_To_Base);
    EXPECT_EQ(Action(P::ePP_3B), B::Cover_To_Base);
    // The hold is not treated as a new formation event, so the wait for the pitch goes on.
    EXPECT_EQ(Formation().GetCurEvent(), FE::PitcherThrow_Ready);
}

TEST_F(FormationManagerTest, ABallHitStraightAwayMakesTheShortstopTheRelayMan) {
    // At 0 the shortstop goes out as relay man and the second baseman keeps second; at 0.5 the two
    // change places.
    Info().LRValue = 0;
    Formation().OnEvent(FE::Batter_Hit);
    EXPECT_EQ(Owner(MBaseType::Relay), P::ePP_SS);
    EXPECT_EQ(Owner(MBaseType::Base2), P::ePP_2B);
    EXPECT_EQ(Owner(MBaseType::Base2, true), P::ePP_SS);
    Info().LRValue = 0.5f;
    Formation().OnEvent(FE::Batter_Hit);
    EXPECT_EQ(Owner(MBaseType::Relay), P::ePP_2B);
    EXPECT_EQ(Owner(MBaseType::Base2), P::ePP_SS);
}

TEST_F(FormationManagerTest, AWildPitchChasedByTheCatcherSendsThePitcherHome) {
    AddRunner(P::ePP_RUNNER_3B);
    Info().SetHitBallCatchType(HITBALL_CATCH_TYPE::WildPitch);
    DLoseBallCatchManager* loose = defence->LOSE_BALL_CATCH_MANAGER();
    // These two fields tell the formation that somebody is chasing the ball, and who.
    loose->SetupDone = true;
    loose->Info.Player = Fielder(P::ePP_C);
    Formation().OnEvent(FE::Wild_Pitch);
    EXPECT_EQ(Owner(MBaseType::BaseH), P::ePP_P);
    // The pitcher was the backup at home. Now that he owns it, his old slot is emptied, so he is
    // not listed twice.
    EXPECT_EQ(Owner(MBaseType::BaseH, true), P::ePP_NONE);
    EXPECT_EQ(Action(P::ePP_P), B::Cover_To_Base);
    EXPECT_EQ(Action(P::ePP_1B), B::Cover_To_Base);
    // The only runner is on third, and the second baseman gets no order.
    EXPECT_EQ(Action(P::ePP_2B), B::None);
}

TEST_F(FormationManagerTest, AReceiverHoldingTheRunnerGetsNothingNewOnAThrow) {
    DPlayer* first = Fielder(P::ePP_1B);
    Formation().AddFormationBehaviour(first, B::Base_Hold_Ready, Utility::GetBasePos(MBaseType::Base1), 0,
                                      -1);
    DThrowCatchManager* throwCatch = defence->THROW_CATCH_MANAGER();
    // The event finds the receiver and his base here, so they are filled in first.
    throwCatch->SetupDone = true;
    throwCatch->Info.Player = first;
    throwCatch->Info.TargetBase = MBaseType::Base1;
    Formation().OnEvent(FE::Throw_Decision);
    // He already stands on the bag for the runner, and a new order would only interrupt that.
    EXPECT_EQ(Action(P::ePP_1B), B::Base_Hold_Ready);
    // A receiver standing ready at the bag gets ready for this throw.
    Formation().AddFormationBehaviour(first, B::Base_Ready, {}, 0, -1);
    Formation().OnEvent(FE::Throw_Decision);
    EXPECT_EQ(Action(P::ePP_1B), B::Base_Ready_Throw);
}

TEST_F(FormationManagerTest, ARunnerOnThirdHasItsOwnerStepOffAndNobodyJogsHome) {
    DPlayer* third = Fielder(P::ePP_3B);
    Formation().AddFormationBehaviour(third, B::Base_Ready, {}, 0, -1);
    ASSERT_EQ(Formation().GetBaseCoverLevel(MBaseType::Base3), L::On);
    // The event itself carries no base, so it has to be set just before; handling the event uses
    // it up, as the last check shows.
    Formation().SetRunnerParameterBase(MBaseType::Base3);
    Formation().OnEvent(FE::Runner_Reach_Base);
    // He leaves the bag free for the runner by walking to the clear position beside it.
    EXPECT_EQ(Action(P::ePP_3B), B::Walk_Near_Base);
    EXPECT_EQ(Formation().GetFormationBehaviour(third)->endPos, Utility::GetBaseClearPos(MBaseType::Base3));
    EXPECT_EQ(Action(P::ePP_C), B::None);
    EXPECT_EQ(Formation().ParameterBase, MBaseType::None);
}

TEST_F(FormationManagerTest, ARunnerSettingOffHasTheOwnerOfHisBaseJogNearIt) {
    Formation().SetRunnerParameterBase(MBaseType::Base2);
    Formation().OnEvent(FE::Runner_Start_To_Base);
    EXPECT_EQ(Action(P::ePP_2B), B::Jog_Near_Base);
    // A jog toward the base counts as slow cover, where a run to cover it counts as fast.
    EXPECT_EQ(Formation().GetBaseCoverLevel(MBaseType::Base2), L::Slow);
}

TEST_F(FormationManagerTest, AtTheInningsEndEveryoneWalksOffFromHisOwnStart) {
    // Each fielder has his own start time for the walk off; this one is set to 0 to show that it
    // is followed.
    Fielder(P::ePP_SS)->goDugoutTime = 0;
    Info().isHomeDugOut1B = true;
    // The third baseman has just tagged the third out and still holds the ball.
    defence->TAG_MANAGER()->Info.Player = Fielder(P::ePP_3B);
    defence->SetBallHavePlayer(P::ePP_3B);
    Formation().OnEvent(FE::Inning_End);
    for (int role = 1; role <= 9; ++role) EXPECT_EQ(Action(static_cast<P>(role)), B::Go_Dugout) << role;
    EXPECT_FLOAT_EQ(Formation().GetFormationBehaviour(Fielder(P::ePP_SS))->startTime, 0.0f);
    EXPECT_FLOAT_EQ(Formation().GetFormationBehaviour(Fielder(P::ePP_LF))->startTime, 0.5f);
    // The man with the ball who made the last tag leaves two seconds after the left fielder's 0.5.
    EXPECT_FLOAT_EQ(Formation().GetFormationBehaviour(Fielder(P::ePP_3B))->startTime, 2.5f);
    EXPECT_EQ(Formation().GetFormationBehaviour(Fielder(P::ePP_C))->endPos, Vector3(18, 0, -10));
    const Vector3 lf = Formation().GetFormationBehaviour(Fielder(P::ePP_LF))->endPos;
    // The outfielder's end point is checked as a range of 5 m and not as a fixed place.
    EXPECT_GE(lf.x, 25);
    EXPECT_LE(lf.x, 30);
    // Plays the new behaviours at once, without moving the clock.
    Formation().PlayAct();
    EXPECT_NE(Animation(Fielder(P::ePP_P), "GoDugOut"), nullptr);
}

TEST_F(FormationManagerTest, AThrowThatGetsAwayHasTheNearestFreeFielderTakeTheChasersBase) {
    DLoseBallCatchManager* loose = defence->LOSE_BALL_CATCH_MANAGER();
    loose->SetupDone = true;
    // The first baseman is now the chaser, so first base needs somebody else.
    loose->Info.Player = Fielder(P::ePP_1B);
    Formation().OnEvent(FE::Throw_Ball_Catch_Miss);
    EXPECT_EQ(Owner(MBaseType::Base1), P::ePP_P);
    // The pitcher was the backup at first and moves up, which empties that slot. He stays the
    // backup at home, as the next check shows.
    EXPECT_EQ(Owner(MBaseType::Base1, true), P::ePP_NONE);
    EXPECT_EQ(Owner(MBaseType::BaseH, true), P::ePP_P);
    EXPECT_EQ(Action(P::ePP_P), B::Cover_To_Base);
}

TEST_F(FormationManagerTest, AThrowThatGetsAwayFromAFielderWithoutABaseChangesNothing) {
    DLoseBallCatchManager* loose = defence->LOSE_BALL_CATCH_MANAGER();
    loose->SetupDone = true;
    // The left fielder owns no base, so his chase leaves none open and nobody has to move.
    loose->Info.Player = Fielder(P::ePP_LF);
    Formation().OnEvent(FE::Throw_Ball_Catch_Miss);
    EXPECT_EQ(Owner(MBaseType::Base1), P::ePP_1B);
    for (int role = 1; role <= 9; ++role) EXPECT_EQ(Action(static_cast<P>(role)), B::None) << role;
}

TEST_F(FormationManagerTest, AHolderRunningTheBallToTheBagTakesItOverFromItsOwner) {
    Formation().AddFormationBehaviour(Fielder(P::ePP_2B), B::Base_Ready, {}, 0, -1);
    // The run has to be set up before the event, which reads the runner and the base from it.
    defence->RUN_TO_BASE_MANAGER()->Setup_Detail(P::ePP_SS, MBaseType::Base2, 0, 1.5f, Feet(P::ePP_SS),
                                                 Utility::GetBasePos(MBaseType::Base2), 0);
    Formation().OnEvent(FE::Defender_Run_To_Base);
    EXPECT_EQ(Owner(MBaseType::Base2), P::ePP_SS);
    // The old owner is not dropped but becomes the backup, and he walks clear so that the two do
    // not meet on the bag.
    EXPECT_EQ(Owner(MBaseType::Base2, true), P::ePP_2B);
    EXPECT_EQ(Action(P::ePP_2B), B::Walk_Near_Base);
    EXPECT_EQ(Formation().GetFormationBehaviour(Fielder(P::ePP_2B))->endPos,
              Utility::GetBaseClearPos(MBaseType::Base2));
}

TEST_F(FormationManagerTest, TheTaggerAtTheBagDoesNotStepOffForTheArrivingRunner) {
    DPlayer* third = Fielder(P::ePP_3B);
    Formation().AddFormationBehaviour(third, B::Base_Ready, {}, 0, -1);
    // The same arrival as in the test with a runner on third, except that the owner is now the
    // tagger. Stepping off would take him away from his own tag.
    defence->TAG_MANAGER()->SetupDone = true;
    defence->TAG_MANAGER()->Info.Player = third;
    Formation().SetRunnerParameterBase(MBaseType::Base3);
    Formation().OnEvent(FE::Runner_Reach_Base);
    EXPECT_EQ(Action(P::ePP_3B), B::Base_Ready);
}

TEST_F(FormationManagerTest, TheThrowerDropsHisOrdersOnceTheThrowIsDecided) {
    DPlayer* shortstop = Fielder(P::ePP_SS);
    // The jog also reserves its follow-up, so both slots have something to lose.
    Formation().AddFormationBehaviour(shortstop, B::Jog_Near_Base, Utility::GetBaseNearPos(MBaseType::Base2),
                                      0, -1);
    DThrowManager* throwing = defence->THROW_MANAGER();
    throwing->SetupDone = true;
    throwing->Info.Player = shortstop;
    Formation().OnEvent(FE::Throw_Decision);
    // The throw needs his body, so an order still in force or due later would get in its way.
    EXPECT_EQ(Action(P::ePP_SS), B::None);
    EXPECT_EQ(Reserved(P::ePP_SS), B::None);
}

TEST_F(FormationManagerTest, AThrowerByABagItsOwnerIsFarFromTakesItOver) {
    DPlayer* shortstop = Fielder(P::ePP_SS);
    DPlayer* second = Fielder(P::ePP_2B);
    // About 2.5 m from second base, while its owner, moved on the next line, is about 17 m away.
    shortstop->SetPosition_Force({-2, 0, 37});
    second->SetPosition_Force({15, 0, 30});
    Formation().AddFormationBehaviour(second, B::Base_Ready, {}, 0, -1);
    DThrowManager* throwing = defence->THROW_MANAGER();
    throwing->SetupDone = true;
    throwing->Info.Player = shortstop;
    // The throw goes to first, so second base is not its target and is free to be taken over.
    throwing->Info.TargetBase = MBaseType::Base1;
    Formation().OnEvent(FE::Throw_Ball_Start);
    EXPECT_EQ(Owner(MBaseType::Base2), P::ePP_SS);
    EXPECT_EQ(Owner(MBaseType::Base2, true), P::ePP_2B);
    // Having lost the bag he stops where he is, so that he does not run to it as well.
    EXPECT_EQ(Action(P::ePP_2B), B::Idle_Stand);
    ASSERT_EQ(Action(P::ePP_SS), B::Cover_To_Base);
    // The cover is put off by a second, because he is still busy with the throw.
    EXPECT_FLOAT_EQ(Formation().GetFormationBehaviour(shortstop)->startTime, 1);
}

TEST_F(FormationManagerTest, AThrowerWithNoBagToTakeStandsOnceHisThrowIsDone) {
    DThrowManager* throwing = defence->THROW_MANAGER();
    throwing->SetupDone = true;
    throwing->Info.Player = Fielder(P::ePP_CF);
    // The centre fielder throws to second from far out, so its owner stays there to receive.
    throwing->Info.TargetBase = MBaseType::Base2;
    throwing->Info.DelayEndTime = 1.5f;
    Formation().OnEvent(FE::Throw_Ball_Start);
    EXPECT_EQ(Owner(MBaseType::Base2), P::ePP_2B);
    ASSERT_EQ(Reserved(P::ePP_CF), B::Idle_Stand);
    // The follow-through ends at 1.5, and he stands half a second after that: 1.5 + 0.5 = 2.
    EXPECT_FLOAT_EQ(Formation().GetReserveFormationBehaviour(Fielder(P::ePP_CF))->startTime, 2);
}

}  // namespace
