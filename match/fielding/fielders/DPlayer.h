#pragma once
#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "match/fielding/acts/DAct.h"
#include "match/fielding/acts/DActPool.h"
#include "match/fielding/coordinator/DEFENSE_REWIND_TIMING.h"
#include "match/fielding/coordinator/DEFENSE_STATE_TYPE.h"
#include "match/fielding/coordinator/HIT_CATCH_SPEED_TYPE.h"
#include "match/fielding/coordinator/ROUNDING_TYPE.h"
#include "match/fielding/fielders/DPlayerFunc.h"
#include "match/sim/actors/ControllerParams.h"
#include "match/sim/actors/IFielder.h"
#include "match/situation/DDefine.h"

enum class E_PLAYER_POSITION;
class BallManager;
class BallPhysics;

namespace engine {
class Transform;
}

namespace Zelt::Mechanism {

class Actor;
class ActorObject;

// A fielder: the decision-side object of one of the nine fielding roles. It owns the fielder's
// running model (three speed zones, each with a start and a top speed, sharing the run length at
// which the top speed is reached), the per-batted-ball catch chances, the throw values the throws
// read, and his list of timed acts. Play managers never move a fielder: they queue acts, and the
// defence coordinator runs every fielder's acts once a frame on the defence clock.
//
// Every query that needs the actor answers the neutral value (false, 0, ePP_NONE) without one.
// Without a model, placements and the foot point use the fielder's own position.
class DPlayer final : public IFielder {
  public:
    DPlayer();
    ~DPlayer() override;
    DPlayer(const DPlayer&) = delete;
    DPlayer& operator=(const DPlayer&) = delete;

    // Binds the actor and copies its defence attributes.
    void SetPlayer(Actor* player) override;
    void SetupDefenseSpeed();
    void SetupDefenseThrow();
    void SetupCatcherStat();
    // Copies the defence attributes again when the actor's table asks for it.
    void CheckStatRefresh();

    Actor* GetActor() const override { return actor; }
    ActorObject* model() const;
    bool isLeftHand() const;
    bool isInfielder() const override;
    bool isHomeTeam() const;
    E_PLAYER_POSITION DefenseRole() const override;
    // The pitcher and the catcher need Pitcher_Delay more to get going.
    bool OnDelay() const;
    bool IsBallHaveState() const {
        return State == DEFENSE_STATE_TYPE::HaveBall || State == DEFENSE_STATE_TYPE::CatcherCatch;
    }

    // The standing point at height 0.
    engine::Vector3 GetFootStepPos() const override;
    engine::Vector3 FootStepPos() const { return GetFootStepPos(); }
    // The standing point with its height.
    engine::Vector3 FootStepPosY() const;
    // The model's root at height 0.
    engine::Vector3 GetPlayerPosNoY() const;
    // The throwing hand, or the fielder's position without one.
    engine::Vector3 ThrowHandPos() const;
    // The fielder's scene object, null without a model.
    engine::Transform* transform() const;
    // The way he faces: his model's forward, or toward home plate (where fielders are placed facing)
    // without a model.
    engine::Vector3 Forward() const;

    // Running model. The speed for a run of length d is its average over the whole run.
    float Safe_Speed_By_Dist(float d) const;
    float Tough_Speed_By_Dist(float d) const;
    float Dynamic_Speed_By_Dist(float d) const;
    // The speed after t seconds of running.
    float Safe_Speed_By_Time(float t) const;
    float Tough_Speed_By_Time(float t) const;
    // Seconds to reach target in that zone, from the foot point; no reaction time included.
    float Catch_Reach_Time(engine::Vector3 target, HIT_CATCH_SPEED_TYPE type) const;
    // The same from a foot point given, for the many targets weighed while he stands where he is.
    float Catch_Reach_Time(engine::Vector3 foot, engine::Vector3 target, HIT_CATCH_SPEED_TYPE type) const;
    // True when no target at least minDist away can be reached in under time in that zone, with
    // room to spare for the rounding of the reach times themselves; weighing skips such stretches.
    bool Cannot_Reach_In(float minDist, float time, HIT_CATCH_SPEED_TYPE type) const;
    // Seconds until the fielder reaches a ball played off the fence: he first runs to a stop point
    // in front of the fence, then to target after the rebound.
    float FencePlay_Reach_Time(float hitTime, float force, engine::Vector3 impact,
                               engine::Vector3 target) const;
    float FencePlay_Reach_Time(float hitTime, float force, engine::Vector3 impact, engine::Vector3 target,
                               engine::Vector3& firstStopPos, float& firstStopTime, float& fenceDelay) const;
    float GetAverageSpeed(engine::Vector3 start, engine::Vector3 target, float time) const;
    bool IsToughZone(engine::Vector3 start, engine::Vector3 target, float time) const;
    bool IsDynamicZone(engine::Vector3 start, engine::Vector3 target, float time) const;
    // Whether the fielder can be at target by time, and in which zone (1 safe, 2 tough, 3 dynamic).
    bool BoundBallCatchCheck(engine::Vector3 target, float time, uint8_t& zone);
    // Draws ToughCatch and DynamicCatch for the current batted ball.
    void SetToughDynamicCatchChance();
    // One draw of a line-drive catch, with the chance scaled by ratio.
    bool CheckLineDriveChance(float ratio) const;
    void RenewBestHustle(float t);
    void RenewBestBackup(float t);
    float GetBestHustleTime() const { return BestHustleTime; }
    float GetBestBackupTime() const { return BestBackupTime; }

    // One frame on the defence clock; balls may be null. The ball is reached through it only by an
    // act that looks at it, so that a frame of other acts leaves the ball's clock to its next reader.
    void Update(float fTime, const BallManager* balls);
    // That frame for each fielder in turn, passing by the empty places.
    static void UpdateAll(std::span<DPlayer* const> fielders, float fTime, const BallManager* balls);
    // Keeps pending acts in place when the clock restarts from CurTime.
    void ReCalcCurTime(float CurTime);
    // Back to the idle fielder; with bMoundCheckReset also off the mound.
    void Reset(bool bMoundCheckReset) override;

    // Acts (each binds its callbacks to this fielder and joins the act list).
    void AddActMove(float StartTime, float EndTime, engine::Vector3 startPos, engine::Vector3 endPos,
                    bool bAtStartTimePos);
    void AddActMoveAccel(float StartTime, float EndTime, engine::Vector3 startPos, engine::Vector3 endPos,
                         bool bAtStartTimePos);
    void AddActRotation(float StartTime, float Durtation, engine::Vector3 origPos, engine::Vector3 targetPos,
                        bool bThrow, bool bForceOrigPos, bool bReverseThrow);
    void AddActRotationToBall(float StartTime, float Durtation);
    void AddActAnimation(float StartTime, std::string Trigger, std::string param1 = {}, int value1 = 0,
                         std::string param2 = {}, int value2 = 0) override;
    void AddHeadLook(float StartTime, float EndTime, float weight);
    void StopHeadLookAt();
    void AddActStandAndTurn(bool bActive, float StartTime);
    void RemoveStandAndTurn();
    bool IsStandTurnOnPlay() const;
    void AddActCatchWalk(bool bActive, engine::Vector3 TargetPos, float StartTime, float EndTime);
    void ClearMovemet();
    void ClearRotation(bool bStarted) override;
    void ReCalculateRotate() override;
    // Ends the acts of that kind (every kind for None) that have not run yet at fTime.
    void ClearNotStartAct(D_ACT_TYPE type, float fTime);
    void RemoveActAnimation(std::string_view trigger);
    const std::vector<DActPool::Ptr>& ActList() const { return actList; }

    // Reactions to a trigger an animation act has just fired.
    void CheckRemoveAnimation(std::string_view trigger);
    void CheckOutSideTrigger(std::string_view trigger);
    void CheckAfterAniTrigger(std::string_view trigger);
    void ActiveCheckOutSide();
    void DeactiveCheckOutSide();

    // The parameters the defence writes each pitch, each of one kind.
    enum class Param : std::uint8_t {
        PitchMotionSpeed,
        LineDriveMotionSpeed,
        CatcherCatchReadyX,
        CatcherCatchReadyY,
        CatcherCatchX,
        CatcherCatchY,
        CatcherFramingX,
        CatcherFramingY,
        CatcherCatchEndMotionSpeed,
        DefenseReadyType,
        CatcherCatchType,
        CatcherCatchDetailType,
        LeftHand,
        Infielder,
        PRewind,
        bPitcherThrow,
        DefenseReady,
        CatcherCatchReadyTrigger,
        Idle,
        Count
    };

    // Animation, through the guarded helpers of the actor. A Param is written as its name would be,
    // found once per controller.
    void SetTrigger(Param param);
    void ResetTrigger(Param param);
    void SetParameter(Param param, int value);
    void SetParameterBool(Param param, bool value);
    void SetParameterFloat(Param param, float value);
    // Ramps or sets the parameter at StartTime, as an act.
    void AddActParameter(float StartTime, Param param, float ParameterValue, bool Lerp);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetParameter(std::string_view name, int value);
    void SetParameterBool(std::string_view name, bool value) override;
    void SetParameterFloat(std::string_view name, float value);
    int GetParameter(std::string_view name) const override;
    float GetParameterFloat(std::string_view name) const;
    bool GetParameterBool(std::string_view name) const;
    // The ready stance: the type by role unless forceID is above 0; with bForce its state is
    // played at once, otherwise "DefenseReady" is triggered.
    void SetReady(float LRValue, float LHValue, int forceID, bool bForce);

    // Placement. SetPosition keeps the feet on the ground (or on the mound surface).
    void SetPosition(engine::Vector3 p);
    void SetPosition_Y(engine::Vector3 p);
    void SetPosition_Force(engine::Vector3 p);
    void SetRotation(engine::Quaternion rotation);
    void RecordPosition(DEFENSE_REWIND_TIMING timing);
    engine::Vector3 GetRecordPosition(DEFENSE_REWIND_TIMING timing) const;
    engine::Quaternion GetRecordRotation(DEFENSE_REWIND_TIMING timing) const;

    void ActiveMoundCheck();
    void SetMoundCheckException(bool value) override;
    void Verify_MoundCheck();

    void SetupGoDugoutType(int type, float time) override;
    void SetupRoundingStartTime(float time, int roundingType) override;
    void SetRoundingType(ROUNDING_TYPE type) { RoundingType = type; }
    void SetOriginalFeetBaseCover(bool value) { OriginalFeetBaseCover = value; }

    DEFENSE_STATE_TYPE State = DEFENSE_STATE_TYPE::None;
    // The flags that send a frame the full way, side by side, so that the frame reads them at once.
    struct FullStep {
        bool IsHitCatchState = false;
        bool IsThrowCatchState = false;
        bool ActivateMoundCheck = false;
        bool CheckOutSide = false;
        // Each holds 0 or 1, so the word is not 0 exactly when one of them is set.
        bool Any() const { return std::bit_cast<std::uint32_t>(*this) != 0; }
    };
    FullStep fullStep;
    int StateParameter = 0;
    float CatchDelayEndTime = 0;
    float ThrowCatchToThrowMotionEndTime = 0;
    float EndMotionTime = 0;
    float PitcherRecoredNormalizedTime = 0;
    int goDugoutType = -1;
    float goDugoutTime = -1;
    float roundingStartTime = -1;
    ROUNDING_TYPE RoundingType = ROUNDING_TYPE::None;
    bool OriginalFeetBaseCover = false;
    bool LogTrigger = false;
    float MoundCheckTimerTick = 0;
    DPlayerFunc::MoundCast moundCast;
    float CurTime = 0;
    float BallHaveTime = 0;
    bool ToughCatch = false;
    bool DynamicCatch = false;

    float Safe_Zone_Start_Speed = 1;
    float Safe_Zone_Speed = 5;
    float Tough_Zone_Start_Speed = 1.5f;
    float Tough_Zone_Speed = 8;
    float Dynamic_Zone_Start_Speed = 1.75f;
    float Dynamic_Zone_Speed = 8.5f;
    float Full_Speed_Reach_Dist = DDefine::Full_Speed_Reach_Dist;
    float Tough_Zone_Chance = 1;
    float Dynamic_Zone_Chance = 1;
    float Linedrive_Chance = 1;
    float Fence_Play_Delay = 0;
    float Base_Throw_Speed_KPH = 150;
    float Base_Throw_Speed = 30;
    float Throw_Speed_Deviation = 5;
    float Throw_Front_Speed_Rate = 75;
    float Throw_Back_Speed_Rate = 95;
    float Throw_ForeHand_Speed_Rate = 70;
    float Throw_BackHand_Speed_Rate = 90;
    float Throw_TwoStep_Motion_Probability = 7;
    float Throw_Wide_Probability = 13;
    float Throw_CancelDelay_Probability = 10;

    engine::Vector3 CheckOutSideBeforePos{};

  private:
    template <typename T>
    T& AddAct();
    void UpdateMound();
    // On the mound: his feet kept on its surface until he steps off it.
    void FollowMound();
    // Whether his last finding off the mound still holds.
    bool StaysOffMound();
    // The mound check past that finding and past the bound (StaysOffMoundByBound).
    void FindMound();
    void UpdateCheckOutSide();
    // What SetPosition does, in line where his moves place him.
    void Place(engine::Vector3 p);
    // The frame Update and UpdateAll run.
    void Frame(float fTime, const BallManager* balls);
    // The frame with every check, for a fielder that has more to do than the mound check and his acts.
    void UpdateFully(float fTime, const BallManager* balls);
    void UpdateActs(float fTime, const BallManager* balls);
    // What an act's step left: spent, live, or to be asked of Spent once the walk knows no reaction
    // took the act out of the list.
    enum class ActLeft : std::uint8_t { Spent, Live, Ask };
    ActLeft RunAct(DAct* act, float fTime, const BallManager* balls, bool& animationFired);
    // The ball's or catcher's position for an act to look at; false when asking took acts out of
    // the list.
    bool LookTarget(engine::Vector3& look);
    // Whether the act's frame step can never do anything again.
    static bool Spent(const DAct& act);
    void RefreshLiveActs();
    // While every live act only waits for its time, the frame walk would change nothing: the times
    // that bound the wait, noted after a walk. Whatever sets an act up or moves its times drops
    // them; ending an act only makes the walk do less.
    struct ActsWait {
        bool valid = false;
        float through = 0;  // the clock at or below this
        float before = 0;   // and below this
    };
    ActsWait actsWait;
    void NoteActsWait();
    bool ActsIdleAt(float fTime) const {
        return actsWait.valid && fTime <= actsWait.through && fTime < actsWait.before;
    }

    Actor* actor = nullptr;
    static std::span<const ControllerParams::Entry> ParamTable();
    ControllerParams params{ParamTable()};
    DActPool actPool;  // before actList, which gives its acts' blocks back to it
    std::vector<DActPool::Ptr> actList;
    // The places in actList of the acts that are not spent, in list order: the frame walks only these.
    std::vector<uint32_t> liveActs;
    uint64_t actListCuts = 0;  // counts removals from actList
    std::map<DEFENSE_REWIND_TIMING, engine::Vector3> RecordedPosition;
    std::map<DEFENSE_REWIND_TIMING, engine::Quaternion> RecordedRotation;
    float BestHustleTime = std::numeric_limits<float>::max();
    float BestBackupTime = std::numeric_limits<float>::max();
    engine::Vector3 ownPosition{};  // where a fielder without a model stands
    // Where his standing point was when a mound check last read it: the model and its binding, the
    // tree's version, the standing point and its pose stamp then.
    struct FootPose {
        const ActorObject* model = nullptr;
        std::uint64_t binding = 0;
        std::uint64_t tree = 0;
        const engine::Transform* pelvis = nullptr;
        std::uint64_t stamp = 0;
    };
    FootPose offMound;  // found off the mound
    FootPose onMound;   // found on it as he follows it
    // Whether his standing point is still the one kept and still has that pose.
    bool KeepsFootPose(FootPose& kept);
    // Where his standing point was last told off the mound by the bound alone: the model and its
    // binding, the tree's version, the standing point, the root and its pose stamp then.
    struct BoundRoot {
        const ActorObject* model = nullptr;
        std::uint64_t binding = 0;
        std::uint64_t tree = 0;
        const engine::Transform* pelvis = nullptr;
        const engine::Transform* root = nullptr;
        std::uint64_t stamp = 0;
    };
    BoundRoot boundRoot;
    // How far his rig's offsets reach from the root, as last worked out: the chain's part from the
    // pelvis up to the root's child, with the pelvis, the root and the newest local stamp on that chain
    // then, and the whole, with the root's rotation and scale then.
    struct KeptReach {
        const engine::Transform* pelvis = nullptr;
        const engine::Transform* root = nullptr;
        std::uint64_t newest = 0;
        float chain = 0;
        bool rootKept = false;
        engine::Quaternion rootRotation{};
        engine::Vector3 rootScale{};
        float reach = 0;
    };
    KeptReach keptReach;
    // That reach, worked out again only for what changed; false when the pelvis is not below the root.
    bool RigReach(const engine::Transform& root, const engine::Transform& pelvis, float& reach);
    // Whether the bound alone tells him off the mound again, without looking his rig up.
    bool StaysOffMoundByBound();
    // The pose his root kept through the last mound step that left it as it was, with what that step
    // read: the model and its binding, the root and its pose stamp (which no other transform ever
    // takes, so it also tells the root and its place in the tree), the height modifier's bits, the
    // colliders', layers' and layer names' versions.
    struct MoundHold {
        const ActorObject* model = nullptr;
        std::uint64_t binding = 0;
        const engine::Transform* root = nullptr;
        std::uint64_t stamp = 0;
        std::uint32_t yModify = 0;
        std::uint64_t colliders = 0;
        std::uint64_t layers = 0;
        std::uint64_t names = 0;
        bool Holds(const ActorObject& m, float yMod) const;
    };
    MoundHold moundHold;
    // The latest step checked for leaving the field, and what the casts met then.
    struct OutsideCheck {
        bool valid = false;
        engine::Vector3 before{};
        engine::Vector3 pos{};
        std::uint64_t colliders = 0;
        std::uint64_t layers = 0;
        std::uint64_t names = 0;
        bool outside = false;
        bool Holds(engine::Vector3 b, engine::Vector3 p) const;
    };
    OutsideCheck outsideCheck;
};

}  // namespace Zelt::Mechanism
