/*
 * Works out the fielder's place from the clock alone, not from the previous frame, so uneven
 * frames add no drift. Setup stores the move, Update passes PositionAt's point to the setter, and
 * SetEnd makes the final placement.
 */
#include "match/fielding/acts/DActMove.h"

#include <cstring>
#include <utility>

#include "engine/Mathf.h"

namespace Zelt::Mechanism {

void DActMove::Setup(GetPositionDelegate getPos, SetPositionDelegate setPos, float startTime, float endTime,
                     engine::Vector3 startPos, engine::Vector3 endPos, bool atStartTimePos, bool accel,
                     float fullSpeedReachDist) {
    GetPos = std::move(getPos);
    SetPos = std::move(setPos);
    m_StartTime = startTime;
    m_EndTime = endTime;
    m_StartPos = startPos;
    m_EndPos = endPos;
    m_AtStartTimePos = atStartTimePos;
    m_Accel = accel;
    m_FullSpeedReachDist = fullSpeedReachDist;
    End = false;
}

bool DActMove::Update(float fTime) { return Update(fTime, SetPos); }

engine::Vector3 DActMove::PositionAt(float fTime) const {
    float T = m_EndTime - m_StartTime;
    float s = fTime - m_StartTime;
    // A zero or negative duration gives the end point, which also keeps the divisions by T below
    // valid.
    if (T <= 0 || s >= T) return m_EndPos;
    if (s <= 0) return m_StartPos;
    if (!m_Accel) return m_StartPos + (m_EndPos - m_StartPos) * (s / T);
    const Path& p = PathNow();
    const float D = p.length;
    float covered;
    if (T < 1.0f) {
        covered = s * 0.5f * engine::Mathf::Lerp(0.0f, 2.0f * D / T, s / T);
    } else {
        // The first second covers v / 2 and the rest v * (T - 1), together D: 10.5 over 4 seconds
        // gives v = 3, with 1.5 covered at s = 1 and 7.5 at s = 3.
        float v = D / (T - 0.5f);
        covered = s < 1.0f ? s * 0.5f * engine::Mathf::Lerp(0.0f, v, s) : v * (s - 0.5f);
    }
    return m_StartPos + p.direction * covered;
}

const DActMove::Path& DActMove::PathNow() const {
    // Compared by bits, so a value that is not a number, or a signed zero, is worked out afresh.
    if (!path.valid || std::memcmp(&path.start, &m_StartPos, sizeof m_StartPos) != 0 ||
        std::memcmp(&path.end, &m_EndPos, sizeof m_EndPos) != 0) {
        // Reached again after Update replaces m_StartPos with the fielder's current position.
        const engine::Vector3 v = m_EndPos - m_StartPos;
        path = {true, m_StartPos, m_EndPos, v.magnitude(), v.normalized()};
    }
    return path;
}

void DActMove::SetEnd() {
    if (!SetPos || End) return;
    SetPos(m_EndPos);
    End = true;
}

void DActMove::ReCalcCurTime(float CurTime) {
    // Both times shift equally, so the duration and profile stay the same.
    m_StartTime -= CurTime;
    m_EndTime -= CurTime;
}

}  // namespace Zelt::Mechanism
