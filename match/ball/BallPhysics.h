#pragma once
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "match/ball/BallBounceItem.h"
#include "match/ball/BallRollItem.h"

template <typename E>
struct EnumNames;

// The ball's events, in the order a path raises them.
enum class ObjectReportType {
    BallImpact = 0,
    BallEnd = 1,
    BallDead = 2,
    BallInfieldFlyJudgeTiming = 3,
    Max = 4
};

template <>
struct EnumNames<ObjectReportType> {
    using T = ObjectReportType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::BallImpact, "BallImpact"},
        {T::BallEnd, "BallEnd"},
        {T::BallDead, "BallDead"},
        {T::BallInfieldFlyJudgeTiming, "BallInfieldFlyJudgeTiming"},
        {T::Max, "Max"}};
};

// The single receiver of the ball's events; it runs inside UpdatePosition.
using BallReportCallBack = std::function<void(ObjectReportType)>;

// The path of a batted or thrown ball. At launch (AddForce) the whole path is computed in closed
// form against the stadium's colliders: up to 10 flight segments, each ending at a contact with the
// ground or a stadium object, then up to 3 rolls, each ending where the ball stops or meets a wall.
// Afterwards the path is a pure function of time on the path clock (0 = launch): every query below
// is closed form or a walk over the segments, and allocates nothing. UpdatePosition follows the path
// once per simulation step, moves the ball's object (or owes it its place, see OwePlaces) and
// raises the events:
//   BallImpact        once the first flight segment has ended
//   BallInfieldFlyJudgeTiming  at the table's infield-fly time or the first flight's apex, whichever
//                     comes first
//   BallDead          once the ball is over the fence (never in the step that ends the path)
//   BallEnd           the step after the path's end; the path then turns inactive
// Segments not in use take part in no query, whatever they hold from an earlier launch. Index-based
// queries take 0 <= index < 10 (rolls: < 3); other indices answer as a segment not in use.
// A launch from cleared segments (Initialize) given exactly what one of the last few such launches
// was given, against the same colliders, takes the path that launch made instead of computing it
// again: the segments it reached, as it left them, and the rest as they are.
// A launch from cleared segments makes its later segments only when a query reaches them: a foul
// is dead after a moment, and a throw is mostly caught in its first flight. They are made against
// the colliders and tables as they are then, which stay as the launch had them through a play.
class BallPhysics : public engine::Component {
  public:
    static constexpr int kFlightCount = 10;
    static constexpr int kRollCount = 3;
    // The launchers' retry raises the elevation one degree at a time, at most this often.
    static constexpr int kMaxLaunchRetries = 90;
    // The launches whose paths are kept: the catcher's return comes back with the same inputs
    // after a batted ball and a few throws.
    static constexpr int kKeptLaunches = 8;

    BallPhysics();

    // Clears the launch inputs, the clocks and latches, every segment, and reloads the constants.
    void Initialize();

    void SetStartPos(engine::Vector3 p) { m_v3StartPos = p; }
    void SetRotation(engine::Quaternion q) { m_QRotate = q; }
    void SetMass(float m) { m_fMass = m; }
    void SetLHDegree(float d) { m_fLHDegree = d; }
    void SetLRDegree(float d) { m_fLRDegree = d; }
    void SetSlice(bool bSlice, float fSliceAngle, float fSlicePoint);
    void SetReportFunction(BallReportCallBack callback) { m_ReportCallback = std::move(callback); }

    // Computes the whole path from the launch inputs and starts following it. fForce is in game
    // units unless bConverted (batted balls pass the batting speed, throws a converted force).
    // False, with a logged line and the path inactive, when the first flight cannot be computed.
    bool AddForce(float fForce, bool bConverted, bool bThrowBall);
    // The launchers' form: on failure raises the elevation by one degree and tries again, at most
    // kMaxLaunchRetries times. A launch that can never succeed (no force from below the contact
    // height) ends with an error line, false, and the ball resting inactive at its start point.
    bool AddForceRetrying(float fForce, bool bConverted, bool bThrowBall);

    // Advances the path clock by one simulation step, moves the ball's object, raises the events.
    // Inline: it runs every step, and most steps have no ball in flight.
    void UpdatePosition(float deltaTime) {
        if (restingSteps_ != 0) SettleClock();
        m_fCurAliveTime += deltaTime;
        if (m_bActive) Follow(deltaTime);
    }
    // `steps` steps of `step` seconds as they advance the alive clock (all a resting ball's step
    // does): added when it is next read or stepped, by the same additions in the same order.
    // Nothing in a match reads it.
    void CountRestingSteps(int steps, float step) {
        if (restingSteps_ != 0 && std::bit_cast<uint32_t>(step) != std::bit_cast<uint32_t>(restingStep_))
            SettleClock();
        restingStep_ = step;
        restingSteps_ += steps;
    }

    // Of the next `steps` steps of `step` seconds, how many in a row only advance the clocks and
    // owe the ball's object its place: none of them raises a report, ends the path, makes a later
    // flight or places the object. All of them without a path to follow.
    int QuietSteps(int steps, float step) const;
    // Takes that many (at most QuietSteps) at once, with the same additions in the same order.
    void TakeQuietSteps(int steps, float step);

    // Where no frame is drawn, a follow that owes places leaves the ball's object, a root, where it
    // was and owes it the place the step reached: most steps nobody looks at the ball. Whoever
    // reads or moves the object settles first; a launch or a change of the path settles what the
    // old path owes.
    void OwePlaces(bool owe) { owesPlaces_ = owe; }
    bool OwesPlace() const { return placeOwed_; }
    void SettlePlace() const {
        if (placeOwed_) PlaceOwed();
    }

    // Position at path time fTime; the final point past the end; the zero vector before 0 or
    // without a path.
    engine::Vector3 GetPosition(float fTime) const;
    engine::Vector3 GetPosition() const { return GetPosition(m_fActionTime); }
    // Flight segment index at fTime from that segment's start.
    engine::Vector3 GetPosition(int index, float fTime) const;
    // Path time at which the ball has covered the horizontal distance fZPos; 0 for a negative
    // distance or one beyond the whole path.
    float GetZPosTime(float fZPos) const;

    float GetLiveTime() const {
        Finish();
        return m_fLiveTime;
    }
    // GetLiveTime() >= fTime, without making a foul's later segments when those made reach past it.
    bool LastsUntil(float fTime) const;
    float GetActionTime() const { return m_fActionTime; }
    float GetCurAliveTime() const {
        if (restingSteps_ != 0) SettleClock();
        return m_fCurAliveTime;
    }
    void SetLiveTime(float t) {
        SettlePlace();
        Finish();
        m_fLiveTime = t;
    }
    void SetActionTime(float t) { m_fActionTime = t; }
    void SetCurAliveTime(float t) {
        restingSteps_ = 0;
        m_fCurAliveTime = t;
    }
    bool IsActive() const { return m_bActive; }
    bool IsImpacted() const { return m_bImpacted; }
    float GetMass() const { return m_fMass; }
    float GetLHDegree() const { return m_fLHDegree; }
    float GetLRDegree() const { return m_fLRDegree; }
    engine::Quaternion GetRotation() const { return m_QRotate; }
    engine::Vector3 GetStartPos() const { return m_v3StartPos; }
    float GetOrigForce() const { return m_fOrigForce; }
    float GetFenceImpactTime() const {
        Finish();
        return m_fFenceImpactTime;
    }
    float GetFenceImpactForce() const {
        Finish();
        return m_fFenceImpactForce;
    }
    // Null outside 0..9 (rolls 0..2).
    const BallBounceItem* GetBallBounceItem(int index) const;
    const BallRollItem* GetBallRollItem(int index) const;

    // The first flight (roll) segment whose time range holds fTime; idx 0 when none.
    bool IsBounce(float fTime, int& idx) const;
    bool IsBounce(float fTime) const;
    bool IsRoll(float fTime, int& idx) const;
    bool IsRoll(float fTime) const;
    // The segment holding the action time, or null.
    bool CheckBallisBound(const BallBounceItem*& item) const;
    bool CheckBallisRoll(const BallRollItem*& item) const;
    engine::Vector3 GetImpactPosition(int index) const;
    // Absolute end time of flight segment index; 0 for a segment not in use.
    float GetImpactTime(int index) const;
    // The segment's own distance-to-time answer, from its start.
    float GetZPosTime(int index, float fZPos) const;
    engine::Vector3 GetYPos(int index, float fHeight, float& fTime) const;
    bool IsOverFence(int& index) const;
    bool IsOutSideFenceAfterFair(int& index) const;
    bool IsCollision(engine::Vector3& pos, int& index) const;
    // Absolute over-the-fence time of the first segment marked over the fence; -1 when none.
    float GetOverFenseTime() const;
    bool CheckFenseImpact(float fTime) const;
    bool CheckFenseImpact() const;
    engine::Vector3 GetFenceImpactPos() const { return GetPosition(GetFenceImpactTime()); }
    bool IsBallOutSide() const;
    engine::Vector3 GetDir(float fTime) const;
    float GetRevertForce(float fTime) const;
    bool CheckBoundPosition(engine::Vector3 p, engine::Vector3& r) const;
    float CalcAttenValue(float fLHDegree, float matAttenValue, bool bFense) const;

    bool NEW_BOUND = true;
    float Min_Power_On_Bound = 1;
    float Max_Power_On_Bound = 0;
    float Bound_Curve_Steepness = 0;
    bool NEW_AIR_RESIST = true;
    float AirResistDecreasePer10ThousandSec = 0;
    float ThrowAirResistDecrease = 0;
    engine::Vector3 m_v3StartPos;
    float m_fMass = 0;
    float m_fLRDegree = 0;
    float m_fLHDegree = 0;
    float m_fOrigForce = 0;
    float m_fForce = 0;
    engine::Quaternion m_QRotate;
    bool m_bActive = false;
    float m_fLiveTime = 0;
    float m_fActionTime = 0;
    BallReportCallBack m_ReportCallback;
    bool m_bImpacted = false;
    bool m_bRepHomerun = false;
    bool m_bInfieldFlyJudge = false;
    float m_fFenceImpactForce = 0;
    float m_fFenceImpactTime = -1;
    bool m_bSlice = false;
    float m_fSliceAngle = 0;
    float m_fSlicePoint = 0;

  private:
    void SettleClock() const;
    mutable float m_fCurAliveTime = 0;
    mutable int restingSteps_ = 0;
    float restingStep_ = 0;

    // Written only by Initialize and launches, which keep the dead line below in step.
    std::array<BallBounceItem, kFlightCount> m_BallBounceItem;
    std::array<BallRollItem, kRollCount> m_BallRollItem;

    // MarkFoulAndFence's look at the landings after the first, flight by flight: from the first
    // foul landing on, the first landing off the floor is marked out of the fence when the last one
    // is off the floor too.
    struct OutScan {
        int next = 1;  // the flight looked at next
        bool foulSeen = false, lastOffFloor = false;
        int index = -1;  // the first landing off the floor from the first foul one on
    };
    struct Chain {
        engine::Vector3 P;
        engine::Quaternion R;
        float LH, LR, F;
        bool afterFence = false;
        bool rollAllowed = true;
        int flights = 0, rolls = 0;  // the segments the launch reached (rolls: set up)
        bool ended = false;          // no flight follows those reached
        // The launch's settings its later segments are made with, whatever is set after it.
        float mass = 0, drag = 0, minPower = 1, maxPower = 0, steepness = 0;
        bool newBound = true, newAirResist = true;
        bool thrown = false;
        // How the flights made after the judging are marked: a foul's over-the-fence marks are
        // cleared; those of a fair path whose first flight turns wider than 45 degrees are scanned.
        bool foul = false, scanning = false;
        OutScan scan{};
    };
    // Every input a launch's path is made from, bit for bit: the force and kind, the launch inputs,
    // the constants, what a throw's first flight keeps of the batted-ball drag when it reads it, and
    // the versions of the colliders and layers it is cast against.
    using LaunchKey = std::array<uint64_t, 25>;
    // What a launch made: the segments it reached, which it writes whole (a throw's first flight
    // but its batted-ball drag), and the path's clock and fence contact. It leaves the others as
    // they are.
    struct Launch {
        LaunchKey key{};
        uint64_t used = 0;  // when it was last made or taken; 0 for none
        int flights = 0, rolls = 0;
        std::array<BallBounceItem, kFlightCount> flightItems;
        std::array<BallRollItem, kRollCount> rollItems;
        float liveTime = 0, fenceImpactTime = -1, fenceImpactForce = 0;
        bool fenceForceSet = false;
        bool owed = false;  // a path made part way; `rest` goes on from there
        Chain rest;
    };

    void Follow(float deltaTime);
    void ReloadConstants();
    LaunchKey KeyOf(float fForce, bool bThrowBall) const;
    bool MakePath(float fForce, bool bThrowBall);
    void TakeLaunch(Launch& known, bool bThrowBall);
    void KeepLaunch(const LaunchKey& key, const Chain& chain);
    void FillLaunch(Launch& entry, const Chain& chain);
    void SetFenceImpact(float time, float force);
    enum class Flight { Failed, Ended, Flying };
    // Makes flight segment c.flights.
    Flight NextFlight(Chain& c, bool bThrowBall);
    bool FlightChain(Chain& c, bool bThrowBall);
    float BouncePower(const BallBounceItem& S, const Chain& c);
    void MarkFoulAndFence();
    bool WideFirstFlight() const;
    // Looks at the flights from s.next up to `count`.
    void ScanOutFence(OutScan& s, int count);
    void MarkOutFence(const OutScan& s);
    void RollChain(Chain& c);
    bool MakePathLazily(const LaunchKey& key, Chain& chain);
    // Makes the owed flights up to `count` of them; once they end, the rest of the path.
    void MakeFlights(int count) const;
    void FinishRest();
    // Flight segment `index` as the whole path has it.
    void Reach(int index) const {
        if (restOwed_ && index >= rest_.flights) MakeFlights(index + 1);
    }
    void Finish() const {
        if (restOwed_) MakeFlights(kFlightCount + 1);
    }
    bool CheckZeroImpact(float fTime);
    bool CheckHomeRun(float fTime);
    void FindDeadLine();
    void Report(ObjectReportType type) const;
    engine::Vector3 PositionOnPath(float fTime) const;
    void PlaceBall(engine::Vector3 p) const;
    void PlaceAt(float fTime);
    // A step owes the object its place rather than setting it: no frame is drawn and the object
    // is a root (see OwePlaces).
    bool OwesPlacesNow() const;
    void PlaceOwed() const;
    const BallBounceItem* UsedFlight(int index) const;

    bool owesPlaces_ = false;
    // The ball's object is owed the path's place at placeTime_.
    mutable bool placeOwed_ = false;
    float placeTime_ = 0;

    // The segments are as Initialize left them: no launch since.
    bool cleared_ = false;
    // A launch writes segments from the first on: those from these counts on are as Initialize left
    // them, not in use, so a clearing and the walks for a position or the dead line pass them by.
    int writtenFlights_ = kFlightCount, writtenRolls_ = kRollCount;
    // A path is owed from rest_ on: a foul (its over-the-fence marks all clear and none marked out
    // of the fence), a fair path whose marks on the flights made are final, or, while deciding_,
    // one whose foul is still being judged against the flights alone, as the full path judges it
    // before its rolls are made.
    bool restOwed_ = false, deciding_ = false;
    Chain rest_;
    LaunchKey restKey_{};
    // The latest launches from cleared segments that made a path, the least recently used replaced.
    std::array<Launch, kKeptLaunches> kept_;
    uint64_t launchClock_ = 0;
    bool fenceForceSet_ = false;
    // When the segments make the ball dead: from the first flight's end (at or after it) when that
    // flight is over the fence, else after the earliest over-the-fence or out-of-fence time of the
    // later flights (never for none). The follow asks every step; the segments change only at a
    // launch, Initialize, or when an owed path makes more of them.
    bool deadFromFirstEnd_ = false;
    float deadLine_ = INFINITY;
    // The last position asked for: the follow places the ball and the fielders then ask where it
    // is, at the same time. Forgotten when the segments change.
    struct Asked {
        bool known = false;
        uint32_t timeBits = 0, liveTimeBits = 0;
        engine::Vector3 position;
    };
    mutable Asked asked_;
};
