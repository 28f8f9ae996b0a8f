#pragma once
#include <memory>

#include "match/situation/BattingTypes.h"
#include "match/situation/PitchRelease.h"
#include "model/BatterRecord.h"
#include "model/PitcherRecord.h"
#include "model/StreakRecord.h"
#include "model/TotalRecord.h"

enum class CarelessPitchType;

namespace Match {

class Player;

// What a player's recorder asks of his side's recorder, which lies above him with the flow.
class ITeamRecorder {
  public:
    virtual int UserID() const = 0;
    virtual int MaxPitcherOrder() const = 0;
    virtual void AddHits(int value) = 0;
    virtual void AddBaseOnBalls(int value) = 0;

  protected:
    ~ITeamRecorder() = default;
};

// One match player's records of this match: his batting line, his pitching line, his streaks (a
// player of the user's side only) and the total record read from both lines. The events below are
// what each counted play does to them; counters only grow, except through Destroy.
class PlayerRecorder {
  public:
    // Card id, owner and fresh records (the batter's base position from the card); the player
    // may still be brought in. False for a null player.
    bool Initialize(ITeamRecorder* rec, const Player* player, bool isUser);
    // Card id 0, owner and records dropped.
    void Destroy();

    // The batting or the pitching line is in play.
    bool isGamePlay() const;

    int GetRecord(BatterRecord::Type type) const { return batterRecord->GetRecord(type); }
    void SetRecord(BatterRecord::Type type, int value) { batterRecord->SetRecord(type, value); }
    void AddRecord(BatterRecord::Type type, int value) { batterRecord->AddRecord(type, value); }
    int GetRecord(PitcherRecord::Type type) const { return pitcherRecord->GetRecord(type); }
    void SetRecord(PitcherRecord::Type type, int value, bool isSend);
    void AddRecord(PitcherRecord::Type type, int value) { pitcherRecord->AddRecord(type, value); }
    // An empty value without streak record.
    StreakRecord::Value GetRecord(StreakRecord::Type type) const;
    // Nothing without streak record.
    void SetRecord(StreakRecord::Type type, StreakRecord::Value value, bool isSend);
    // Renews the streak by one or breaks it; nothing without streak record.
    void OnStreakRecord(StreakRecord::Type type, bool isRenew);
    // The total record rebuilt from this match's batting and pitching lines.
    void RefreshTotalReocrd();

    // Entering and substitution.
    // The batting line's slot and order; Game 1; the player can no longer be brought in.
    void OnEnterPlayer(int lineup, int order);
    // Called on the outgoing batter: inPlayer takes his slot with the next order, his plate
    // appearance's pitcher and error flag, and counts an entry as a substitute.
    void OnChangePlayer(PlayerRecorder* inPlayer);
    void OnStartPitcher(int order);
    // Called on the outgoing pitcher: inPlayer pitches with the next order and counts an entry.
    void OnChangePitcher(PlayerRecorder* inPlayer);
    // A new plate appearance against opPitcher (may be null).
    void OnEnterAtBat(PlayerRecorder* opPitcher);

    // Batter events: each counts a plate appearance.
    void OnSingleHit() { OnHit(BatterRecord::Type::Hit1); }
    void OnDoubleHit() { OnHit(BatterRecord::Type::Hit2); }
    void OnTripleHit() { OnHit(BatterRecord::Type::Hit3); }
    void OnHomeRun();
    void OnBaseOnBalls();
    void OnSacrificeHit();
    void OnBaseByError();
    void OnStrikeOut();
    void OnHitOut();
    void OnAtBat();
    // Runner events.
    void OnStolenBase(bool isSucceeded);
    // The run is charged to the plate appearance's pitcher unless the runner reached on an error.
    void OnRunsSocred();
    void OnRunsBattedIn(int point);
    void OnRelease(BattingRelease release);
    void OnBatterPredict();

    // Pitcher events.
    void OnPitch();
    void OnPitchLureBall();
    void OnPitcherPredict();
    void OnRelease(PitchRelease release);
    void OnCareless(CarelessPitchType careless);
    void OnRunnerOut();
    // A complete game: the starter of a side that never changed pitchers.
    void OnStarterPoint();
    // The game streaks renewed by this match's counts, or broken; pitchers get none.
    void OnGameEnd();

    int playerTID = 0;
    ITeamRecorder* teamRecorder = nullptr;  // the owner
    bool isChangable = true;
    std::shared_ptr<TotalRecord> totalRecord;
    std::shared_ptr<BatterRecord> batterRecord;
    PlayerRecorder* opponentPitcher = nullptr;  // of the current plate appearance
    bool isBaseOfError = false;
    std::shared_ptr<PitcherRecord> pitcherRecord;
    std::shared_ptr<StreakRecord> streakRecord;  // null for a player of the other side

  private:
    void OnHit(BatterRecord::Type kind);
    // The opponent pitcher's streaks of outs and strikeouts.
    void OnPitcherStreaks(bool isOut, bool isStrikeOut);
    void AddHits();
};

}  // namespace Match
