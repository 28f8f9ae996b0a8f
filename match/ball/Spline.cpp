/*
 * Evaluates a pitch path. Initialize must accept the control points first; FindSplinePoint then
 * finds the segment and the point on it, and FindPosition places that point in the world.
 */
#include "match/ball/Spline.h"

#include "engine/Log.h"

using engine::Vector3;

bool Spline::Initialize(int numPoints, std::span<const Vector3> points) {
    // The test for fewer than 3 comes first, so a negative count never reaches the unsigned cast,
    // where it would turn huge.
    if (numPoints < 3 || static_cast<std::size_t>(numPoints) > points.size()) {
        engine::Log::Error("[BALL] a pitch path needs 3 points or more ({0} of {1} given); path refused",
                           numPoints, points.size());
        bInitialize = false;
        m_OrigNumPoints = 0;
        m_OrigPoints.clear();
        return false;
    }
    m_OrigNumPoints = numPoints;
    m_OrigPoints.assign(points.begin(), points.begin() + numPoints);
    m_fRatio = 0.0f;
    bInitialize = true;
    return true;
}

Vector3 Spline::FindSplinePoint(float t) const {
    if (!bInitialize) return Vector3::zero();
    const int n = m_OrigNumPoints;
    const std::vector<Vector3>& p = m_OrigPoints;
    int a;
    float s;
    if (t >= 1.0f) {
        a = n - 2;
        s = 1.0f;
    } else {
        // Written as a negated test so that a NaN, which fails every comparison, also becomes 0.
        if (!(t > 0.0f)) t = 0.0f;
        // With 5 points and t = 0.6, 4 * 0.6 = 2.4 gives segment a = 2 and s = 0.4.
        a = static_cast<int>(static_cast<float>(n - 1) * t);
        s = static_cast<float>(n - 1) * t - static_cast<float>(a);
        if (a > n - 2) {  // t a hair below 1 rounded up
            a = n - 2;
            s = 1.0f;
        }
    }
    Vector3 m0, m1;
    // The end points lack a neighbour on one side, so their tangents use the end segment alone;
    // the other branches would read p[-1] or p[n].
    if (a == 0) {
        m0 = tangent(p[1], p[0]);
        m1 = tangent(p[2], p[0]);
    } else if (a < n - 2) {
        m0 = tangent(p[a + 1], p[a - 1]);
        m1 = tangent(p[a + 2], p[a]);
    } else {
        m0 = tangent(p[a + 1], p[a - 1]);
        m1 = tangent(p[a + 1], p[a]);
    }
    float s2 = s * s, s3 = s2 * s;
    // Cubic Hermite form: s = 0 gives p[a] and s = 1 gives p[a + 1], so the path passes through
    // its control points.
    Vector3 h = p[a] * (2 * s3 - 3 * s2 + 1) + m0 * (s3 - 2 * s2 + s) + p[a + 1] * (-2 * s3 + 3 * s2) +
                m1 * (s3 - s2);
    if (a < n - 3) {
        // The step-ratio blend P[a] + (1 + (1 - s)(-0.5)(d1 / d0 - 1)) s d0, multiplied out so that
        // a repeated value (d0 = 0) gives the straight step instead of a division by zero.
        for (int k = 1; k <= 2; ++k) {
            // Index 1 is y and 2 is z. With d0 = 2, d1 = 4 and s = 0.5 the value is p[a] + 1 -
            // 0.25.
            float d0 = p[a + 1][k] - p[a][k];
            float d1 = p[a + 2][k] - p[a + 1][k];
            h[k] = p[a][k] + s * d0 - 0.5f * s * (1 - s) * (d1 - d0);
        }
    }
    return {h.x, h.y, h.z * m_fThrowRatio};
}

Vector3 Spline::FindPosition(float t) const {
    if (!m_bApplyRotate) return FindSplinePoint(t);
    return FindPosition(m_Rotation, m_StartPos, t);
}

Vector3 Spline::FindPosition(engine::Quaternion rotation, Vector3 start, float t) const {
    // The rotation comes first, so it turns the path about its own origin and not about the start.
    return rotation * FindSplinePoint(t) + start;
}
