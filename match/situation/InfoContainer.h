#pragma once
#include <array>

#include "engine/Rect.h"
#include "engine/Vector3.h"

enum class E_PLAYER_POSITION;
enum class HitResult;
enum class InningType;
enum class batter_swing;
enum class strikezoneArea;

namespace Zelt::Mechanism {

enum class HITBALL_CATCH_TYPE;
enum class MBaseType;
enum class MControlType;
enum class StealType;

// The one record of the current play situation that both sides of the simulation read. The match
// layer mirrors its counts, inning and swing here; the defence writes what only it decides. Plain
// storage: a field with a Set method is written either way.
class InfoContainer {
  public:
    // The record of the simulation this thread runs, or null while none runs. The simulation
    // installs the lookup, as the match's records beneath it cannot name it.
    using Lookup = InfoContainer* (*)();
    static InfoContainer* Current() { return current_ ? current_() : nullptr; }
    static void SetCurrent(Lookup lookup) { current_ = lookup; }

    engine::Vector3 StrikeZoneCenter() const { return strikeZoneCenter; }
    engine::Rect StrikeZoneSize() const { return strikeZoneSize; }
    void SetStrikeZoneCenter(engine::Vector3 centre) { strikeZoneCenter = centre; }
    void SetStrikeZoneSize(engine::Rect r) { strikeZoneSize = r; }
    void SetStrikezoneType(strikezoneArea area) { strikezoneType = area; }
    void SetOffenseControlType(MControlType controlType) { OffenseControlType = controlType; }
    void SetDefenseControlType(MControlType controlType) { DefenseControlType = controlType; }
    void SetStadiumTID(int id) { stadiumTID = id; }
    void SetHomeDugOut1B(bool value) { isHomeDugOut1B = value; }
    void SetPitchBallReachTime(float time) { pitchBallReachTime = time; }
    void SetSwingType(batter_swing type) { swingType = type; }
    void SetSwingSpeed(float speed) { swingSpeed = speed; }
    void SetHitDelay(float delay) { hitDelay = delay; }
    void SetHitTime(float time) { hitTime = time; }
    void SetHitResult(HitResult result) { hitResult = result; }
    void SetHitBallCatchType(HITBALL_CATCH_TYPE type) { hitBallCatchType = type; }
    void SetHitCatchPlayer(E_PLAYER_POSITION pos) { hitCatchPlayer = pos; }
    void SetHitInfo(engine::Vector3 pos, float lh, float lr, float force);
    void SetHitDistance(float dist) { impactDistance = dist; }
    void SetWildPitchInfo(engine::Vector3 pos, float lh, float lr, float power);
    void SetFormationID(int id) { formationID = id; }
    void SetStealOrHoldOrWildPitch(bool bFlag) { StealOrHoldOrWildPitch = bFlag; }
    void SetInning(int value) { inning = value; }
    void SetInningType(int value) { inningType = static_cast<InningType>(value); }
    void SetOutCount(int count) { outCount = count; }
    void SetStrikeCount(int count) { strikeCount = count; }
    void SetBallCount(int count) { ballCount = count; }
    void SetFoul(bool foul) { isFoul = foul; }
    void SetHitByPitch(bool b) { isHitByPitch = b; }
    void SetHit(bool hit) { isHit = hit; }
    void SetBuntReady(bool b) { isBuntReady = b; }

    // Steals by StealType index; an index outside 0-2 is ignored on writing and reads false or 0.
    void SetIsSteal(StealType type, bool flag);
    void SetStealDelayTime(StealType type, float time);
    bool GetIsSteal(StealType type) const;
    float GetStealDelayTime(StealType type) const;
    // The runners on first, second and third steal as types 0, 1, 2; any other role reads false.
    bool GetIsSteal(E_PLAYER_POSITION runner) const;
    bool IsStealState() const;
    void ResetStealInfo();

    // Each enumeration starts at its 0 member: none, None, ePP_NONE.
    strikezoneArea strikezoneType{};
    MControlType DefenseControlType{};
    MControlType OffenseControlType{};
    int stadiumTID = 0;
    bool isHomeDugOut1B = false;
    float pitchBallReachTime = 0;  // s
    // Zero is hit_normal: a new record holds the enumeration's 0 member, not `none`.
    batter_swing swingType{};
    float hitTime = 0;  // s of match time
    float swingSpeed = 0;
    float hitDelay = 0;  // s
    HitResult hitResult{};
    HITBALL_CATCH_TYPE hitBallCatchType{};
    E_PLAYER_POSITION hitCatchPlayer{};
    bool IsInfieldFly = false;
    engine::Vector3 hitPos;
    float LHValue = 0;
    float LRValue = 0;
    float hitForce = 0;
    float impactDistance = 0;  // m
    engine::Vector3 wildPitchStartPos;
    float wildPitchLHDegeree = 0;
    float wildPitchLRDegeree = 0;
    float wildPitchPower = 0;
    int formationID = 0;
    bool StealOrHoldOrWildPitch = false;
    int inning = 0;
    InningType inningType{};  // the top half
    int outCount = 0;
    int strikeCount = 0;
    int ballCount = 0;
    bool isBuntReady = false;
    bool isHit = false;
    bool isFoul = false;
    bool isHitByPitch = false;
    MBaseType HoldBase{};
    float RunnerHoldDelay = 0;  // s

  private:
    static inline Lookup current_ = nullptr;
    engine::Vector3 strikeZoneCenter{0.0f, 0.72f, 0.0f};
    engine::Rect strikeZoneSize{-0.275f, 0.42f, 0.55f, 0.6f};
    std::array<float, 3> StealDelayTime{};
    std::array<bool, 3> isSteal{};
};

}  // namespace Zelt::Mechanism
