/*
 * Ties the players' animation state behaviour classes to the text names under which the animation
 * system knows them. Register makes one call to engine::StateBehaviourTypes per class, with the
 * class as template argument and its name as a string, and keeps no state of its own. Each class
 * is named as a type here, so a new behaviour takes both an include and a registration line. The
 * calls have to run before a controller that names these behaviours is bound to a character.
 */
#include "match/sim/actors/PlayerStateBehaviourTypes.h"

#include "engine/animation/StateBehaviourTypes.h"
#include "match/sim/actors/behaviours/AnimatorBatter.h"
#include "match/sim/actors/behaviours/AnimatorRunner_EventAction.h"
#include "match/sim/actors/behaviours/AnimatorRunner_RunEnd.h"
#include "match/sim/actors/behaviours/PlayerBatterStateAdmission.h"
#include "match/sim/actors/behaviours/PlayerBatterStateBB.h"
#include "match/sim/actors/behaviours/PlayerBatterStateHBP.h"
#include "match/sim/actors/behaviours/PlayerBatterStateHR.h"
#include "match/sim/actors/behaviours/PlayerBatterStateHR1B.h"
#include "match/sim/actors/behaviours/PlayerBatterStateHR2B.h"
#include "match/sim/actors/behaviours/PlayerBatterStateHR3B.h"
#include "match/sim/actors/behaviours/PlayerBatterStateHRHB.h"
#include "match/sim/actors/behaviours/PlayerBatterStateSO.h"
#include "match/sim/actors/behaviours/PlayerCatcherDefense.h"
#include "match/sim/actors/behaviours/PlayerCatcherSituationSO.h"
#include "match/sim/actors/behaviours/PlayerCatcherStateCatch.h"
#include "match/sim/actors/behaviours/PlayerCatcherStateReturn.h"
#include "match/sim/actors/behaviours/PlayerCatcherStateWait.h"
#include "match/sim/actors/behaviours/PlayerDefenderBodyCalibrate.h"
#include "match/sim/actors/behaviours/PlayerDefenderFeetCalibrate.h"
#include "match/sim/actors/behaviours/PlayerDefenderRoundingStartTime.h"
#include "match/sim/actors/behaviours/PlayerDefenderSetGoDugOutType.h"
#include "match/sim/actors/behaviours/PlayerDefenderSetIdle.h"
#include "match/sim/actors/behaviours/PlayerDefenderStateAttachBall2Hand.h"
#include "match/sim/actors/behaviours/PlayerDefenderStateChangeInning.h"
#include "match/sim/actors/behaviours/PlayerDefenderStateCreate.h"
#include "match/sim/actors/behaviours/PlayerDefenderStateLockMove_Rotation.h"
#include "match/sim/actors/behaviours/PlayerDefenderStateLockRotation.h"
#include "match/sim/actors/behaviours/PlayerDefenderStateLockRotation_Move.h"
#include "match/sim/actors/behaviours/PlayerDefenderStateRotate.h"
#include "match/sim/actors/behaviours/PlayerDefenderStateRotateBack.h"
#include "match/sim/actors/behaviours/PlayerDefenderStateRotateBackHand.h"
#include "match/sim/actors/behaviours/PlayerDefenderStateRotateForeHand.h"
#include "match/sim/actors/behaviours/PlayerDefenderStateRotateOnExit.h"
#include "match/sim/actors/behaviours/PlayerDefenderStateRotationAndMove.h"
#include "match/sim/actors/behaviours/PlayerDefenderStateRunWatchBack.h"
#include "match/sim/actors/behaviours/PlayerDefenderStateSituation.h"
#include "match/sim/actors/behaviours/PlayerPitcherStateDefense.h"
#include "match/sim/actors/behaviours/PlayerPitcherStateHold.h"
#include "match/sim/actors/behaviours/PlayerPitcherStateReturn.h"
#include "match/sim/actors/behaviours/PlayerPitcherStateSituation.h"
#include "match/sim/actors/behaviours/PlayerPitcherStateThrow.h"
#include "match/sim/actors/behaviours/PlayerPitcherStateWait.h"
#include "match/sim/actors/behaviours/PlayerRunnerStateHR.h"
#include "match/sim/actors/behaviours/PlayerRunnerStateLeadMove.h"
#include "match/sim/actors/behaviours/PlayerRunnerStateLeadReturn.h"
#include "match/sim/actors/behaviours/PlayerRunnerStateLeadWait.h"
#include "match/sim/actors/behaviours/PlayerRunnerStateSteal.h"

namespace Zelt::Mechanism {

// The compiler checks the type but not the string, so a mistyped name still builds and leaves the
// class registered under a name the controllers do not use. Renaming a class therefore means
// keeping its old string here unless the controllers change with it. No call uses the result of
// another; the list is in alphabetical order, which makes a missing or doubled entry easy to spot.
void PlayerStateBehaviourTypes::Register() {
    using R = engine::StateBehaviourTypes;
    // Constructing this one hashes 82 state paths, all below the machine ATTACKER.BATTER.
    R::Register<AnimatorBatter>("AnimatorBatter");
    // The underscore belongs to the class name and so to the registered name as well.
    R::Register<AnimatorRunner_EventAction>("AnimatorRunner_EventAction");
    R::Register<AnimatorRunner_RunEnd>("AnimatorRunner_RunEnd");
    R::Register<PlayerBatterStateAdmission>("PlayerBatterStateAdmission");
    R::Register<PlayerBatterStateBB>("PlayerBatterStateBB");
    R::Register<PlayerBatterStateHBP>("PlayerBatterStateHBP");
    // HR, HR1B, HR2B, HR3B and HRHB are five separate classes, so each needs its own line even
    // though the first name begins all the others.
    R::Register<PlayerBatterStateHR>("PlayerBatterStateHR");
    R::Register<PlayerBatterStateHR1B>("PlayerBatterStateHR1B");
    R::Register<PlayerBatterStateHR2B>("PlayerBatterStateHR2B");
    R::Register<PlayerBatterStateHR3B>("PlayerBatterStateHR3B");
    R::Register<PlayerBatterStateHRHB>("PlayerBatterStateHRHB");
    R::Register<PlayerBatterStateSO>("PlayerBatterStateSO");
    R::Register<PlayerCatcherDefense>("PlayerCatcherDefense");
    // Situation follows the role directly here, without the State found in
    // PlayerPitcherStateSituation and PlayerDefenderStateSituation; the string keeps the class's
    // own spelling.
    R::Register<PlayerCatcherSituationSO>("PlayerCatcherSituationSO");
    R::Register<PlayerCatcherStateCatch>("PlayerCatcherStateCatch");
    R::Register<PlayerCatcherStateReturn>("PlayerCatcherStateReturn");
    R::Register<PlayerCatcherStateWait>("PlayerCatcherStateWait");
    R::Register<PlayerDefenderBodyCalibrate>("PlayerDefenderBodyCalibrate");
    R::Register<PlayerDefenderFeetCalibrate>("PlayerDefenderFeetCalibrate");
    R::Register<PlayerDefenderRoundingStartTime>("PlayerDefenderRoundingStartTime");
    // DugOut has a capital O here, unlike IFielder::SetupGoDugoutType, so the string cannot be
    // copied from that method's name.
    R::Register<PlayerDefenderSetGoDugOutType>("PlayerDefenderSetGoDugOutType");
    R::Register<PlayerDefenderSetIdle>("PlayerDefenderSetIdle");
    R::Register<PlayerDefenderStateAttachBall2Hand>("PlayerDefenderStateAttachBall2Hand");
    R::Register<PlayerDefenderStateChangeInning>("PlayerDefenderStateChangeInning");
    R::Register<PlayerDefenderStateCreate>("PlayerDefenderStateCreate");
    // LockMove_Rotation and LockRotation_Move differ only in the order of their words; swapping
    // type and string between the two lines would compile and give each controller state the
    // other's behaviour.
    R::Register<PlayerDefenderStateLockMove_Rotation>("PlayerDefenderStateLockMove_Rotation");
    R::Register<PlayerDefenderStateLockRotation>("PlayerDefenderStateLockRotation");
    R::Register<PlayerDefenderStateLockRotation_Move>("PlayerDefenderStateLockRotation_Move");
    R::Register<PlayerDefenderStateRotate>("PlayerDefenderStateRotate");
    // RotateBack and RotateBackHand are different classes, as are Rotate and RotateOnExit, so the
    // whole name has to be matched when a line is edited.
    R::Register<PlayerDefenderStateRotateBack>("PlayerDefenderStateRotateBack");
    R::Register<PlayerDefenderStateRotateBackHand>("PlayerDefenderStateRotateBackHand");
    R::Register<PlayerDefenderStateRotateForeHand>("PlayerDefenderStateRotateForeHand");
    R::Register<PlayerDefenderStateRotateOnExit>("PlayerDefenderStateRotateOnExit");
    R::Register<PlayerDefenderStateRotationAndMove>("PlayerDefenderStateRotationAndMove");
    R::Register<PlayerDefenderStateRunWatchBack>("PlayerDefenderStateRunWatchBack");
    R::Register<PlayerDefenderStateSituation>("PlayerDefenderStateSituation");
    R::Register<PlayerPitcherStateDefense>("PlayerPitcherStateDefense");
    R::Register<PlayerPitcherStateHold>("PlayerPitcherStateHold");
    R::Register<PlayerPitcherStateReturn>("PlayerPitcherStateReturn");
    R::Register<PlayerPitcherStateSituation>("PlayerPitcherStateSituation");
    R::Register<PlayerPitcherStateThrow>("PlayerPitcherStateThrow");
    R::Register<PlayerPitcherStateWait>("PlayerPitcherStateWait");
    // Shares its ending with PlayerBatterStateHR; only the role in the name keeps the runner's
    // entry apart from the batter's.
    R::Register<PlayerRunnerStateHR>("PlayerRunnerStateHR");
    R::Register<PlayerRunnerStateLeadMove>("PlayerRunnerStateLeadMove");
    R::Register<PlayerRunnerStateLeadReturn>("PlayerRunnerStateLeadReturn");
    R::Register<PlayerRunnerStateLeadWait>("PlayerRunnerStateLeadWait");
    R::Register<PlayerRunnerStateSteal>("PlayerRunnerStateSteal");
}

}  // namespace Zelt::Mechanism
