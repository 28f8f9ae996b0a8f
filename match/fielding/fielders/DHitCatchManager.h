#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/Vector3.h"
#include "match/fielding/fielders/DHitCatchInfo.h"
#include "match/fielding/fielders/DHitCatchParseBoundBall.h"

enum class E_PLAYER_POSITION;
class BallPhysics;

namespace Zelt::Mechanism {

class DefenseManager;
class DPlayer;

// Who takes the batted ball, where, when, in which speed zone and with which motion: decided once
// per batted ball from its whole precomputed path, before anyone moves. The ball's low stretches
// are cut from the path, every fielder's earliest catch is searched on them, one fielder is
// picked by fixed rules (a fly goes to the shortest run, outfielders over far infielders; the
// first baseman yields to the second baseman or the pitcher; the shortstop takes from the third
// baseman with runners on), and a hard catch may become a safe one.
class DHitCatchManager {
  public:
    explicit DHitCatchManager(DefenseManager* cm);

    // No catch decided.
    void Reset();
    // The decision for one batted ball. Nothing is set up when no fielder exists.
    void OnHit(const BallPhysics& ball);
    // Rebuilds a catch from the net-play hit message, in the order the sender wrote it.
    void Setup_By_Network(uint8_t hitBallCatchType, uint8_t defenseRole, uint8_t catchType,
                          uint8_t catchSpeedType, uint8_t Dir, uint8_t MoveType, bool IsFly, bool IsFencePlay,
                          float posX, float posZ, float Height, float Time, float CatchAngle, float BallSpeed,
                          float AverageSpeedOfPlayer, float RemainTimeWithBestSpeed, int MotionParameter);

    // The decision's steps.
    void Parse_Ball_Catchable_Range(const BallPhysics& ball);
    const DHitCatchInfo* Decide_Catch(const std::vector<const DHitCatchInfo*>& candidates) const;
    const DHitCatchInfo* SafeCatchCheck(const DHitCatchInfo* info, const BallPhysics& ball);
    // A ground ball to an infielder turned into one where he waits for the ball.
    DHitCatchInfo* WaitCatchCheck(DHitCatchInfo* info, const BallPhysics& ball) const;
    const std::vector<DHitCatchParseBoundBall>& CatchableBoundBallList() const {
        return catchableBoundBallList;
    }

    DPlayer* CatchPlayer() const { return Info ? Info->Player : nullptr; }
    E_PLAYER_POSITION CatchPlayerRole() const;
    engine::Vector3 CatchPos() const { return Info ? Info->Position : engine::Vector3::zero(); }
    engine::Vector3 StartPos() const { return Info ? Info->StartPos : engine::Vector3::zero(); }
    float Time() const { return Info ? Info->Time : std::numeric_limits<float>::max(); }
    DEFENSE_HIT_CATCH_TYPE CatchType() const { return Info ? Info->Type : DEFENSE_HIT_CATCH_TYPE::None; }
    const DHitCatchMotionInfo* MotionData() const { return Info ? Info->MotionInfo : nullptr; }
    HIT_CATCH_MOVE_TYPE MoveType() const {
        return Info ? Info->MoveType : HIT_CATCH_MOVE_TYPE::AT_BALL_REACH_TIME;
    }
    bool IsToEndMotion() const { return Info && Info->IsToEndMotion; }
    bool InfieldCatch() const;
    DHitCatchInfo* GetCatchInfo() { return Info ? &*Info : nullptr; }
    // A running catch still under way on the defence clock.
    bool IsOnRunningCatch() const;
    // The unit vector from the start to the catch point; zero before a set-up.
    engine::Vector3 GetMoveVector() const;
    void Update() {}

    bool SetupDone = false;
    bool PlayDone = false;
    DefenseManager* dManager;
    std::optional<DHitCatchInfo> Info;
    float MoveEndTime = std::numeric_limits<float>::max();

  private:
    void CheckPlayerFenceHit();

    std::vector<DHitCatchParseBoundBall> catchableBoundBallList;
    std::array<DHitCatchInfo, 9> candidateRecords;  // one per fielding role, reused every ball
    std::vector<const DHitCatchInfo*> candidates;
    DHitCatchInfo safeRecord;
};

}  // namespace Zelt::Mechanism
