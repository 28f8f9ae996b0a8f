#pragma once
#include <array>
#include <map>
#include <vector>

#include "engine/Vector3.h"
#include "match/situation/PitchRelease.h"
#include "tables/StatUnit.h"

// The hit a script makes the next swing produce, or a forced miss.
struct HitForceData {
    engine::Vector3 hitPosition = engine::Vector3::forward();
    float LHValue = 0.0f;
    float LRValue = 0.0f;
    float hitForce = 0.0f;
    bool isForceHit = false;
    bool isHitMiss = false;  // wins over isForceHit

    void Reset() { *this = HitForceData(); }
};

// The pitch a script makes the next pitch be.
struct PitchForceData {
    PitchRelease pitchRelease = PitchRelease::Max;
    int pitchTID = 0;  // 0 or less: the pitcher's first pitch
    engine::Vector3 pitchPosition;
    bool isForceRelease = false;
    bool isForcePitch = false;
    bool isHitByPitch = false;
    bool isBalls = false;

    void Reset() { *this = PitchForceData(); }
};

struct RunForceData {
    float StealDelayTime = 0.0f;
    void Reset() {}
};

struct DefenseForceData {
    void Reset() {}
};

// Per-player stat and position overrides of each side.
struct StatForceData {
    bool isHomeAdjust = false;
    bool isAwayAdjust = false;
    bool isStart = false;
    std::map<int, StatUnit> awayStatData;
    std::map<int, StatUnit> homeStatData;
    std::map<int, std::vector<int>> awayPosition;
    std::map<int, std::vector<int>> homePosition;

    // The player's value of that stat on the side; 0 without an entry.
    float GetStat(int playerTID, PlayerStat stat, bool bAway) const;
    // Keeps nothing: stat overrides are read only.
    void SetStat(int, PlayerStat, float, bool) {}
    // Stores the positions of a positive id that has none yet on that side.
    void SetPosition(int playerTID, bool bAway, std::vector<int> position);
    // Element position of the player's positions; -1 without an entry or outside it.
    int GetPosition(int playerTID, int position, bool bAway) const;
    void Reset();
};

// Lets a script dictate the next pitch and swing: the acts consult it while it is active. The
// tutorial forces a miss and a fixed hit with it; every change of play module switches it off.
class GameForceSystem {
  public:
    void Start() { isActive = true; }
    void End() { isActive = false; }
    // Off, then fresh hit, pitch, run and defence parts; the stat part stays.
    void Reset();

    bool isActive = false;
    HitForceData hitForce;
    PitchForceData pitchForce;
    RunForceData runForce;
    DefenseForceData defenseForce;
    StatForceData statForce;
};
