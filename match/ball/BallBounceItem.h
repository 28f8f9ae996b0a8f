#pragma once
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Quaternion.h"
#include "engine/physics/CastRegion.h"
#include "engine/physics/TriangleBvh.h"
#include "match/ball/Attribute.h"

namespace engine {
class GameObject;
}

// One airborne piece of a ball path. The ball leaves its start point with a speed, elevation and
// heading, flies under gravity with a drag on its horizontal speed, and ends at the first contact:
// the ground (the ball's centre at 0.02) or a stadium object met by casts along the curve. Times
// are local (0 = the segment's start) unless named absolute; distances are metres.
class BallBounceItem {
  public:
    BallBounceItem();

    // Clears the segment's launch and contact; keeps the settings a path gives it before (the two
    // flags, the drags, AfterFence) and the mass, gravity and bounce index its launch sets.
    void Initialize();
    // Computes the segment from a force (a momentum; game units unless bConverted). True with
    // IsUsed false when the ball is on the ground and does not rise; false when no contact can be
    // found (no real contact time, or a contact without movement); the segment is then unusable.
    bool AddForce(float fForce, bool bConverted, bool bIsThrowBall, int BounceIdx);

    // World position at local time fTime. Past the apex the height never falls below the contact's.
    engine::Vector3 CalcPosition(float fTime) const;
    // Force (mass times speed along the curve) at local time fTime.
    float CalcForceAtTime(float fTime) const;
    // The later local time at which the height fTargetY is reached from fStartY; NaN if never.
    float CalcImpactTime(float fStartY, float fTargetY) const;
    // Local time at which the horizontal distance from the start reaches fZPos; the contact time
    // for a distance beyond the contact point.
    float GetZPosTime(float fZPos) const;
    // Local forward distance over the whole segment; 0 when start >= end.
    float GetImpactZPos() const;
    engine::Vector3 GetYPos(float fY, float& fTime) const;
    // The two passes (local times, t1 <= t2) through fTargetY from fStartY; for a height above the
    // apex t1 = end time, t2 = 0. False with -1 when they cannot be found.
    bool GetYPosTime(float fStartY, float fTargetY, float& fTime1, float& fTime2) const;
    // The same by sampling the curve every 0.05 s.
    bool GetYPosTime(float yPos, float& fTime1, float& fTime2) const;
    // The local windows [start1, end1] and [start2, end2] in which the ball is below fHeight.
    bool GetCatchableRange(float fHeight, float& start1, float& end1, float& start2, float& end2) const;
    // A ray from start to end against Mask; true with point, attribute and normal when the object
    // met has an Attribute.
    static bool WorldInterSection(engine::Vector3 v3StartPos, engine::Vector3 v3EndPos, int Mask,
                                  engine::Vector3& v3ImpactPos, Attribute*& pickAttr,
                                  engine::Vector3& v3PickedNormal);
    static float TriangleXDist(engine::Vector3 a, engine::Vector3 b);
    static float TriangleYDist(engine::Vector3 a, engine::Vector3 b);

    // Apex height plus the start height (the fielding AI's thresholds are set against this value).
    float GetMaxY() const;
    // In use and start <= fTime <= end (absolute). Inline: the ball's follow asks it of every
    // segment each step.
    bool CheckMyTimeRange(float fTime) const {
        if (!IsUsed) return false;
        if (m_fStartTime != m_fEndTime) return m_fStartTime <= fTime && fTime <= m_fEndTime;
        return true;
    }

    void SetMass(float m) { m_fMass = m; }
    void SetLHDegree(float d) { m_fLHDegree = d; }
    float GetLHDegree() const { return m_fLHDegree; }
    void SetLRDegree(float d) { m_fLRDegree = d; }
    float GetLRDegree() const { return m_fLRDegree; }
    void SetRotate(engine::Quaternion q) { m_Rotate = q; }
    engine::Quaternion GetRotate() const { return m_Rotate; }
    void SetStartPos(engine::Vector3 p) { m_v3StartPos = p; }
    engine::Vector3 GetStartPos() const { return m_v3StartPos; }
    void SetStartTime(float t) { m_fStartTime = t; }
    float GetStartTime() const { return m_fStartTime; }
    void SetEndTime(float t) { m_fEndTime = t; }
    float GetEndTime() const { return m_fEndTime; }
    float GetMaxTime() const { return m_fMaxTime; }
    bool GetUsedItem() const { return m_bUse; }
    float GetForce() const { return m_fForce; }
    float GetImpactTime() const { return m_fImpactTime; }
    engine::Vector3 GetImpactPos() const { return m_v3ImpactPos; }
    engine::Vector3 GetImpactInVector() const { return m_v3ImpactInVector; }
    engine::Vector3 GetImpactOutVector() const { return m_v3ImpactOutVector; }
    float GetImpactLRDegree() const { return m_fImpactLRDegree; }
    float GetImpactLHDegree() const { return m_fImpactLHDegree; }
    MeshAttribute GetImapctMeshAttribute() const { return m_MAttribute; }
    int GetTargetID() const { return targetID; }
    bool GetFenceCollision() const { return m_bFenceCollision; }
    engine::Vector3 GetRealPickImpactPos() const { return m_v3RealPickImpactPos; }
    engine::Vector3 GetHomeRunPos() const { return m_HomeRunPos; }
    bool IsOverFence() const { return m_bHomeRunChecker; }
    void SetOverFence(bool b) { m_bHomeRunChecker = b; }
    bool IsOutFence() const { return m_bOutFence; }
    void SetOutFence(bool b) { m_bOutFence = b; }
    void SetHomeRunTime(float t) { m_HomeRunTime = t; }
    // Absolute time of the home-run checker crossing.
    float GetOverFenceTime() const { return m_fStartTime + m_HomeRunTime; }
    // Turns the heading by fSliceAngle away from the centre line, starting at fSlicePoint of the
    // ground time; a non-finite angle or point gives no slice.
    void SetSlice(bool bSlice, float fSliceAngle, float fSlicePoint);

    bool NEW_BOUND = true;
    bool NEW_AIR_RESIST = true;
    bool IsUsed = false;
    float m_fForce = 0;
    float m_fVelocity = 0;
    float m_fLRDegree = 0;
    float m_fLHDegree = 0;
    float m_fMass = 0;
    int m_BoundIdx = 0;
    engine::Quaternion m_Rotate;
    engine::Vector3 m_v3StartPos;
    float m_fImpactTime = 0;
    bool m_bFenceCollision = false;
    engine::Vector3 m_v3ImpactPos;
    engine::Vector3 m_v3ImpactInVector;
    engine::Vector3 m_v3ImpactOutVector;
    engine::Vector3 m_v3RealPickImpactPos;
    float m_fImpactLRDegree = 0;
    float m_fImpactLHDegree = 0;
    float m_fMaxTime = 0;
    float m_fGroundImpactTime = 0;
    MeshAttribute m_MAttribute = MeshAttribute::Max;
    int targetID = 0;
    bool m_bHomeRunChecker = false;
    bool m_bOutFence = false;
    float m_fStartTime = 0;
    float m_fEndTime = 0;
    engine::Vector3 m_HomeRunPos;
    float m_HomeRunTime = 0;
    bool m_bUse = false;
    float m_fGravity = 9.81f;
    bool m_bSlice = false;
    float m_fSliceBaseAngle = 0;
    float m_fSliceAngle = 0;
    float SliceStartPoint = 0;
    bool AfterFence = false;
    float AirResistDecreaseThrowBall = -1;
    float AirResistDecreasePer10ThousandSec = 1;
    // Horizontal distance from the start and its local time, every 0.1 s and at the ground
    // contact. Made on the first question that needs it: most segments are never asked.
    const std::vector<float>& ZPosList() const;
    const std::vector<float>& ZPosTimeList() const;

  private:
    // What a collision search met.
    struct Contact {
        float time = -1;
        engine::Vector3 point, dir, normal;
        engine::GameObject* object = nullptr;
        Attribute* attribute = nullptr;
    };

    static constexpr int kCoarseSteps = 20;
    // The curve's positions at every twentieth of a span from the start: where the coarse casts
    // of a collision search go, shared by the searches over the same span.
    struct Samples {
        static constexpr int kParts = 4;
        static constexpr int kStepsPerPart = kCoarseSteps / kParts;
        float span = -1;
        std::array<engine::Vector3, kCoarseSteps + 1> at;
        engine::Bounds bounds;                    // of `at`: what the coarse casts can reach
        std::array<engine::Bounds, kParts> part;  // of each run of kStepsPerPart casts
    };

    // The launch speed's vertical and forward parts, kept for the speed and elevation last asked
    // about: every point of the curve needs them.
    struct LaunchParts {
        uint32_t velocityBits = 0, degreeBits = 0;
        bool known = false;
        float vy = 0, vx = 0;
    };
    const LaunchParts& Parts() const {
        const uint32_t velocity = std::bit_cast<uint32_t>(m_fVelocity);
        const uint32_t degree = std::bit_cast<uint32_t>(m_fLHDegree);
        if (!parts_.known || parts_.velocityBits != velocity || parts_.degreeBits != degree) SplitLaunch();
        return parts_;
    }
    void SplitLaunch() const;

    engine::Vector3 LocalPosition(float t) const;
    float LocalForward(float t) const;
    engine::Quaternion RotationAt(float t) const;
    // The distance table's times, when the launch left it owed; its distances NaN but the last.
    void ParseZPos() const;
    // The table's distance at `index`, worked out the first time it is asked.
    float TableDistance(size_t index) const;
    // The table's distances grow with its times, but for rounding.
    bool DistanceGrows() const;
    // fDistance, a distance of the path, is short of fZPos by more than its rounding.
    bool ClearlyShort(float fDistance, float fZPos) const;
    // Of a table whose distances grow, an entry before the contact's (0 when none) that no entry
    // up to it passes fZPos.
    size_t LastClearlyShort(float fZPos) const;
    // The flight ends farther out than it is at any earlier table time, by more than the float
    // path can stray: its distance search then ends at the contact without the table.
    bool EndsFarthestOut(float fEndDistance) const;
    // Where the whole curve of a collision search can go, when that is worked out, and the
    // colliders near it on the search's masks, gathered once each.
    struct Reach {
        bool known = false;
        engine::Bounds box;
        struct Kept {
            int mask = 0;
            std::optional<engine::CastRegion> region;
        };
        std::array<Kept, 4> kept;
        // The colliders on mask near the box; null when the box is not known.
        const engine::CastRegion* On(int mask);
    };
    // False when the curve's box is known and no collider the collision search could stop at is
    // near it: the search can end at none.
    bool MayMeetAnything(bool bIsThrowBall, Reach& reach) const;
    // A batted ball's floor search stops it only on the mound: the rest of the floor it lands on
    // without one. False when the curve's box is known and no mound is near it.
    bool MoundNear(Reach& reach) const;
    // A box holding every point of the curve from 0 to fSpan, with room to spare; false when that is
    // not worked out for this segment.
    bool ReachOf(float fSpan, engine::Bounds& reach) const;
    void HomeRunWallCheck(float span, Samples& samples, Reach& reach);
    bool BallCollisionCheck(bool bIsThrowBall, Samples& samples, Reach& reach, Contact& contact);
    void SampleSpan(float fSpan, Samples& samples) const;
    bool CollisionCheck(int Mask, const Samples& samples, Reach& reach, Contact& contact) const;
    void CalcReflectDir(engine::Vector3 v3Direction, engine::Vector3 v3Normal, bool bIsThrowBall,
                        bool bGroundReflect);
    bool FinishWithContact(const Contact& contact);
    bool FinishOnGround(bool bIsThrowBall);
    float HorizontalDistance(engine::Vector3 p) const;

    mutable LaunchParts parts_;
    mutable std::vector<float> zPosList_;
    mutable std::vector<float> zPosTimeList_;
    mutable bool zPosOwed_ = false;
    // The distance at the ground contact, the table's last entry.
    float zPosEnd_ = 0;
    // The horizontal distance at each tenth of every step of ZPosList, NaN until a query needs
    // it; forgotten when the table is made again.
    mutable std::vector<float> fineZPos_;
};
