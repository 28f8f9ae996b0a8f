#include "match/ball/BallBounceItem.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/physics/CastRegion.h"
#include "engine/physics/Collider.h"
#include "match/ball/BallPhysicsConstantsTBL.h"
#include "match/ball/BallPhysicsUtil.h"
#include "match/ball/BallUtility.h"
#include "match/situation/DDefine.h"

using engine::Quaternion;
using engine::Vector3;
using U = BallPhysicsUtil;

namespace {

constexpr float kFineStep = 0.1f;
constexpr float kTableStep = 0.1f;
constexpr int kFineParts = 10;  // a distance lookup walks a table step in tenths
// Room for the distance table of a 50 s flight, so launches never grow it.
constexpr size_t kTableCapacity = 512;
// No flight or bounce of a baseball lasts this long; a segment that would (constants out of any
// real range) is not used, rather than tabulated step by step.
constexpr float kMaxSegmentSeconds = 50.0f;

bool Finite(float v) { return std::isfinite(v); }
bool Usable(float t) { return Finite(t) && t >= 0.0f; }

}  // namespace

BallBounceItem::BallBounceItem() = default;

void BallBounceItem::Initialize() {
    IsUsed = false;
    m_fStartTime = 0;
    m_fLRDegree = m_fLHDegree = 0;
    m_fForce = m_fVelocity = 0;
    m_Rotate = Quaternion::identity();
    m_v3StartPos = {};
    m_fImpactTime = 0;
    m_bFenceCollision = false;
    m_v3ImpactPos = {};
    m_v3ImpactInVector = m_v3ImpactOutVector = m_v3RealPickImpactPos = {};
    m_fImpactLRDegree = m_fImpactLHDegree = 0;
    m_fMaxTime = m_fGroundImpactTime = 0;
    m_fEndTime = 0;
    m_HomeRunPos = {};
    m_HomeRunTime = 0;
    m_bHomeRunChecker = m_bOutFence = false;
    m_MAttribute = MeshAttribute::Max;
    targetID = 0;
    m_bUse = false;
    m_bSlice = false;
    m_fSliceBaseAngle = m_fSliceAngle = SliceStartPoint = 0;
    zPosList_.clear();
    zPosTimeList_.clear();
    fineZPos_.clear();
    zPosOwed_ = false;
    zPosEnd_ = 0;
}

void BallBounceItem::SplitLaunch() const {
    parts_ = {std::bit_cast<uint32_t>(m_fVelocity), std::bit_cast<uint32_t>(m_fLHDegree), true,
              m_fVelocity * std::sin(m_fLHDegree * U::cfRadian),
              m_fVelocity * std::cos(m_fLHDegree * U::cfRadian)};
}

// Inline: the curve is asked for tens of thousands of points a match.
inline float BallBounceItem::LocalForward(float t) const {
    float vx = Parts().vx;
    if (!NEW_AIR_RESIST) return vx * t;
    if (AirResistDecreaseThrowBall > 0.0f)
        return (vx + std::max(0.0f, vx - AirResistDecreaseThrowBall * t)) * 0.5f * t;
    return (vx + vx * std::pow(AirResistDecreasePer10ThousandSec, t / 0.0001f)) * 0.5f * t;
}

inline Vector3 BallBounceItem::LocalPosition(float t) const {
    float vy = Parts().vy;
    return {0.0f, vy * t - m_fGravity * 0.5f * t * t, LocalForward(t)};
}

inline Quaternion BallBounceItem::RotationAt(float t) const {
    if (!m_bSlice) return m_Rotate;
    const float G = m_fGroundImpactTime, S = m_fStartTime;
    if (G < S) return m_Rotate;
    const float u0 = S + (G - S) * SliceStartPoint;
    if (t < u0 || G < u0) return m_Rotate;
    float u = (t - u0) / (G - u0);
    float u2 = u * u;
    if (std::isnan(u2)) return m_Rotate;
    return U::Yaw(engine::Mathf::Lerp(m_fLRDegree, m_fSliceAngle, u2));
}

Vector3 BallBounceItem::CalcPosition(float fTime) const {
    Vector3 p = m_v3StartPos + RotationAt(fTime) * LocalPosition(fTime);
    if (!std::isnan(m_fMaxTime) && fTime > m_fMaxTime) p.y = std::max(p.y, m_v3ImpactPos.y);
    return p;
}

float BallBounceItem::CalcForceAtTime(float fTime) const {
    return Vector3::Distance(LocalPosition(fTime - 0.01f), LocalPosition(fTime)) / 0.01f * m_fMass;
}

float BallBounceItem::CalcImpactTime(float fStartY, float fTargetY) const {
    float vy = Parts().vy;
    float a = m_fGravity * 0.5f;
    float d = vy * vy - 4.0f * a * (fTargetY - fStartY);
    float root = std::sqrt(d);
    return std::max((vy + root) / (2.0f * a), (vy - root) / (2.0f * a));
}

float BallBounceItem::HorizontalDistance(Vector3 p) const {
    return Vector3::Distance({m_v3StartPos.x, 0.0f, m_v3StartPos.z}, {p.x, 0.0f, p.z});
}

float BallBounceItem::GetZPosTime(float fZPos) const {
    if (!NEW_AIR_RESIST) return fZPos / Parts().vx;
    if (fZPos > HorizontalDistance(m_v3ImpactPos)) return m_fImpactTime;
    ParseZPos();
    const size_t count = zPosList_.size();
    const bool kept = count != 0 && fineZPos_.size() == (count - 1) * kFineParts;
    const bool grows = count > 1 && DistanceGrows();
    for (size_t index = grows ? LastClearlyShort(fZPos) + 1 : 1; index < count; ++index) {
        if (!(fZPos < TableDistance(index))) continue;
        const float t0 = zPosTimeList_[index - 1], t1 = zPosTimeList_[index];
        auto timeAt = [&](int step) { return t0 + (t1 - t0) * static_cast<float>(step) / 10.0f; };
        auto distanceAt = [&](int step) {
            if (!kept) return HorizontalDistance(CalcPosition(timeAt(step)));
            float& known = fineZPos_[(index - 1) * kFineParts + step - 1];
            if (std::isnan(known)) known = HorizontalDistance(CalcPosition(timeAt(step)));
            return known;
        };
        int first = 1;
        if (grows) {
            // The tenths' times grow with the step: the step before the one the table's distances
            // point to, when clearly short, has none before it past fZPos either.
            const float d0 = TableDistance(index - 1);
            const float guess = (fZPos - d0) / (TableDistance(index) - d0) * static_cast<float>(kFineParts);
            if (guess >= 2.0f && guess < static_cast<float>(kFineParts + 1)) {
                const int before = static_cast<int>(guess) - 1;
                if (ClearlyShort(distanceAt(before), fZPos)) first = before + 1;
            }
        }
        for (int step = first; step <= kFineParts; ++step) {
            if (distanceAt(step) > fZPos) return timeAt(step);
        }
    }
    return m_fImpactTime;
}

bool BallBounceItem::DistanceGrows() const {
    // Turned about the vertical alone, as a slice turns it too, the distance from the start is
    // the forward travel, which only grows.
    if (m_Rotate.x != 0.0f || m_Rotate.z != 0.0f) return false;
    const bool linear = AirResistDecreaseThrowBall > 0.0f;
    return Parts().vx >= 0.0f && (linear || AirResistDecreasePer10ThousandSec >= 0.0f);
}

bool BallBounceItem::ClearlyShort(float fDistance, float fZPos) const {
    // A distance of the path strays from the forward travel by far less than `e`: one short of
    // fZPos by twice that has none at an earlier time past fZPos, when the distances grow.
    const double d = fDistance;
    const double e = 2e-3 + 2e-4 * (d + std::fabs(m_v3StartPos.x) + std::fabs(m_v3StartPos.z));
    return d + 2.0 * e < fZPos;
}

size_t BallBounceItem::LastClearlyShort(float fZPos) const {
    // Found by halving, the last entry (the contact's) left out.
    size_t lo = 0, hi = zPosList_.size() - 2;
    while (lo < hi) {
        const size_t mid = (lo + hi + 1) / 2;
        if (ClearlyShort(TableDistance(mid), fZPos))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

float BallBounceItem::GetImpactZPos() const {
    if (m_fStartTime >= m_fEndTime) return 0.0f;
    return LocalForward(m_fEndTime - m_fStartTime);
}

Vector3 BallBounceItem::GetYPos(float fY, float& fTime) const {
    fTime = CalcImpactTime(m_v3StartPos.y, fY);
    return CalcPosition(fTime);
}

bool BallBounceItem::GetYPosTime(float fStartY, float fTargetY, float& fTime1, float& fTime2) const {
    fTime1 = fTime2 = -1.0f;
    float vy = Parts().vy;
    Vector3 apex = CalcPosition(vy / m_fGravity);
    if (std::isnan(fStartY) || std::isnan(m_fMaxTime) || !apex.isFinite()) return false;
    if (fTargetY > apex.y) {
        fTime1 = m_fEndTime;
        fTime2 = 0.0f;
        return true;
    }
    float root = std::sqrt(vy * vy - 2.0f * m_fGravity * (fTargetY - fStartY));
    fTime1 = (vy - root) / m_fGravity;
    fTime2 = (vy + root) / m_fGravity;
    return fTime1 >= 0.0f && fTime2 >= 0.0f;
}

bool BallBounceItem::GetYPosTime(float yPos, float& fTime1, float& fTime2) const {
    fTime1 = fTime2 = -1.0f;
    float vy = Parts().vy;
    Vector3 apex = CalcPosition(vy / m_fGravity);
    if (std::isnan(m_v3StartPos.y) || std::isnan(m_fMaxTime) || !apex.isFinite()) return false;
    if (yPos > apex.y) {
        fTime1 = m_fEndTime;
        fTime2 = 0.0f;
        return true;
    }
    constexpr float kStep = 0.05f;
    for (int i = 1; i <= 999; ++i) {
        float t = std::min(m_fMaxTime, static_cast<float>(i) * kStep);
        if (CalcPosition(t).y > yPos) {
            fTime1 = t;
            break;
        }
        if (t >= m_fMaxTime) break;
    }
    // Bounded by the segment's duration; the cap only guards a broken segment.
    for (int i = 1; i <= 100000; ++i) {
        float t = std::min(m_fImpactTime, m_fMaxTime + static_cast<float>(i) * kStep);
        if (CalcPosition(t).y < yPos) {
            fTime2 = t;
            break;
        }
        if (!(t < m_fImpactTime)) break;
    }
    return fTime1 >= 0.0f && fTime2 >= 0.0f;
}

bool BallBounceItem::GetCatchableRange(float fHeight, float& start1, float& end1, float& start2,
                                       float& end2) const {
    if (fHeight > GetMaxY()) {
        start1 = start2 = 0.0f;
        end1 = end2 = m_fImpactTime;
        return true;
    }
    float t1, t2;
    if (!GetYPosTime(m_v3StartPos.y, fHeight, t1, t2)) {
        start1 = start2 = -1.0f;
        end1 = end2 = U::cfNever;
        return false;
    }
    start1 = 0.0f;
    end1 = t1;
    start2 = t2;
    end2 = m_fImpactTime;
    if (m_fImpactTime < t2) {
        start2 = 0.0f;
        end2 = t1;
    }
    if (m_fImpactTime < end1) {
        end1 = m_fImpactTime;
        start2 = 0.0f;
    }
    return true;
}

bool BallBounceItem::WorldInterSection(Vector3 v3StartPos, Vector3 v3EndPos, int Mask, Vector3& v3ImpactPos,
                                       Attribute*& pickAttr, Vector3& v3PickedNormal) {
    engine::GameObject* object = nullptr;
    bool met = Zelt::BallUtility::IsBallCollideToObject(Mask, v3StartPos, v3EndPos, v3ImpactPos, object,
                                                        pickAttr, v3PickedNormal, false);
    if (met && pickAttr) return true;
    v3ImpactPos = v3PickedNormal = {};
    pickAttr = nullptr;
    return false;
}

float BallBounceItem::TriangleXDist(Vector3 a, Vector3 b) { return Vector3::Distance(a, {b.x, a.y, b.z}); }
float BallBounceItem::TriangleYDist(Vector3 a, Vector3 b) { return Vector3::Distance(a, {a.x, b.y, a.z}); }

float BallBounceItem::GetMaxY() const {
    float vy = Parts().vy;
    return CalcPosition(std::fabs(vy / m_fGravity)).y + m_v3StartPos.y;
}

void BallBounceItem::SetSlice(bool bSlice, float fSliceAngle, float fSlicePoint) {
    m_fSliceBaseAngle = m_fLRDegree;
    m_bSlice = bSlice && Finite(fSliceAngle) && Finite(fSlicePoint);
    if (!m_bSlice) return;
    m_fSliceAngle = m_fLRDegree < 0.0f ? m_fLRDegree - fSliceAngle : m_fLRDegree + fSliceAngle;
    SliceStartPoint = fSlicePoint;
}

bool BallBounceItem::AddForce(float fForce, bool bConverted, bool bIsThrowBall, int BounceIdx) {
    float F = bConverted ? fForce : U::ConvertForce(fForce);
    m_fMaxTime = 0;
    m_fGravity = (bIsThrowBall && BounceIdx == 0) ? U::cfGravity_ThrowBall : U::cfGravity;
    IsUsed = true;
    m_BoundIdx = BounceIdx;
    m_bUse = true;
    m_fForce = F;
    m_fVelocity = F / m_fMass;
    m_fMaxTime = Parts().vy / m_fGravity;

    const float T = CalcImpactTime(m_v3StartPos.y, U::cfBallImpactY);
    // Under 3 cm (whole centimetres): compared as a float, as a start height from a peer can be far
    // past what an int holds.
    if ((m_v3StartPos.y * 100.0f < 3.0f && m_fLHDegree <= 0.0f) || T < 0.000001f) {
        IsUsed = false;
        m_bSlice = false;
        m_fImpactLRDegree = m_fSliceBaseAngle = m_fLRDegree;
        m_fImpactLHDegree = 0;
        m_fImpactTime = 0;
        m_v3ImpactPos = m_v3StartPos;
        m_fEndTime = 0;
        return true;
    }
    // No real contact time (or a speed that is not a number): nothing of this segment can be used.
    if (!Finite(T) || !Finite(m_fVelocity) || std::fabs(T) > kMaxSegmentSeconds) return false;
    m_fImpactTime = m_fGroundImpactTime = std::fabs(T);
    m_v3ImpactPos = CalcPosition(m_fImpactTime);
    m_fGroundImpactTime = m_fImpactTime;
    m_bFenceCollision = false;
    const float groundDistance = HorizontalDistance(m_v3ImpactPos);
    zPosEnd_ = groundDistance;
    zPosOwed_ = NEW_AIR_RESIST;
    float wallSpan =
        NEW_AIR_RESIST && EndsFarthestOut(groundDistance) ? m_fImpactTime : GetZPosTime(groundDistance);
    if (!Usable(wallSpan)) wallSpan = m_fImpactTime;
    Reach reach;
    // Most flights and bounces stay clear of the walls. A batted ball's box reaches a tenth of a
    // second further: after a coarse cast meets the floor, its fine casts run on that far, and the
    // mound must be out of their reach too.
    const float searched = std::max(wallSpan, m_fImpactTime) + (bIsThrowBall ? 0.0f : kFineStep);
    reach.known = ReachOf(searched, reach.box);
    Samples samples;
    Contact contact;
    bool met = false;
    if (MayMeetAnything(bIsThrowBall, reach)) {
        HomeRunWallCheck(wallSpan, samples, reach);
        met = BallCollisionCheck(bIsThrowBall, samples, reach, contact);
    }
    bool ok = met ? FinishWithContact(contact) : FinishOnGround(bIsThrowBall);
    if (!ok || !(m_fImpactTime > 0.0f) || !Finite(m_fImpactTime)) return false;
    m_fEndTime = m_fStartTime + m_fImpactTime;
    return true;
}

const std::vector<float>& BallBounceItem::ZPosList() const {
    ParseZPos();
    for (size_t index = 0; index < zPosList_.size(); ++index) TableDistance(index);
    return zPosList_;
}

float BallBounceItem::TableDistance(size_t index) const {
    float& distance = zPosList_[index];
    if (index + 1 < zPosList_.size() && std::isnan(distance))
        distance = HorizontalDistance(CalcPosition(zPosTimeList_[index]));
    return distance;
}

const std::vector<float>& BallBounceItem::ZPosTimeList() const {
    ParseZPos();
    return zPosTimeList_;
}

void BallBounceItem::ParseZPos() const {
    if (!std::exchange(zPosOwed_, false)) return;
    // Up to the ground contact, whatever later met the flight first: a contact moves the impact
    // time and point, not the table.
    // Reserved at the first table, not at construction: a path keeps copies of its segments, and
    // most of those copies never hold one.
    zPosList_.clear();
    zPosTimeList_.clear();
    zPosList_.reserve(kTableCapacity);
    zPosTimeList_.reserve(kTableCapacity);
    fineZPos_.reserve(kTableCapacity * kFineParts);
    for (int i = 0; static_cast<float>(i) * kTableStep < m_fGroundImpactTime; ++i)
        zPosTimeList_.push_back(static_cast<float>(i) * kTableStep);
    zPosTimeList_.push_back(m_fGroundImpactTime);
    // A search stops at the first distance past the one it looks for: the later ones are worked
    // out when asked, each as the whole table would have it. A distance is a function of the
    // segment's launch, which nothing changes afterwards.
    zPosList_.assign(zPosTimeList_.size(), NAN);
    zPosList_.back() = zPosEnd_;
    fineZPos_.assign((zPosList_.size() - 1) * kFineParts, NAN);
}

bool BallBounceItem::EndsFarthestOut(float fEndDistance) const {
    // Turned about the vertical alone, as a slice turns it too, the flight's distance is its
    // forward travel, which only grows; the table's times are whole tenths before the contact.
    if (m_Rotate.x != 0.0f || m_Rotate.z != 0.0f) return false;
    const double vx = Parts().vx;
    if (!(vx >= 0.0) || !std::isfinite(fEndDistance)) return false;
    int last = 0;
    while (static_cast<float>(last + 1) * kTableStep < m_fGroundImpactTime) ++last;
    if (last == 0) return true;
    const double t = static_cast<float>(last) * kTableStep;
    const bool linear = AirResistDecreaseThrowBall > 0.0f;
    const double keep = AirResistDecreasePer10ThousandSec;
    if (!linear && !(keep >= 0.0)) return false;
    const double forward =
        linear ? (vx + std::max(0.0, vx - static_cast<double>(AirResistDecreaseThrowBall) * t)) * 0.5 * t
               : (vx + vx * std::pow(keep, t / 0.0001)) * 0.5 * t;
    // Far wider than the float path's rounding, the turn's length off one included.
    const double margin = 1e-3 + 1e-4 * (forward + std::fabs(m_v3StartPos.x) + std::fabs(m_v3StartPos.z));
    return forward + margin < fEndDistance;
}

const engine::CastRegion* BallBounceItem::Reach::On(int mask) {
    if (!known) return nullptr;
    for (Kept& k : kept) {
        if (k.region && k.mask == mask) return &*k.region;
        if (!k.region) {
            k.mask = mask;
            return &k.region.emplace(box, mask);
        }
    }
    return nullptr;
}

bool BallBounceItem::MayMeetAnything(bool bIsThrowBall, Reach& reach) const {
    if (!reach.known) return true;
    // Every search casts against the walls, seen and unseen.
    if (!reach.On(U::MakeLayer(GameObjectLayer::VisCollision))->empty() ||
        !reach.On(U::MakeLayer(GameObjectLayer::InvCollision))->empty())
        return true;
    return !bIsThrowBall && MoundNear(reach);
}

bool BallBounceItem::MoundNear(Reach& reach) const {
    const engine::CastRegion* region = reach.On(U::MakeLayer(GameObjectLayer::Floor));
    const auto floor = region ? region->colliders() : std::nullopt;
    if (!floor) return true;
    return std::any_of(floor->begin(), floor->end(), [](const engine::Collider* collider) {
        const Attribute* attribute = collider->gameObject()->GetComponent<Attribute>();
        return attribute && attribute->m_MeshAttrib == MeshAttribute::MD_Mound;
    });
}

bool BallBounceItem::ReachOf(float fSpan, engine::Bounds& reach) const {
    // A sliced flight turns as it goes; its samples alone tell where it reaches.
    if (m_bSlice || !(m_fGravity > 0.0f)) return false;
    // In doubles, a little past the span: the samples' times and their float arithmetic stray by
    // far less than the margin below.
    const double t = static_cast<double>(fSpan) * (1.0 + 1e-5);
    const double vy = Parts().vy, vx = Parts().vx, g = m_fGravity;
    // The height is a parabola in time, the forward distance grows (or shrinks) steadily from 0.
    const double yEnd = vy * t - g * 0.5 * t * t;
    double yLow = std::min(0.0, yEnd), yHigh = std::max(0.0, yEnd);
    if (vy > 0.0 && vy / g < t) yHigh = std::max(yHigh, vy * vy / (2.0 * g));
    double zEnd = vx * t;
    if (NEW_AIR_RESIST && AirResistDecreaseThrowBall > 0.0f) {
        zEnd = (vx + std::max(0.0, vx - static_cast<double>(AirResistDecreaseThrowBall) * t)) * 0.5 * t;
    } else if (NEW_AIR_RESIST) {
        const double keep = AirResistDecreasePer10ThousandSec;
        if (!(keep >= 0.0)) return false;
        zEnd = (vx + vx * std::pow(keep, t / 0.0001)) * 0.5 * t;
    }
    const double zLow = std::min(0.0, zEnd), zHigh = std::max(0.0, zEnd);
    // The flight's plane turned by the segment's rotation: the corners hold every point between.
    const double qx = m_Rotate.x, qy = m_Rotate.y, qz = m_Rotate.z, qw = m_Rotate.w;
    double lo[3] = {INFINITY, INFINITY, INFINITY}, hi[3] = {-INFINITY, -INFINITY, -INFINITY};
    for (double y : {yLow, yHigh}) {
        for (double z : {zLow, zHigh}) {
            // v + 2w(u x v) + u x 2(u x v), v = (0, y, z), u = (qx, qy, qz)
            const double cx = 2.0 * (qy * z - qz * y), cy = 2.0 * (-qx * z), cz = 2.0 * (qx * y);
            const double p[3] = {qw * cx + (qy * cz - qz * cy), y + qw * cy + (qz * cx - qx * cz),
                                 z + qw * cz + (qx * cy - qy * cx)};
            for (int i = 0; i < 3; ++i) lo[i] = std::min(lo[i], p[i]), hi[i] = std::max(hi[i], p[i]);
        }
    }
    const double start[3] = {m_v3StartPos.x, m_v3StartPos.y, m_v3StartPos.z};
    double scale = std::max({std::fabs(yLow), std::fabs(yHigh), std::fabs(zLow), std::fabs(zHigh)});
    for (double c : start) scale += std::fabs(c);
    const double margin = 0.01 + 1e-4 * scale;
    // Past the apex the height never falls below the contact's.
    if (!std::isnan(m_fMaxTime)) hi[1] = std::max(hi[1], static_cast<double>(m_v3ImpactPos.y) - start[1]);
    for (int i = 0; i < 3; ++i) lo[i] += start[i] - margin, hi[i] += start[i] + margin;
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(lo[i]) || !std::isfinite(hi[i]) || std::fabs(lo[i]) > 1e7 ||
            std::fabs(hi[i]) > 1e7)
            return false;
    }
    reach.min = {static_cast<float>(lo[0]), static_cast<float>(lo[1]), static_cast<float>(lo[2])};
    reach.max = {static_cast<float>(hi[0]), static_cast<float>(hi[1]), static_cast<float>(hi[2])};
    return true;
}

void BallBounceItem::HomeRunWallCheck(float span, Samples& samples, Reach& reach) {
    auto isChecker = [](const Contact& c) {
        return c.attribute && c.attribute->m_MeshAttrib == MeshAttribute::HR_HomerunChecker;
    };
    SampleSpan(span, samples);
    Contact hidden, seen;
    if (!CollisionCheck(U::MakeLayer(GameObjectLayer::InvCollision), samples, reach, hidden) ||
        !isChecker(hidden))
        return;
    if (!CollisionCheck(U::MakeLayer(GameObjectLayer::VisCollision, GameObjectLayer::InvCollision), samples,
                        reach, seen) ||
        !isChecker(seen))
        return;
    m_bHomeRunChecker = true;
    m_HomeRunPos = hidden.point;
    m_HomeRunTime = hidden.time;
}

bool BallBounceItem::BallCollisionCheck(bool bIsThrowBall, Samples& samples, Reach& reach, Contact& contact) {
    // The wall check's span is mostly the whole flight: its samples then serve here too.
    if (std::bit_cast<uint32_t>(samples.span) != std::bit_cast<uint32_t>(m_fImpactTime))
        SampleSpan(m_fImpactTime, samples);
    if (!bIsThrowBall && MoundNear(reach) &&
        CollisionCheck(U::MakeLayer(GameObjectLayer::Floor), samples, reach, contact) && contact.attribute &&
        contact.attribute->m_MeshAttrib == MeshAttribute::MD_Mound) {
        CalcReflectDir(contact.dir, contact.normal, false, false);
        return true;
    }
    if (CollisionCheck(U::MakeLayer(GameObjectLayer::VisCollision), samples, reach, contact) &&
        contact.attribute) {
        CalcReflectDir(contact.dir, contact.normal, bIsThrowBall, false);
        return true;
    }
    contact = {};
    return false;
}

void BallBounceItem::SampleSpan(float fSpan, Samples& samples) const {
    samples.span = fSpan;
    samples.at[0] = CalcPosition(0.0f);
    for (int i = 1; i <= kCoarseSteps; ++i)
        samples.at[i] = CalcPosition(static_cast<float>(i) * fSpan / kCoarseSteps);
    samples.part.fill({});
    for (int i = 0; i <= kCoarseSteps; ++i) {
        if (i < kCoarseSteps) samples.part[i / Samples::kStepsPerPart].Encapsulate(samples.at[i]);
        // A part ends at the point the next one starts from.
        if (i > 0 && i % Samples::kStepsPerPart == 0)
            samples.part[i / Samples::kStepsPerPart - 1].Encapsulate(samples.at[i]);
    }
    samples.bounds = {};
    for (const engine::Bounds& part : samples.part) samples.bounds.Encapsulate(part);
}

bool BallBounceItem::CollisionCheck(int Mask, const Samples& samples, Reach& reach, Contact& contact) const {
    contact = {};
    // Most of a flight is far from every wall: its casts try only the colliders its samples reach,
    // and those near one only the colliders their part of the flight reaches. Those near the whole
    // curve, when known, are all the samples' region needs to look through.
    std::optional<engine::CastRegion> region;
    if (const engine::CastRegion* whole = reach.On(Mask))
        region.emplace(*whole, samples.bounds);
    else
        region.emplace(samples.bounds, Mask);
    const engine::CastRegion& flight = *region;
    if (flight.empty()) return false;
    std::optional<engine::CastRegion> part;
    bool partEmpty = true;
    float prev = 0.0f;
    for (int i = 1; i <= kCoarseSteps; ++i) {
        const float next = static_cast<float>(i) * samples.span / kCoarseSteps;
        if ((i - 1) % Samples::kStepsPerPart == 0) {
            part.emplace(flight, samples.part[(i - 1) / Samples::kStepsPerPart]);
            partEmpty = part->empty();
        }
        Contact probe;
        if (!partEmpty &&
            Zelt::BallUtility::IsBallCollideToObject(*part, samples.at[i - 1], samples.at[i], probe.point,
                                                     probe.object, probe.attribute, probe.normal)) {
            // The curve between two samples bulges past their chord, out of the part.
            for (int j = 1; static_cast<float>(j - 1) <= (next - prev) / kFineStep; ++j) {
                const float a = prev + static_cast<float>(j - 1) * kFineStep, b = a + kFineStep;
                const Vector3 pa = CalcPosition(a), pb = CalcPosition(b);
                if (Zelt::BallUtility::IsBallCollideToObject(flight, pa, pb, contact.point, contact.object,
                                                             contact.attribute, contact.normal)) {
                    contact.time = a;
                    contact.dir = pb - pa;
                    return true;
                }
            }
        }
        prev = next;
    }
    contact = {};
    return false;
}

void BallBounceItem::CalcReflectDir(Vector3 v3Direction, Vector3 v3Normal, bool bIsThrowBall,
                                    bool bGroundReflect) {
    const Vector3 u = v3Direction.normalized();
    const Vector3 r = u - v3Normal * (2.0f * Vector3::Dot(u, v3Normal));
    m_v3ImpactInVector = u;
    m_v3ImpactOutVector = r;
    float x = std::sqrt(r.x * r.x + r.z * r.z);
    float y = std::fabs(r.y);
    if (NEW_BOUND && bGroundReflect) {
        float f = BallPhysicsConstantsTBL::GetData(
            m_BoundIdx == 0 ? BallPhysicsConstantsType::BallFirstBounce_XAngle_Correction
                            : BallPhysicsConstantsType::BallAfterFirstBounce_XAngle_Correction);
        const float c = Zelt::Mechanism::DDefine::Ball_Bounce_Correction_Max;
        float corrected = x * f;
        if (corrected >= c) corrected = std::max(x, c);
        x = corrected;
        y = std::sqrt(1.0f - corrected * corrected);
    } else if (!NEW_BOUND && bGroundReflect && !bIsThrowBall) {
        x *= Zelt::Mechanism::DDefine::Ground_Bound_Angle_Correction_X;
        y *= Zelt::Mechanism::DDefine::Ground_Bound_Angle_Correction_Y;
    }
    float lh = std::atan(y / x) * U::cfRad2Angle;
    m_fImpactLHDegree = r.y > 0.0f ? lh : -lh;
    m_fImpactLRDegree = std::atan2(r.x, r.z) * U::cfRad2Angle;
}

bool BallBounceItem::FinishWithContact(const Contact& contact) {
    m_v3RealPickImpactPos = m_v3ImpactPos = contact.point;
    m_MAttribute = contact.attribute->m_MeshAttrib;
    targetID = contact.attribute->targetID;
    float b = GetZPosTime(HorizontalDistance(contact.point));
    if (!Usable(b)) {
        b = contact.time;
    } else {
        b *= 0.999f;
        m_v3ImpactPos = CalcPosition(b);
    }
    m_fImpactTime = b;
    m_bFenceCollision = m_MAttribute != MeshAttribute::MD_Mound;
    // A degenerate bounce (no arrival direction) has no departure to give.
    return Finite(m_fImpactLHDegree) && Finite(m_fImpactLRDegree);
}

bool BallBounceItem::FinishOnGround(bool bIsThrowBall) {
    const Vector3 q = CalcPosition(m_fImpactTime - 0.1f);
    m_v3RealPickImpactPos = m_v3ImpactPos;
    if (q == m_v3ImpactPos) return false;
    CalcReflectDir(m_v3ImpactPos - q, Vector3::up(), bIsThrowBall, true);
    return Finite(m_fImpactLHDegree) && Finite(m_fImpactLRDegree);
}
