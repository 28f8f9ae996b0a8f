#pragma once
#include <memory>
#include <vector>

#include "match/situation/BattingGaugeInfo.h"
#include "match/situation/BattingInfo.h"
#include "match/situation/GameModeOptionInfo.h"
#include "match/situation/GameScoreboard.h"
#include "match/situation/HitType.h"
#include "match/situation/InfoContainer.h"
#include "match/situation/MatchStatus.h"
#include "match/situation/PitchInfo.h"
#include "match/situation/PitchingData.h"
#include "match/situation/PitchingGaugeInfo.h"
#include "match/situation/PitchingInfo.h"
#include "match/situation/PitchingPredictionList.h"
#include "match/situation/SetInfo.h"
#include "match/situation/SharedCount.h"
#include "match/situation/StealType.h"
#include "match/situation/TurnResult.h"

enum class BaseType;
enum class HitResult;
enum class batter_swing;
enum class strikezoneArea;

namespace Match {

// The one record of the running match's state that every part of the match reads and writes:
// the rules, the count, the inning and the score, the current pitch and hit, the results of the
// current play, pause and net-play flags, timings and the guides. The count is a view of the
// simulation's situation record, so its fielders and runners read the same values; the inning and
// the hit are mirrored there by their Set forms (the board keeps its own inning); the foul, hit,
// result, swing and steal values live only there (they read empty and are dropped while no
// simulation exists).
class GameInfo {
  public:
    using Lookup = GameInfo* (*)();
    // The record of the match this thread plays, or null. The match installs the lookup, as the
    // simulation beneath it cannot name the match.
    static GameInfo* Current() { return current_ ? current_() : nullptr; }
    static void SetCurrent(Lookup lookup) { current_ = lookup; }

    // Starts with fresh records, as after Reset.
    GameInfo() { Reset(); }

    // A fresh match under setInfo's rules: a scoreboard from its start inning to its end inning,
    // an empty count (three balls and two strikes under FullCount), no pitch, hit or result.
    void Reset(const SetInfo& setInfo = {});
    // Before every pitch: no pitch started, no swing, no hit, no result.
    void ResetResult();

    // The count. The Set forms keep FullCount's three balls and two strikes; the Inc forms stop at
    // 3 outs, 4 balls and 3 strikes whatever the rule; the Dec forms stop at 0. The plain fields
    // store as they are given.
    void SetOutCount(int v);
    void SetStrikeCount(int v);
    void SetBallCount(int v);
    void IncOutCount();
    void IncBallCount();
    void IncStrikeCount();
    void DecOutCount();
    void DecBallCount();
    void DecStrikeCount();

    // The inning: a new inning raises the pitcher guide; only 1..inningLimit reaches the board,
    // every value the simulation.
    void SetInning(int v);
    // Max does not reach the board.
    void SetInningType(InningType t);
    // An empty count and the board's next half (the simulation is told the inning elsewhere).
    void ChangeInning();
    // Runs for the half t; Max means the current half.
    void AddScore(int value, InningType t);
    bool IsGameEnd() const { return gameScore->IsGameEnd(outCount); }

    // The current result ends the at-bat: from HitByPitch on, Foul excepted.
    bool IsNextBatter() const;
    // A fresh count for the next batter when the at-bat ended.
    void ProcessTurnEnd();

    // False for none and from free on; a miss counts as a hit when it was a foul tip.
    static bool IsHit(batter_swing type, bool isFoul);

    void SetPitchInfo(const PitchInfo& info) { pitchInfo = info; }
    void SetPitchIndicatorStartPos(float x, float y) { pitchInfo.indicatorStartPos = {x, y}; }
    void SetHitInfo(const HitInfo& info);
    void SetWildPitchInfo(const WildPitchInfo& info);
    void SetSwingMotion(batter_swing swingType, strikezoneArea zoneType, float swingSpeed, float hitDelay);
    void SetHitDistance(float distance);
    void SetHitResult(HitResult result);
    void SetFoul(bool foul);
    void SetHit(bool hit);
    // Steals toward second, third and home; other bases change nothing.
    void SetStealBase(BaseType baseType, bool steal, float delayTime);
    void SetPitchGuide(bool on) { isPitcherGuide = on; }
    void SetBatterGuide(bool on) { isBatterGuide = on; }

    void SetPitchingData(const PitchingPredictionData& data) { pitchingInfo_.SetPredictionData(data); }
    void SetPitchingResult(PitchRelease grade) { pitchingInfo_.SetPitchingResult(grade); }
    // Clears the pitch choice, its grade and the batter's record when the batter gets ready for a
    // pitch.
    void ResetReleaseResult() {
        pitchingInfo_.Reset();
        battingInfo.Reset();
    }

    // Appends the current hit result with the pitch target (x, y) to the pitch log.
    void AddPitchingData(float x, float y);
    // Empties the pitch log (a new batter, a new inning).
    void ClearPitchingData() { listPitching_.clear(); }
    const std::vector<PitchingData>& listPitching() const { return listPitching_; }

    PitchingInfo& pitchingInfo() { return pitchingInfo_; }
    PitchingGaugeInfo& pitchingGaugeInfo() { return pitchingGaugeInfo_; }
    BattingGaugeInfo& battingGaugeInfo() { return battingGaugeInfo_; }
    PitchingPredictionList& pitchingPredictionList() { return pitchingPredictionList_; }

    int pitchingResult() const { return pitchingInfo_.pitchingResult; }
    PitchRelease enum_pitchingResult() const {
        return static_cast<PitchRelease>(pitchingInfo_.pitchingResult);
    }
    PitchDirectionType pitchDirection() const { return pitchingInfo_.pitchDirection(); }
    bool pitchLureBall() const { return pitchingInfo_.pitchLureBall(); }
    // The chosen proposal, or null.
    const PitchingPredictionData* predictionData() const;
    PitchDirectionType enum_SwingDirection() const { return battingInfo.enum_swingDirection; }
    BattingRelease enum_BattingResult() const { return battingInfo.enum_BattingResult; }
    int battingResult() const { return battingInfo.battingResult(); }
    bool isPullBatting() const { return battingInfo.isPull; }
    // The batter looked where the pitch went.
    bool goodEye() const { return pitchDirection() == enum_SwingDirection(); }

    int inning() const { return gameScore->inning; }
    InningType inningType() const { return gameScore->inningType; }
    int inningLimit() const { return gameScore->inningLimit; }
    int inningScore() const { return gameScore->inningScore(); }
    int awayScore() const { return gameScore->awayScore(); }
    int homeScore() const { return gameScore->homeScore(); }
    int pitchTID() const { return pitchInfo.pitchTID; }
    bool isFoul() const;
    bool isHit() const;
    // The current batted ball, read where the simulation keeps it (only the curve is the match's
    // own), so the two never disagree; the match's own copy stands in while no simulation exists.
    HitInfo hitInfo() const;
    HitResult hitResult() const;
    batter_swing swingType() const;
    strikezoneArea strikezoneType() const;
    bool isStealState() const;
    bool steal1Bto2B() const { return Steal(Zelt::Mechanism::StealType::Base1ToBase2); }
    bool steal2Bto3B() const { return Steal(Zelt::Mechanism::StealType::Base2ToBase3); }
    bool steal3BtoHB() const { return Steal(Zelt::Mechanism::StealType::Base3ToBaseH); }
    float ballReachTime() const { return pitchInfo.ballReachTime; }
    bool isWildPitch() const { return wildPitchInfo.active; }

    // Rules of the match.
    BallCountRule gameRule = BallCountRule::Normal;
    PlayStyle playStyle = PlayStyle::All;
    int passInning = 0;
    bool isWithDH = true;
    bool isTieBreaking = false;
    bool isAllStar = false;
    int weatherTID = 0;
    int timeTID = 0;
    std::unique_ptr<GameScoreboard> gameScore;
    GameModeOptionInfo modeOptionInfo;
    BattingInfo battingInfo;

    // The count, read and written in the simulation's record.
    SharedCount outCount{&Zelt::Mechanism::InfoContainer::outCount};
    SharedCount ballCount{&Zelt::Mechanism::InfoContainer::ballCount};
    SharedCount strikeCount{&Zelt::Mechanism::InfoContainer::strikeCount};
    int prevInning = 0;  // the inning at which the pitcher guide was last raised
    int batterCount = 0;
    int changeCount = 0;

    // The current pitch and its outcome.
    PitchInfo pitchInfo;
    WildPitchInfo wildPitchInfo;
    bool isPitchStart = false;
    bool isIBB = false;  // a walk ordered by the defence
    bool isSwing = false;
    float impactDistance = 0.0f;
    HitType hitType = HitType::None;
    TurnResult turnResult = TurnResult::Max;
    bool isContactMiss = false;

    // Flags and timing.
    bool pause = false;
    bool isMyPause = false;
    bool isOtherPause = false;
    bool mainClient = false;  // this client runs the match's logic
    bool isAttackThrowEnd = false;
    bool isReceiveHit = false;
    // Net play: the last match status this client reached or received; Max before the first.
    MatchStatus matchStatus = MatchStatus::Max;
    float playerStatusTime = 0.0f;
    float pitchAndStealTime = 0.0f;
    float changePlayerTime = 0.0f;
    float hrModeStartTime = 0.0f;
    float errorFumbleChance = 0.0f;
    float errorTunnelChance = 0.0f;
    float errorLRDegeree = 0.0f;
    float errorLHDegeree = 0.0f;
    float errorPower = 0.0f;
    bool isPitcherGuide = false;
    bool isBatterGuide = false;

  private:
    static inline Lookup current_ = nullptr;
    HitInfo hitInfo_;
    bool Steal(Zelt::Mechanism::StealType type) const;
    // The simulation's empty results: no foul, no hit, no result, no swing.
    void ClearSimulationResult();

    PitchingInfo pitchingInfo_;
    PitchingGaugeInfo pitchingGaugeInfo_;
    BattingGaugeInfo battingGaugeInfo_;
    PitchingPredictionList pitchingPredictionList_;
    std::vector<PitchingData> listPitching_;
};

}  // namespace Match
