#include "match/ball/BallPhysics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Mathf.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/physics/Physics.h"
#include "match/ball/BallPhysicsConstantsTBL.h"
#include "match/ball/BallPhysicsUtil.h"
#include "match/ball/BallUtility.h"
#include "tables/AIDefenseConstTBL.h"

using engine::Quaternion;
using engine::Vector3;
using U = BallPhysicsUtil;

namespace {

float Constant(BallPhysicsConstantsType type) { return BallPhysicsConstantsTBL::GetData(type); }

bool IsWallTop(MeshAttribute a) {
    return a == MeshAttribute::HD_Cement || a == MeshAttribute::FS_Fence || a == MeshAttribute::WB_Web;
}

// A segment's answer that is not a usable time falls back to the segment's end.
float UsableOr(float t, float fallback) { return std::isfinite(t) ? t : fallback; }

// An owed path's later segments add to its time: flights more than zero each, rolls (of a positive
// mass) no less than the few millionths of a second below zero their rounding can give.
constexpr float kLaterSlack = 0.01f;

}  // namespace

BallPhysics::BallPhysics() = default;

void BallPhysics::ReloadConstants() {
    AirResistDecreasePer10ThousandSec = Constant(BallPhysicsConstantsType::BallSpeedDecreasePer10ThousandSec);
    ThrowAirResistDecrease = Constant(BallPhysicsConstantsType::ThrowBallSpeedDecrease);
    Min_Power_On_Bound = Constant(BallPhysicsConstantsType::BallBounce_Min_Power);
    Max_Power_On_Bound = Constant(BallPhysicsConstantsType::BallBounce_Max_Power);
}

void BallPhysics::Initialize() {
    SettlePlace();
    m_v3StartPos = {};
    m_fMass = m_fLHDegree = m_fLRDegree = m_fOrigForce = m_fForce = 0;
    m_QRotate = Quaternion::identity();
    m_bActive = false;
    m_fLiveTime = m_fActionTime = 0;
    SetCurAliveTime(0);
    m_bImpacted = m_bRepHomerun = m_bInfieldFlyJudge = false;
    m_bSlice = false;
    m_fSliceAngle = m_fSlicePoint = 0;
    ReloadConstants();
    restOwed_ = deciding_ = false;
    // Clearing a segment twice leaves it as clearing it once, and only a launch writes the
    // segments: with none since the last clearing they are cleared already. The ball is reset at
    // every catch, most often with no launch in between.
    if (std::exchange(cleared_, true)) return;
    for (int i = 0; i < writtenFlights_; ++i) m_BallBounceItem[i].Initialize();
    for (int i = 0; i < writtenRolls_; ++i) m_BallRollItem[i].Initialize();
    writtenFlights_ = writtenRolls_ = 0;
    asked_.known = false;
    FindDeadLine();
}

void BallPhysics::SetSlice(bool bSlice, float fSliceAngle, float fSlicePoint) {
    m_bSlice = bSlice;
    m_fSliceAngle = fSliceAngle;
    m_fSlicePoint = fSlicePoint;
}

bool BallPhysics::AddForce(float fForce, bool bConverted, bool bThrowBall) {
    SettlePlace();
    // A launch over a path leaves the segments it does not reach as that path had them.
    Finish();
    if (!bConverted) {
        m_fOrigForce = fForce;
        fForce = U::ConvertForce(fForce);
    }
    m_fForce = fForce;
    ReloadConstants();
    Bound_Curve_Steepness = Constant(BallPhysicsConstantsType::Bound_Curve_Steepness);
    m_fLiveTime = 0;
    m_fFenceImpactTime = -1;
    const bool made = MakePath(fForce, bThrowBall);
    asked_.known = false;
    FindDeadLine();
    if (!made) {
        // The launchers retry a steeper elevation; only a launch that fails at every one is an error
        // (AddForceRetrying says so), so a single attempt's failure is a debug line.
        engine::Log::Debug(
            " AddForce Error!! fLHDegree = {0}, fLRDegree = {1}, v3StartPos = ({2}, {3}, {4}), "
            "fCalcForce = {5}",
            m_fLHDegree, m_fLRDegree, m_v3StartPos.x, m_v3StartPos.y, m_v3StartPos.z, fForce);
        return false;
    }
    m_bActive = true;
    m_fActionTime = 0;
    SetCurAliveTime(0);
    return true;
}

void BallPhysics::SettleClock() const {
    for (; restingSteps_ > 0; --restingSteps_) m_fCurAliveTime += restingStep_;
}

bool BallPhysics::AddForceRetrying(float fForce, bool bConverted, bool bThrowBall) {
    for (int attempt = 0; attempt <= kMaxLaunchRetries; ++attempt) {
        if (AddForce(fForce, bConverted, bThrowBall)) return true;
        m_fLHDegree += 1.0f;
    }
    engine::Log::Error(
        "[BALL] launch failed at every elevation up to {0} degrees (force {1}); the ball rests at its "
        "start point",
        m_fLHDegree - 1.0f, fForce);
    m_bActive = false;
    PlaceBall(m_v3StartPos);
    return false;
}

BallPhysics::LaunchKey BallPhysics::KeyOf(float fForce, bool bThrowBall) const {
    auto bits = [](float v) -> uint64_t { return std::bit_cast<uint32_t>(v); };
    // Without a throw's own slowing its first flight is slowed by the drag the segment kept.
    const uint64_t keptDrag = bThrowBall && !(ThrowAirResistDecrease > 0.0f)
                                  ? bits(m_BallBounceItem[0].AirResistDecreasePer10ThousandSec)
                                  : uint64_t{1} << 32;
    return {bits(fForce),
            bThrowBall,
            bits(m_v3StartPos.x),
            bits(m_v3StartPos.y),
            bits(m_v3StartPos.z),
            bits(m_QRotate.x),
            bits(m_QRotate.y),
            bits(m_QRotate.z),
            bits(m_QRotate.w),
            bits(m_fLHDegree),
            bits(m_fLRDegree),
            bits(m_fMass),
            (uint64_t{m_bSlice} << 32) | bits(m_fSliceAngle),
            bits(m_fSlicePoint),
            (uint64_t{NEW_BOUND} << 1) | uint64_t{NEW_AIR_RESIST},
            bits(AirResistDecreasePer10ThousandSec),
            bits(ThrowAirResistDecrease),
            bits(Min_Power_On_Bound),
            bits(Max_Power_On_Bound),
            bits(Bound_Curve_Steepness),
            bits(Constant(BallPhysicsConstantsType::BallFirstBounce_XAngle_Correction)),
            bits(Constant(BallPhysicsConstantsType::BallAfterFirstBounce_XAngle_Correction)),
            keptDrag,
            engine::Physics::version(),
            engine::GameObject::layersVersion()};
}

bool BallPhysics::MakePath(float fForce, bool bThrowBall) {
    const bool cleared = std::exchange(cleared_, false);
    const LaunchKey key = KeyOf(fForce, bThrowBall);
    if (cleared) {
        for (Launch& known : kept_) {
            if (known.used != 0 && known.key == key) {
                TakeLaunch(known, bThrowBall);
                return true;
            }
        }
    }
    fenceForceSet_ = false;
    Chain chain{m_v3StartPos, m_QRotate, m_fLHDegree, m_fLRDegree, fForce};
    chain.mass = m_fMass;
    chain.drag = AirResistDecreasePer10ThousandSec;
    chain.minPower = Min_Power_On_Bound;
    chain.maxPower = Max_Power_On_Bound;
    chain.steepness = Bound_Curve_Steepness;
    chain.newBound = NEW_BOUND;
    chain.newAirResist = NEW_AIR_RESIST;
    chain.thrown = bThrowBall;
    // From cleared segments the ones not yet made read as unused, as beyond a path's end.
    if (cleared && m_fMass > 0.0f) return MakePathLazily(key, chain);
    if (!FlightChain(chain, bThrowBall)) return false;
    MarkFoulAndFence();
    RollChain(chain);
    if (cleared) KeepLaunch(key, chain);
    return true;
}

bool BallPhysics::MakePathLazily(const LaunchKey& key, Chain& chain) {
    rest_ = chain;
    restKey_ = key;
    restOwed_ = deciding_ = true;
    if (NextFlight(rest_, rest_.thrown) == Flight::Failed) {
        restOwed_ = deciding_ = false;
        return false;
    }
    // Judged as the full path judges it, on its flights before any roll is made: every query the
    // judging asks makes the flights it reaches first.
    const bool foul = Zelt::BallUtility::CheckFoulBall(this, -1);
    if (!foul && IsWallTop(m_BallBounceItem[0].GetImapctMeshAttribute())) {
        // The first flight's mark waits on the second's: the path is made whole.
        Finish();
        restOwed_ = deciding_ = false;
        MarkFoulAndFence();
        RollChain(rest_);
        KeepLaunch(key, rest_);
        return true;
    }
    deciding_ = false;
    if (foul) {
        // What MarkFoulAndFence does to a foul; the flights made later are cleared as they are made.
        rest_.foul = true;
        for (BallBounceItem& item : m_BallBounceItem) item.SetOverFence(false);
    } else if (WideFirstFlight()) {
        // MarkFoulAndFence's scan goes on as the flights are made. Until it finds a landing it may
        // mark, the flights made stay unmarked whatever follows them.
        rest_.scanning = true;
        ScanOutFence(rest_.scan, rest_.flights);
        if (rest_.scan.index != -1) Finish();
    }
    if (restOwed_ && rest_.ended) FinishRest();
    KeepLaunch(key, rest_);
    return true;
}

void BallPhysics::MakeFlights(int count) const {
    // The queries are const; what they make is what the launch would have made.
    auto& self = const_cast<BallPhysics&>(*this);
    while (!rest_.ended && rest_.flights < count) {
        const int made = rest_.flights;
        self.NextFlight(self.rest_, rest_.thrown);
        if (deciding_) continue;
        if (rest_.foul) {
            for (int i = made; i < rest_.flights; ++i) self.m_BallBounceItem[i].SetOverFence(false);
        }
        if (rest_.scanning) {
            self.ScanOutFence(self.rest_.scan, rest_.flights);
            // Which landing is marked, if any, only the last one tells.
            if (rest_.scan.index != -1) count = kFlightCount + 1;
        }
    }
    if (deciding_) return;
    // A fair path's flights made may carry marks; those not made start past the live time, which
    // the follow makes the whole path before reaching.
    if (rest_.ended)
        self.FinishRest();
    else
        self.FindDeadLine();
}

void BallPhysics::FinishRest() {
    restOwed_ = false;
    if (rest_.scanning) {
        ScanOutFence(rest_.scan, kFlightCount);
        MarkOutFence(rest_.scan);
    }
    RollChain(rest_);
    asked_.known = false;
    FindDeadLine();
    for (Launch& known : kept_) {
        if (known.owed && known.key == restKey_) FillLaunch(known, rest_);
    }
}

bool BallPhysics::LastsUntil(float fTime) const {
    if (restOwed_ && fTime + kLaterSlack < m_fLiveTime) return true;
    return GetLiveTime() >= fTime;
}

void BallPhysics::TakeLaunch(Launch& known, bool bThrowBall) {
    known.used = ++launchClock_;
    const float firstDrag = m_BallBounceItem[0].AirResistDecreasePer10ThousandSec;
    std::copy_n(known.flightItems.begin(), known.flights, m_BallBounceItem.begin());
    if (bThrowBall) m_BallBounceItem[0].AirResistDecreasePer10ThousandSec = firstDrag;
    // The rolls it did not set up stay as Initialize left them, as the launch would leave them.
    std::copy_n(known.rollItems.begin(), known.rolls, m_BallRollItem.begin());
    writtenFlights_ = std::max(writtenFlights_, known.flights);
    writtenRolls_ = std::max(writtenRolls_, known.rolls);
    m_fLiveTime = known.liveTime;
    m_fFenceImpactTime = known.fenceImpactTime;
    if (known.fenceForceSet) m_fFenceImpactForce = known.fenceImpactForce;
    fenceForceSet_ = known.fenceForceSet;
    restOwed_ = known.owed;
    deciding_ = false;
    if (known.owed) {
        rest_ = known.rest;
        restKey_ = known.key;
    }
}

void BallPhysics::KeepLaunch(const LaunchKey& key, const Chain& chain) {
    Launch& entry = *std::min_element(kept_.begin(), kept_.end(),
                                      [](const Launch& a, const Launch& b) { return a.used < b.used; });
    entry.key = key;
    entry.used = ++launchClock_;
    FillLaunch(entry, chain);
}

void BallPhysics::FillLaunch(Launch& entry, const Chain& chain) {
    entry.flights = chain.flights;
    entry.rolls = chain.rolls;
    std::copy_n(m_BallBounceItem.begin(), chain.flights, entry.flightItems.begin());
    std::copy_n(m_BallRollItem.begin(), chain.rolls, entry.rollItems.begin());
    entry.liveTime = m_fLiveTime;
    entry.fenceImpactTime = m_fFenceImpactTime;
    entry.fenceImpactForce = m_fFenceImpactForce;
    entry.fenceForceSet = fenceForceSet_;
    entry.owed = restOwed_;
    entry.rest = chain;
}

void BallPhysics::SetFenceImpact(float time, float force) {
    m_fFenceImpactTime = time;
    m_fFenceImpactForce = force;
    fenceForceSet_ = true;
}

BallPhysics::Flight BallPhysics::NextFlight(Chain& c, bool bThrowBall) {
    const int idx = c.flights;
    if (idx >= kFlightCount) {
        c.ended = true;
        return Flight::Ended;
    }
    BallBounceItem& S = m_BallBounceItem[idx];
    c.flights = idx + 1;
    writtenFlights_ = std::max(writtenFlights_, c.flights);
    S.NEW_BOUND = c.newBound;
    S.NEW_AIR_RESIST = c.newAirResist;
    if (idx == 0 && bThrowBall) {
        S.AirResistDecreaseThrowBall = ThrowAirResistDecrease;
    } else {
        S.AirResistDecreaseThrowBall = -1;
        S.AirResistDecreasePer10ThousandSec = c.drag;
    }
    S.AfterFence = c.afterFence;
    S.Initialize();
    S.SetMass(c.mass);
    S.SetLHDegree(c.LH);
    S.SetLRDegree(c.LR);
    S.SetRotate(c.R);
    S.SetStartPos(c.P);
    S.SetStartTime(m_fLiveTime);
    if (idx == 0 && m_bSlice) S.SetSlice(true, m_fSliceAngle, m_fSlicePoint);
    if (!S.AddForce(c.F, true, bThrowBall, idx)) {
        if (idx == 0) return Flight::Failed;
        S.Initialize();
        c.rollAllowed = false;
        c.ended = true;
        return Flight::Ended;
    }
    if (!S.IsUsed) {
        c.F *= c.maxPower;
        S.Initialize();
        c.ended = true;
        return Flight::Ended;
    }
    c.P = S.GetImpactPos();
    c.LR = S.GetImpactLRDegree();
    c.LH = S.GetImpactLHDegree();
    c.R = U::Yaw(c.LR);
    m_fLiveTime += S.GetImpactTime();
    const Vector3 hit = S.GetImpactPos();
    if (S.AfterFence || (S.GetFenceCollision() && std::fabs(hit.x) < std::fabs(hit.z))) c.afterFence = true;
    c.F = S.CalcForceAtTime(S.GetImpactTime()) * BouncePower(S, c);
    return Flight::Flying;
}

bool BallPhysics::FlightChain(Chain& c, bool bThrowBall) {
    for (;;) {
        const Flight flight = NextFlight(c, bThrowBall);
        if (flight != Flight::Flying) return flight == Flight::Ended;
    }
}

float BallPhysics::BouncePower(const BallBounceItem& S, const Chain& c) {
    if (S.GetFenceCollision()) {
        SetFenceImpact(m_fLiveTime, S.GetForce());
        return 0.65f;
    }
    const float d = Vector3::Dot(S.GetImpactInVector(), S.GetImpactOutVector());
    const float s = (d + 1.0f) * 0.5f;
    const float h = std::tan(s * c.steepness) / std::tan(c.steepness) * 1.03f;
    const float k = engine::Mathf::Lerp(c.minPower, c.maxPower, h);
    // Without a steepness the curve is 0 / 0: take the lower end rather than a broken force.
    return std::isfinite(k) ? k : c.minPower;
}

void BallPhysics::MarkFoulAndFence() {
    if (Zelt::BallUtility::CheckFoulBall(this, -1)) {
        for (BallBounceItem& item : m_BallBounceItem) item.SetOverFence(false);
    } else if (WideFirstFlight()) {
        OutScan scan;
        ScanOutFence(scan, kFlightCount);
        MarkOutFence(scan);
    }
    BallBounceItem& first = m_BallBounceItem[0];
    const BallBounceItem& second = m_BallBounceItem[1];
    if (second.IsUsed && second.IsOverFence() && IsWallTop(first.GetImapctMeshAttribute())) {
        first.SetOverFence(true);
        first.SetHomeRunTime(second.GetOverFenceTime());
    }
}

bool BallPhysics::WideFirstFlight() const {
    const BallBounceItem& first = m_BallBounceItem[0];
    return first.IsUsed && (first.GetImpactLRDegree() > 45.0f || first.GetImpactLRDegree() < -45.0f);
}

void BallPhysics::ScanOutFence(OutScan& s, int count) {
    for (; s.next < count; ++s.next) {
        const BallBounceItem& S = m_BallBounceItem[s.next];
        if (!S.IsUsed) continue;
        s.foulSeen |= Zelt::BallUtility::CheckFoulBall(this, s.next);
        // Before the first foul landing nothing is marked, wherever the ball came down.
        if (!s.foulSeen) continue;
        const bool onFloor = Zelt::BallUtility::IsFloor(S.GetImpactPos());
        s.lastOffFloor = s.lastOffFloor && !onFloor;
        if (!onFloor) {
            if (s.index == -1) s.index = s.next;
            s.lastOffFloor = true;
        }
    }
}

void BallPhysics::MarkOutFence(const OutScan& s) {
    if (s.index >= 1 && s.foulSeen && s.lastOffFloor) m_BallBounceItem[s.index].SetOutFence(true);
}

void BallPhysics::RollChain(Chain& c) {
    for (BallRollItem& item : m_BallRollItem) item.Initialize();
    if (!c.rollAllowed) return;
    for (BallRollItem& W : m_BallRollItem) {
        ++c.rolls;
        writtenRolls_ = std::max(writtenRolls_, c.rolls);
        W.AfterFence = c.afterFence;
        W.SetMass(c.mass);
        W.SetRotate(c.R);
        W.SetStartPos(c.P);
        W.SetStartTime(m_fLiveTime);
        W.SetLRDegree(c.LR);
        W.m_fAcceleration = -c.F;
        if (!W.AddConvertForce(c.F)) return;
        c.P = W.GetImpactPos();
        c.LR = W.GetImpactLRDegree();
        c.R = U::Yaw(c.LR);
        m_fLiveTime += W.GetImpactTime();
        if (!W.GetCollision()) return;
        SetFenceImpact(m_fLiveTime, W.GetImpactForce());
        if (std::fabs(c.P.x) < std::fabs(c.P.z)) c.afterFence = true;
        const MeshAttribute wall = W.GetImpactMeshAttribute();
        const bool soft = wall == MeshAttribute::FS_Fence || wall == MeshAttribute::WB_Web;
        c.F = W.GetImpactForce() * (soft ? U::cfRollingFence : U::cfRollingNormal);
    }
}

void BallPhysics::Follow(float deltaTime) {
    m_fActionTime += deltaTime;
    // Well inside the flights made, the whole path lasts past the action time too: the follow makes
    // the next flight only as it nears the end of those made.
    while (restOwed_ && !(m_fActionTime + kLaterSlack < m_fLiveTime)) MakeFlights(rest_.flights + 1);
    if (m_fLiveTime >= m_fActionTime) {
        PlaceAt(m_fActionTime);
        CheckZeroImpact(m_fActionTime);
        CheckHomeRun(m_fActionTime);
        return;
    }
    if (CheckHomeRun(m_fActionTime)) return;
    CheckZeroImpact(m_fActionTime);
    m_bActive = false;
    PlaceAt(m_fLiveTime);
    Report(ObjectReportType::BallEnd);
}

int BallPhysics::QuietSteps(int steps, float step) const {
    if (!m_bActive) return steps;
    // The follow's place is owed on terms no step between two of one frame changes.
    if (!OwesPlacesNow()) return 0;
    // Follow's own tests on the action time each step reaches by its own addition, the first that
    // fails being a step that does more. A report is due once the time is at or past a mark that
    // is a number (before: the least), or past the dead line of the later flights; the path's end
    // is reached once the time is no longer within it (upTo: the live time, not a number failing
    // every time).
    float before = INFINITY, upTo = m_fLiveTime;
    auto sooner = [](float& limit, float mark) {
        if (mark < limit) limit = mark;
    };
    const BallBounceItem& first = m_BallBounceItem[0];
    if (!m_bImpacted) sooner(before, first.GetEndTime());
    if (!m_bInfieldFlyJudge) {
        sooner(before, AIDefenseConstTBL::GetData(AIDefenseConstantsType::INFIELDFLY_CALL_TIME));
        sooner(before, first.GetMaxTime());
    }
    if (!m_bRepHomerun && m_ReportCallback) sooner(deadFromFirstEnd_ ? before : upTo, deadLine_);
    float t = m_fActionTime;
    int quiet = 0;
    for (; quiet < steps; ++quiet) {
        t += step;
        if (!(t < before) || !(t <= upTo)) break;
        // Near the end of the flights made the step makes the next.
        if (restOwed_ && !(t + kLaterSlack < m_fLiveTime)) break;
    }
    return quiet;
}

void BallPhysics::TakeQuietSteps(int steps, float step) {
    if (steps <= 0) return;
    // The alive clock is added up when next read, as a resting ball's.
    CountRestingSteps(steps, step);
    if (!m_bActive) return;
    for (int i = 0; i < steps; ++i) m_fActionTime += step;
    placeOwed_ = true;
    placeTime_ = m_fActionTime;
}

bool BallPhysics::CheckZeroImpact(float fTime) {
    const BallBounceItem& first = m_BallBounceItem[0];
    if (!m_bImpacted && fTime >= first.GetEndTime()) {
        m_bImpacted = true;
        Report(ObjectReportType::BallImpact);
    }
    if (!m_bInfieldFlyJudge &&
        (fTime >= AIDefenseConstTBL::GetData(AIDefenseConstantsType::INFIELDFLY_CALL_TIME) ||
         fTime >= first.GetMaxTime())) {
        m_bInfieldFlyJudge = true;
        Report(ObjectReportType::BallInfieldFlyJudgeTiming);
    }
    return m_bImpacted;
}

void BallPhysics::FindDeadLine() {
    const BallBounceItem& first = m_BallBounceItem[0];
    deadFromFirstEnd_ = first.IsOverFence();
    if (deadFromFirstEnd_) {
        deadLine_ = first.GetEndTime();
        return;
    }
    // A time is past one of the marks exactly when it is past the earliest; a mark that is not a
    // number is passed by no time, and is left out.
    deadLine_ = INFINITY;
    for (int i = 1; i < writtenFlights_; ++i) {
        const BallBounceItem& S = m_BallBounceItem[i];
        if (S.IsOverFence() && S.GetOverFenceTime() < deadLine_) deadLine_ = S.GetOverFenceTime();
        if (S.IsOutFence() && S.GetEndTime() < deadLine_) deadLine_ = S.GetEndTime();
    }
}

bool BallPhysics::CheckHomeRun(float fTime) {
    if (m_bRepHomerun) return false;
    const bool dead = deadFromFirstEnd_ ? fTime >= deadLine_ : fTime > deadLine_;
    if (!dead || !m_ReportCallback) return false;
    m_bRepHomerun = true;
    Report(ObjectReportType::BallDead);
    return true;
}

void BallPhysics::Report(ObjectReportType type) const {
    if (m_ReportCallback) m_ReportCallback(type);
}

void BallPhysics::PlaceBall(Vector3 p) const {
    if (gameObject()) transform()->SetPosition(p);
}

void BallPhysics::PlaceAt(float fTime) {
    // The path up to the time owed stays as it is until a launch, Initialize or SetLiveTime, which
    // settle first, and a root's place is its own, whatever else moves: the place settled is the
    // one the step would have set. A drawn frame shows every step.
    if (OwesPlacesNow()) {
        placeOwed_ = true;
        placeTime_ = fTime;
        return;
    }
    placeOwed_ = false;
    PlaceBall(GetPosition(fTime));
}

bool BallPhysics::OwesPlacesNow() const {
    return owesPlaces_ && !engine::Screen::framesDrawn() && gameObject() && !transform()->parent();
}

void BallPhysics::PlaceOwed() const {
    placeOwed_ = false;
    PlaceBall(GetPosition(placeTime_));
}

Vector3 BallPhysics::GetPosition(float fTime) const {
    // The flights made cover 0 to their end one after another: the first segment that holds such a
    // time is one of them.
    if (restOwed_ && fTime >= 0.0f) {
        while (restOwed_ && !rest_.ended && !(fTime <= m_fLiveTime)) MakeFlights(rest_.flights + 1);
    }
    if (restOwed_ && !(fTime >= 0.0f && fTime <= m_fLiveTime)) Finish();
    const uint32_t timeBits = std::bit_cast<uint32_t>(fTime), liveBits = std::bit_cast<uint32_t>(m_fLiveTime);
    if (asked_.known && asked_.timeBits == timeBits && asked_.liveTimeBits == liveBits)
        return asked_.position;
    asked_ = {true, timeBits, liveBits, PositionOnPath(fTime)};
    return asked_.position;
}

Vector3 BallPhysics::PositionOnPath(float fTime) const {
    // The segments past those written are not in use.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < writtenFlights_; ++i) {
            const BallBounceItem& S = m_BallBounceItem[i];
            if (S.CheckMyTimeRange(fTime)) return S.CalcPosition(fTime - S.GetStartTime());
        }
        for (int i = 0; i < writtenRolls_; ++i) {
            const BallRollItem& W = m_BallRollItem[i];
            if (W.CheckMyTimeRange(fTime)) return W.CalcPosition(fTime - W.GetStartTime());
        }
        if (!(fTime > m_fLiveTime)) break;
        fTime = m_fLiveTime;
    }
    return {};
}

Vector3 BallPhysics::GetPosition(int index, float fTime) const {
    const BallBounceItem* S = GetBallBounceItem(index);
    return S ? S->CalcPosition(fTime) : Vector3{};
}

float BallPhysics::GetZPosTime(float fZPos) const {
    if (fZPos < 0.0f) return 0.0f;
    float r = fZPos;
    for (int i = 0; i < kFlightCount; ++i) {
        Reach(i);
        const BallBounceItem& S = m_BallBounceItem[i];
        if (!S.IsUsed) continue;
        const float reach = S.GetImpactZPos();
        if (r <= reach) return S.GetStartTime() + UsableOr(S.GetZPosTime(r), S.GetImpactTime());
        r -= reach;
    }
    Finish();
    for (const BallRollItem& W : m_BallRollItem) {
        if (!W.GetUseItem()) continue;
        const float reach = W.GetImpactZPos();
        if (r <= reach) return UsableOr(W.CalcZPosTime(r), W.GetEndTime());
        r -= reach;
    }
    return 0.0f;
}

const BallBounceItem* BallPhysics::GetBallBounceItem(int index) const {
    if (index < 0 || index >= kFlightCount) return nullptr;
    Reach(index);
    return &m_BallBounceItem[index];
}

const BallRollItem* BallPhysics::GetBallRollItem(int index) const {
    Finish();
    return index >= 0 && index < kRollCount ? &m_BallRollItem[index] : nullptr;
}

const BallBounceItem* BallPhysics::UsedFlight(int index) const {
    const BallBounceItem* S = GetBallBounceItem(index);
    return S && S->IsUsed ? S : nullptr;
}

bool BallPhysics::IsBounce(float fTime, int& idx) const {
    for (idx = 0; idx < kFlightCount; ++idx) {
        Reach(idx);
        if (m_BallBounceItem[idx].CheckMyTimeRange(fTime)) return true;
    }
    idx = 0;
    return false;
}

bool BallPhysics::IsBounce(float fTime) const {
    int idx;
    return IsBounce(fTime, idx);
}

bool BallPhysics::IsRoll(float fTime, int& idx) const {
    Finish();
    for (idx = 0; idx < kRollCount; ++idx) {
        if (m_BallRollItem[idx].CheckMyTimeRange(fTime)) return true;
    }
    idx = 0;
    return false;
}

bool BallPhysics::IsRoll(float fTime) const {
    int idx;
    return IsRoll(fTime, idx);
}

bool BallPhysics::CheckBallisBound(const BallBounceItem*& item) const {
    int idx;
    item = IsBounce(m_fActionTime, idx) ? &m_BallBounceItem[idx] : nullptr;
    return item != nullptr;
}

bool BallPhysics::CheckBallisRoll(const BallRollItem*& item) const {
    int idx;
    item = IsRoll(m_fActionTime, idx) ? &m_BallRollItem[idx] : nullptr;
    return item != nullptr;
}

Vector3 BallPhysics::GetImpactPosition(int index) const {
    const BallBounceItem* S = GetBallBounceItem(index);
    return S ? S->GetImpactPos() : Vector3{};
}

float BallPhysics::GetImpactTime(int index) const {
    const BallBounceItem* S = UsedFlight(index);
    return S ? S->GetEndTime() : 0.0f;
}

float BallPhysics::GetZPosTime(int index, float fZPos) const {
    const BallBounceItem* S = GetBallBounceItem(index);
    return S ? S->GetZPosTime(fZPos) : 0.0f;
}

Vector3 BallPhysics::GetYPos(int index, float fHeight, float& fTime) const {
    fTime = -1.0f;
    const BallBounceItem* S = GetBallBounceItem(index);
    return S ? S->GetYPos(fHeight, fTime) : Vector3{};
}

// Of a foul's path no segment is marked over or out of the fence, made yet or not: these two make
// none of its later segments.
bool BallPhysics::IsOverFence(int& index) const {
    for (index = 0; index < kFlightCount; ++index) {
        if (!(restOwed_ && rest_.foul)) Reach(index);
        if (m_BallBounceItem[index].IsUsed && m_BallBounceItem[index].IsOverFence()) return true;
    }
    index = -1;
    return false;
}

bool BallPhysics::IsOutSideFenceAfterFair(int& index) const {
    for (index = 0; index < kFlightCount; ++index) {
        if (!(restOwed_ && rest_.foul)) Reach(index);
        if (m_BallBounceItem[index].IsUsed && m_BallBounceItem[index].IsOutFence()) return true;
    }
    index = -1;
    return false;
}

bool BallPhysics::IsCollision(Vector3& pos, int& index) const {
    for (index = 0; index < kFlightCount; ++index) {
        Reach(index);
        const BallBounceItem& S = m_BallBounceItem[index];
        if (S.IsUsed && S.GetFenceCollision()) {
            pos = S.GetImpactPos();
            return true;
        }
    }
    pos = {};
    index = -1;
    return false;
}

float BallPhysics::GetOverFenseTime() const {
    int index;
    return IsOverFence(index) ? m_BallBounceItem[index].GetOverFenceTime() : -1.0f;
}

bool BallPhysics::CheckFenseImpact(float fTime) const {
    Finish();
    int last = -1;
    for (int i = 0; i < kFlightCount; ++i) {
        if (m_BallBounceItem[i].CheckMyTimeRange(fTime)) last = i;
    }
    if (last >= 0) {
        for (int i = 0; i < last; ++i) {
            if (m_BallBounceItem[i].IsUsed && m_BallBounceItem[i].GetFenceCollision()) return true;
        }
        return false;
    }
    int roll;
    if (!IsRoll(fTime, roll) || roll == 0) return false;
    for (int i = 0; i < roll; ++i) {
        if (m_BallRollItem[i].GetUseItem() && m_BallRollItem[i].GetCollision()) return true;
    }
    return false;
}

bool BallPhysics::CheckFenseImpact() const {
    Finish();
    for (const BallBounceItem& S : m_BallBounceItem) {
        if (S.IsUsed && S.AfterFence) return true;
    }
    for (const BallRollItem& W : m_BallRollItem) {
        if (W.GetUseItem() && W.AfterFence) return true;
    }
    return false;
}

bool BallPhysics::IsBallOutSide() const { return Zelt::BallUtility::BallOutSide(GetPosition(GetLiveTime())); }

Vector3 BallPhysics::GetDir(float fTime) const {
    int idx;
    if (IsBounce(fTime, idx))
        return m_BallBounceItem[idx].GetImpactPos() - m_BallBounceItem[idx].GetStartPos();
    if (IsRoll(fTime, idx)) return m_BallRollItem[idx].GetImpactPos() - m_BallRollItem[idx].GetStartPos();
    return {};
}

float BallPhysics::GetRevertForce(float fTime) const {
    int idx;
    if (IsBounce(fTime, idx)) return U::RevertForce(m_BallBounceItem[idx].GetForce());
    if (IsRoll(fTime, idx)) return U::RevertForce(m_BallRollItem[idx].GetForce());
    return 0.0f;
}

bool BallPhysics::CheckBoundPosition(Vector3 p, Vector3& r) const {
    Finish();
    const float d = Vector3::Distance(m_v3StartPos, p);
    for (int i = 0; i < kFlightCount; ++i) {
        const BallBounceItem& S = m_BallBounceItem[i];
        if (!S.IsUsed || !(Vector3::Distance(m_v3StartPos, S.GetImpactPos()) > d)) continue;
        const float along =
            i == 0 ? d : d - Vector3::Distance(m_v3StartPos, m_BallBounceItem[i - 1].GetImpactPos());
        r = S.CalcPosition(S.GetZPosTime(along));
        return true;
    }
    r = {};
    return false;
}

float BallPhysics::CalcAttenValue(float fLHDegree, float matAttenValue, bool bFense) const {
    if (NEW_AIR_RESIST) return matAttenValue;
    float a = std::fabs(fLHDegree);
    if (bFense) a = 90.0f - a;
    using engine::Mathf;
    if (a < 15.0f) return Mathf::Lerp(U::cfBoundAtten1, U::cfBoundAtten2, fLHDegree / 15.0f) * matAttenValue;
    if (a < 30.0f)
        return Mathf::Lerp(U::cfBoundAtten2, U::cfBoundAtten3, (fLHDegree - 15.0f) / 15.0f) * matAttenValue;
    if (a < 90.0f)
        return Mathf::Lerp(U::cfBoundAtten3, U::cfBoundAtten4, (fLHDegree - 30.0f) / 60.0f) * matAttenValue;
    return matAttenValue;
}
