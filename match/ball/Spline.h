#pragma once
#include <span>
#include <vector>

#include "engine/Quaternion.h"
#include "engine/Vector3.h"

// The path of a pitch through its control points, by a parameter t from 0 (release) to 1 (end).
// x follows a Catmull-Rom style cubic; y and z follow a curve blended by the ratio of consecutive
// steps, away from the last two segments. z, the distance toward the plate, is scaled by the
// throw ratio. Evaluation allocates nothing.
class Spline {
  public:
    int m_OrigNumPoints = 0;
    std::vector<engine::Vector3> m_OrigPoints;
    engine::Quaternion m_Rotation = engine::Quaternion::identity();
    engine::Vector3 m_StartPos;
    float m_fRatio = 0.0f;
    bool bInitialize = false;
    bool m_bApplyRotate = false;
    float m_fThrowRatio = 1.0f;
    bool isTool = false;

    // Copies the first numPoints points; true. A path needs three points at least: with fewer
    // (or fewer given than numPoints) it is refused with a logged error and evaluates to zero.
    bool Initialize(int numPoints, std::span<const engine::Vector3> points);

    void SetRatio(float ratio) { m_fRatio = ratio; }
    float GetRatio() const { return m_fRatio; }
    void SetThrowRatio(float ratio) { m_fThrowRatio = ratio; }
    void SetRotation(engine::Quaternion rotation) { m_Rotation = rotation; }
    engine::Quaternion GetRotation() const { return m_Rotation; }
    void SetApplyRotate(bool apply) { m_bApplyRotate = apply; }
    bool GetApplyRotate() const { return m_bApplyRotate; }
    void SetStartPos(engine::Vector3 start) { m_StartPos = start; }

    static engine::Vector3 tangent(engine::Vector3 p1, engine::Vector3 p2) { return (p1 - p2) * 0.5f; }

    // The path point at t in the path's own frame; zero before Initialize. t at or above 1 gives
    // the last point; t below 0 (or not a number) gives the first.
    engine::Vector3 FindSplinePoint(float t) const;
    // FindSplinePoint, turned by the rotation and moved to the start when rotation is applied.
    engine::Vector3 FindPosition(float t) const;
    engine::Vector3 FindPosition(engine::Quaternion rotation, engine::Vector3 start, float t) const;
    engine::Vector3 FindABSPosition(float t) const { return FindSplinePoint(t); }
};
