/*
 * Turns a leg time into a point on a prepared section: the straight stretch by share of time, then
 * the curve by distance run, looked up in the stored chords so that his speed stays even.
 */
#include "match/sim/offence/RunnerAIMove_Curve.h"

#include <cmath>

#include "tables/RunnerMotionConstTBL.h"

namespace Zelt::Mechanism {
namespace {

engine::Vector3 Bezier(const RunPathData& p, float b) {
    const float u = 1 - b;
    return p.startCurvePos * (u * u) + p.bazierCurvePos * (2 * b * u) + p.endPos * (b * b);
}

// The curve parameter at arc length s, by the stored chords; 1 past the last chord.
float CurveParameter(const RunPathData& p, float s) {
    const float count =
        std::floor(RunnerMotionConstTBL::GetData(RunnerMotionConstType::defaultBazierSectionCount));
    if (count <= 0) return 1;
    float before = 0;
    for (std::size_t k = 0; k < p.curveSectionList.size(); ++k) {
        const float chord = p.curveSectionList[k];
        if (s <= before + chord) {
            const float within = chord > 0 ? (s - before) / chord : 0.0f;
            // With count 2, chords 2 and 3 and s = 3.5, half of the second chord is run, giving (1
            // + 0.5) / 2 = 0.75.
            return (static_cast<float>(k) + within) / count;
        }
        before += chord;
    }
    return 1;
}

}  // namespace

void RunnerAIMove_Curve::SetPath(const RunPathData* section, bool, float moveStartTime) {
    currPath = section;
    startTime = moveStartTime;
    setupDone = true;
    moveEnd = false;
}

void RunnerAIMove_Curve::Reset() {
    RunnerAIMove::Reset();
    forecastPath = nullptr;
}

engine::Vector3 RunnerAIMove_Curve::PointAt(const RunPathData& p, float t) {
    if (t < p.linearMoveTime) return p.startPos + (p.startCurvePos - p.startPos) * (t / p.linearMoveTime);
    const float straight = engine::Vector3::Distance(p.startPos, p.startCurvePos);
    const float curveTime = p.reachTime - p.linearMoveTime;
    // A curve of no time is already run through.
    const float share = curveTime > 0 ? (t - p.linearMoveTime) / curveTime : 1.0f;
    // totalDist includes the straight stretch, so that is taken off first: 27 in all with 12
    // straight and share 0.4 gives s = 6.
    return Bezier(p, CurveParameter(p, share * (p.totalDist - straight)));
}

void RunnerAIMove_Curve::Place(float t) {
    const RunPathData& p = *currPath;
    const engine::Vector3 point = PointAt(p, t);
    // He is turned before he is moved; once he stood on the point, it would give no direction to
    // face.
    LookAt(t < p.linearMoveTime ? p.startCurvePos : point);
    SetPosition(point);
}

}  // namespace Zelt::Mechanism
