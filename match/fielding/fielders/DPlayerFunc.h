#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Vector3.h"
#include "match/fielding/coordinator/DEFENSE_DIRECTION.h"
#include "match/fielding/coordinator/DEFENSE_RUN_TYPE.h"

class BallPhysics;

namespace Zelt::Mechanism {

class DPlayer;

// Ground geometry of fielders: distances, the side of a target seen from a fielder, run kinds
// and their facings. Angles are signed ground-plane degrees from the reference direction to the
// target; ForeHand is the glove side, BackHand across the body.
class DPlayerFunc {
  public:
    // Distance between the two points with both heights dropped. Inline, and on the two ground
    // axes alone (the dropped one adds an exact zero): every fielder on the run asks it of the mound
    // every step.
    static float Distance(engine::Vector3 a, engine::Vector3 b) {
        const float dx = a.x - b.x;
        const float dz = a.z - b.z;
        return std::sqrt(dx * dx + dz * dz);
    }

    // Four-way sides of target seen along forward (Front within 45 degrees).
    static DEFENSE_DIRECTION CalcDirection(engine::Vector3 forward, bool isLeftHand, engine::Vector3 target,
                                           float& fAngle);
    // The same along the direction from -> to; its glove side is the opposite sign.
    static DEFENSE_DIRECTION CalcDirection(engine::Vector3 from, engine::Vector3 to, bool isLeftHand,
                                           engine::Vector3 target);
    // Front from -45 to 30 degrees on the glove side's sign; the side bands reach 150 degrees.
    static DEFENSE_DIRECTION CalcDirection_WideForeHand(engine::Vector3 forward, bool isLeftHand,
                                                        engine::Vector3 target);
    // Front within 30 degrees, sides to 150.
    static DEFENSE_DIRECTION CalcDirection_WideSide(engine::Vector3 forward, bool isLeftHand,
                                                    engine::Vector3 target, float& fAngle);
    // Front within 60 degrees, sides to 120.
    static DEFENSE_DIRECTION CalcDirection_Narrow_Side(engine::Vector3 forward, bool isLeftHand,
                                                       engine::Vector3 target, float& fAngle);
    // Front within the tag's front angle; otherwise a side, never Back.
    static DEFENSE_DIRECTION CalcDirection_Tag(engine::Vector3 forward, bool isLeftHand,
                                               engine::Vector3 target, float& fAngle);
    // Eight-way sides along forward.
    static DEFENSE_DIRECTION CalcDirection2(engine::Vector3 forward, bool isLeftHand, engine::Vector3 target,
                                            float& fAngle);
    // Eight-way sides along from -> to.
    static DEFENSE_DIRECTION CalcDirection2(engine::Vector3 from, engine::Vector3 to, bool isLeftHand,
                                            engine::Vector3 target);

    // The directional run type of a run toward target: Fast (30) and the pitcher's PitcherFast
    // (130) and RunToBase (200) get their Front, Back, ForeHand or BackHand variant; a fielder
    // other than the pitcher turns his back only beyond 110 degrees. Other types stay as given.
    static int GetDirectionalRunType(const DPlayer* player, DEFENSE_RUN_TYPE type, engine::Vector3 target,
                                     engine::Vector3 forward);
    // The point a fielder faces while starting a run of that directional run type.
    static engine::Vector3 GetRotateTarget_ByRunType(int runType, engine::Vector3 start,
                                                     engine::Vector3 target, bool isLeftHand);
    // When the head look starts for that run: 1.2 s later for the runs that start facing away.
    static float GetHeadLookStartTimeByRunType(int runType, float time);
    // A point behind the catch the fielder reaches at his safe speed between 0.1 s and
    // HitCatchTime - 0.1 s, toward where the ball is at his best backup time; false without one.
    static bool CalcBackupPosition(const DPlayer* player, const BallPhysics* ball, float HitCatchTime,
                                   engine::Vector3& BackupPos, float& StartTime, float& EndTime);
    static bool CalcBackupPosition(const DPlayer* player, const BallPhysics* ball, float HitCatchTime,
                                   engine::Vector3& BackupPos);
    // The point moved onto the floor or mound surface under it, plus fYMod; over empty space the
    // point keeps its own height.
    static engine::Vector3 GetMoundCheckPosition(engine::Vector3 point, float fYMod);
    // What the latest floor cast below a point met. A fielder keeps one: on the mound it asks the same
    // point every step, and the answer holds while the colliders and the layers stay the same.
    struct MoundCast {
        bool valid = false;
        std::uint32_t xBits = 0;
        std::uint32_t zBits = 0;
        int mask = 0;
        std::uint64_t collidersVersion = 0;
        std::uint64_t layersVersion = 0;
        bool hit = false;
        float hitY = 0;
        // Earlier casts of the same colliders, layers and mask, by point: a delivery on the mound
        // passes the same points pitch after pitch. Filled on the first cast.
        struct Seen {
            std::uint32_t xBits = 0;
            std::uint32_t zBits = 0;
            std::uint32_t epoch = 0;  // of the colliders, layers and mask it was cast with
            bool hit = false;
            float hitY = 0;
        };
        std::vector<Seen> seen;
        std::uint32_t epoch = 0;  // of the mask and versions above, as of the last cast
    };
    static engine::Vector3 GetMoundCheckPosition(engine::Vector3 point, float fYMod, MoundCast& last);

  private:
    // The four-way bands with a front half-width and a side limit; forehand is the positive side
    // unless reversed.
    static DEFENSE_DIRECTION FourWay(float a, float front, float side, bool foreHandPositive);
    static DEFENSE_DIRECTION EightWay(float a, bool foreHandPositive);
};

}  // namespace Zelt::Mechanism
