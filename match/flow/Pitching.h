#pragma once
#include "engine/Vector3.h"
#include "match/flow/Act.h"
#include "match/situation/HitResult.h"
#include "match/situation/PitchInfo.h"
#include "match/situation/PitchRelease.h"

struct PitcherControlData;
class BallManager;
class BallPhysics;

namespace Match {

struct CatcherLeadSlotData;
struct CatcherLeadTerms;

// What is thrown, where and how well: the computer pitcher's release grade and choice, the pitch
// record of a released pitch (control, careless pitches, reach time, movement), and the result of
// a pitch that was not put in play.
class Pitching : public Act {
  public:
    // The pitching controls' view of the chosen pitch and its grade (PitchingSetInfo.h).
    class SetInfo;

    explicit Pitching(GameManager* gm) : Act(gm) { Reset(); }

    // No pitch, aimed at the zone's centre, no release.
    void Reset();
    void SelectPitch(int tid, engine::Vector2 pos, PitchRelease release);

    // The computer pitcher's grade from the computer-play percentages.
    static PitchRelease CalcPitchRelease();
    // The grade a roll of 0 to 100 gives by those percentages, best grade first.
    static PitchRelease PitchReleaseOfRoll(float roll);
    // The computer pitcher's choice from the current proposals: the grade is stored, one proposal
    // is drawn (a failed release goes where the batter looks) and aimed at inside or outside the
    // zone as it says; without proposals a pitch of the repertoire in the zone's middle.
    void CatcherLead();
    // The same after the catcher's lead for this pitch was built with terms.
    void CatcherLead(const CatcherLeadTerms& terms);
    // One suggestion of the catcher's lead joins the shared proposals.
    void AddPitchingPrediction(const CatcherLeadSlotData& slot);
    // The pitch record of the selected pitch: stored in the match's record, where it waits for the
    // throw, and answered so the caller can hand it on.
    const PitchInfo& OnPitchInfo();
    // Where the pitch indicator starts, kept in the pitch record.
    void SetIndicatorStartPos(engine::Vector2 pos);

    void SetupData(int tid, PitchRelease release);
    // The pitcher's control of the pitch, scaled by the release's row.
    float CalcPitchControl(int tid, PitchRelease release) const;
    // Excellent never; Failed always over the middle; otherwise the control band's chances of a
    // pitch over the middle and, when one is possible now, of a wild pitch.
    CarelessPitchType CalcCarelessPitch(int tid, PitchRelease release) const;
    // Over the middle: the zone's centre; wild: in the dirt; at the batter: beside him.
    void AdjustPitching(CarelessPitchType careless, int& tid, engine::Vector2& pos) const;
    // Seconds from release to the plate.
    static float CalcBallReachTime(const Player* thrower, const GameInfo* info, int tid,
                                   PitchRelease release);
    float CalcBallMovement(int tid, PitchRelease release) const;
    // Fewer than two strikes and a runner on base.
    bool IsEnabledWildPitch() const;
    // A finished pitch the batter let go: a wild one the catcher does not block gets the ball's
    // way off him; the record (inactive otherwise) goes to the shared state.
    void OnCheckWildPitch(const BallManager& ballMgr);
    // No swing, a wild pitch, and the catcher's block draw fails.
    bool IsWildPitch() const;
    // The ball leaves the catcher from where the pitch crossed the plate, at angles and a speed
    // drawn in the pitcher table's ranges.
    static void CalcWildPitch(WildPitchInfo& info, const BallManager& ballMgr);
    // While the forced outcomes force a pitch: its id (the first pitch for 0 or less) and point.
    bool GetPitchingByGameForce(int& tid, engine::Vector2& pos, CarelessPitchType& careless) const;

    // A take outside the zone is a ball (ball four at three balls); a swing or a pitch in the zone
    // a strike (strike three at two strikes).
    HitResult CalcNonHitResult(engine::Vector3 crossing) const;
    // Over the fence on the fly a home run, after a bounce or out of the park after landing fair a
    // ground-rule double; else a foul when the state says so; else in play.
    static HitResult CalcHitResult(const GameInfo& info, BallPhysics& ball);

    int pitchTID = 0;
    engine::Vector2 pitchPos;
    PitchRelease pitchRelease = PitchRelease::Max;
    float P_Control = 0.0f;
    const PitcherControlData* P_ControlData = nullptr;
};

}  // namespace Match
