#pragma once
#include "engine/Vector3.h"
#include "match/fielding/acts/DAct.h"

namespace Zelt::Mechanism {

// Moves the fielder from m_StartPos to m_EndPos between two clock times, at constant speed or
// with the accelerated profile of a real run:
//  - under a second, uniform acceleration from rest, arriving with speed 2D/T;
//  - a second or more, a full speed v = D / (T - 0.5) reached after exactly one second of uniform
//    acceleration, then held to the end.
class DActMove : public DAct {
  public:
    DActMove() : DAct(D_ACT_TYPE::Move) {}

    void Setup(GetPositionDelegate getPos, SetPositionDelegate setPos, float startTime, float endTime,
               engine::Vector3 startPos, engine::Vector3 endPos, bool atStartTimePos, bool accel,
               float fullSpeedReachDist);
    // True on the first frame after m_StartTime, which only marks the start; later frames place
    // the fielder, and the frame at or after m_EndTime places him at m_EndPos and ends the act.
    bool Update(float fTime);
    // The same step with each placement made through place, which must place as SetPos does: the
    // fielder's own walk calls his placement directly, every frame of every run.
    template <typename Place>
    bool Update(float fTime, Place&& place);
    // Places the fielder at m_EndPos and ends the act.
    void SetEnd();
    // Ends the act where the fielder stands.
    void ForceEnd() { End = true; }
    // Keeps the move's place in the play when the clock restarts from CurTime.
    void ReCalcCurTime(float CurTime);
    // Where the profile puts the fielder at clock time fTime.
    engine::Vector3 PositionAt(float fTime) const;

    GetPositionDelegate GetPos;
    SetPositionDelegate SetPos;
    float m_StartTime = 0;
    float m_EndTime = 0;
    engine::Vector3 m_StartPos{};
    engine::Vector3 m_EndPos{};
    bool m_AtStartTimePos = false;  // take the start from the fielder when the move begins
    bool m_Accel = false;
    float m_FullSpeedReachDist = 0;

  private:
    // The accelerated run's length and direction, worked out again only when the start or the end
    // is no longer the one they were worked out from: a run asks them every frame.
    struct Path {
        bool valid = false;
        engine::Vector3 start{};
        engine::Vector3 end{};
        float length = 0;
        engine::Vector3 direction{};
    };
    mutable Path path;
    const Path& PathNow() const;
};

template <typename Place>
bool DActMove::Update(float fTime, Place&& place) {
    if (!SetPos || End || fTime <= m_StartTime) return false;
    if (!Start()) {
        SetStart(true);
        return true;
    }
    if (fTime >= m_EndTime || m_EndTime <= m_StartTime) {
        SetEnd();
        return false;
    }
    if (m_AtStartTimePos) {
        if (GetPos) m_StartPos = GetPos();
        m_AtStartTimePos = false;
    }
    place(PositionAt(fTime));
    return false;
}

}  // namespace Zelt::Mechanism
