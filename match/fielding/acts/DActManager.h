#pragma once
#include "engine/Vector3.h"
#include "match/situation/MBaseType.h"
#include "tables/DHitCatchMotionInfo.h"

class BallPhysics;

namespace Zelt::Mechanism {

class DefenseManager;
class DFieldFormationBehaviour;
class DHitCatchInfo;
class DPlayer;
struct DRunToBaseInfo;
struct DTagInfo;
struct DThrowCatchInfo;
struct DThrowInfo;

// Turns the plays the defence decides into its fielders' timed acts. The catch set-ups make the
// catcher's approach (straight, accelerating, in two steps, to the fence and back out, or none),
// his turns, head look, run stop, the catch animation at the catch time less the motion's reaction
// time, and the catch end. The play set-ups queue a tag, a run onto a base, a short run to a wide
// ball and the readiness for a rounding toss. Everything is queued at once; times are defence-clock
// seconds and sideways angles are a right-hander's, mirrored for a left-hander.
class DActManager {
  public:
    explicit DActManager(DefenseManager* cm) : dManager(cm) {}

    // The whole catch of a batted or loose ball from its record; the time the approach ends, or 0
    // without a record.
    float CatchAct(DPlayer* player, float CurTime, const BallPhysics* ball, const DHitCatchInfo* catchInfo);
    // The approach alone; the time it ends. A record without a motion row moves with no
    // adjustments.
    float SetupCatchMove(DPlayer* player, const BallPhysics* ball, float fStartTime, float fTime,
                         engine::Vector3 vPos, const DHitCatchMotionInfo* data, float CatchReactionTime,
                         bool isLineDrive, HIT_CATCH_MOVE_TYPE forceMoveType);
    // Queues the catch-end animation at the fielder's end-motion time.
    void HitCatchEndAct(DPlayer* player, float fTime);
    // The catch-end animation and, unless noRotate, the throw turn toward the lead runner's base
    // (or the mound) once the catch delay is over.
    void CatchEndAct(DPlayer* player, float fTime, MBaseType catchBase, bool noRotate);
    // The acts of a formation behaviour for a fielder who does not play the ball: his moves,
    // turns, run and stop animations and ready stances. Nothing without a record, fielder, model
    // or ball. Approaching a base and getting ready for a throw write the adjusted standing point
    // back into the record.
    void FieldFormationAct(DFieldFormationBehaviour* behav);

    // The thrower's acts: his list is cleared, then the wait for the receiver, the throw and the
    // motion's turn. A throw whose time has passed fires in this frame.
    void ThrowAct(const DThrowInfo* Info);
    // The receiver's acts for catching the throw at catchPos: a run to a wide ball, the move onto
    // the bag of a running catch, the turn to the thrower and the catch motion timed to the catch.
    // Writes the record's CatchAnimationStartTime.
    void ThrowCatchAct(DThrowCatchInfo* Info, engine::Vector3 catchPos);
    // A run at Base_Cover_Speed_Slow to the ground point under targetPos, arriving no later than
    // finalTargetTime, with its run stop when the wait motion starts after the stop does, and a
    // turn toward rotateTargetPos on arrival.
    void RunActFunction(DPlayer* player, engine::Vector3 targetPos, float startTime, float finalTargetTime,
                        float waitMotionLimitTime, engine::Vector3 rotateTargetPos);
    // The tagger steps onto the base, readies the tag motion and turns to meet the runner on the
    // motion's side. Nothing without the tagger's or the runner's model.
    void TagCastAct(const DTagInfo* Info);
    // The tag at the tag time, then: a look toward the dugout at the third out; toward the next
    // live runner when the play goes on ("TagEndAct" 101 to 103), or nothing more (201 to 203).
    void TagAct(const DTagInfo* Info);
    // The holder's run onto the base: for MoveType 0 the run, a step on the bag and the catch-end
    // timing; otherwise a plain run that ends facing the mound.
    void RunToBaseAct(const DRunToBaseInfo* Info);
    // The receiver of a rounding toss faces the thrower and gets ready.
    void RoundingReadyAct(float fTime, DPlayer* p, const DPlayer* target);

    DefenseManager* dManager;
};

}  // namespace Zelt::Mechanism
