#pragma once
#include <array>

#include "engine/Vector3.h"
#include "match/flow/Act.h"
#include "match/situation/BattingTypes.h"
#include "match/situation/HitType.h"
#include "match/situation/PitchInfo.h"
#include "match/situation/batter_swing.h"
#include "match/situation/strikezoneArea.h"

class BallManager;
struct BaseAngleData;
struct BattingContactData;
struct BattingEyeData;
struct BattingReleaseData;
struct BattingSpeedData;

namespace Match {

// The swing: the batter's values against this pitch, whether bat meets ball (in play, fouled off
// or missed), and the computer batter's choice to swing and its timing.
class Batting : public Act {
  public:
    explicit Batting(GameManager* gm) : Act(gm) { Reset(); }

    void Reset();
    void SetHitIndicatorPos(engine::Vector2 pos) { hitIndicatorPos = pos; }

    // The rows and values of this pitch: the guess against the pitch's area, the timing grade, the
    // batter's contact (fast ball or breaking ball with the course of the area) and power, the
    // pitch's power (drawn from its ball-power band when there is one, within the stat limits).
    void SetupData();
    // The batter's contact against this pitch: his fast-ball or breaking-ball value with his value
    // for the pitch's course, halved, scaled by the release row when there is one.
    float CalcBatterContact() const;
    // The batter's power, scaled by the release row when there is one.
    float CalcBatterPower() const;
    // The pitch's power from the pitcher's value for it and the release of the pitch, then drawn
    // from its ball-power band when there is one, within the stat limits.
    float CalcBallPower() const;
    // Forced outcomes first; a failed timing misses; otherwise a draw against the contact and eye
    // rows by how well the area was guessed and whether the pitch is a strike.
    HitType CheckHitZone() const;

    // Judges a swing swingTiming seconds after release: the bat meets the pitch where it will be
    // after the batter's hit timing; a miss answers false, contact stores the batted ball and
    // answers whether there is one.
    bool OnSwing(float swingTiming, const BallManager& ballMgr);
    // The batted ball from the contact point: launch angles from the contact and angle rows, a
    // foul or cut sent toward the lines, the exit speed and the slice.
    HitInfo CalcHitInfo(const Player* hitter, engine::Vector3 contactPoint, bool isFoul) const;
    float CalcHitLHAngle() const;
    float CalcHitLRAngle(const Player* hitter) const;
    // A foul or cut leaves between 50 and 90 degrees on its own side.
    static float AdjustHitAngleByFoul(float LRValue);
    // A ball launched over the top goes the other way.
    static float AdjustHitAngle(float LHValue, float LRValue);
    float CalcHitForce() const;
    // While the forced outcomes are active: their hit, or none (true either way).
    bool GetHitInfoByGameForce(HitInfo& info, const Player* hitter, bool isBunt) const;
    // The development builds' cheat outcome: none is shipped, so never.
    bool GetHitInfoByGameCheat(HitInfo&, const Player*, bool) const { return false; }

    // The computer batter looks for an area (the pitch's own after a failed release, else one at
    // random) and swings with the computer-play chance of that guess.
    bool IsActiveAISwing();
    // The computer batter's timing grade and swing depth from the computer-play timing bands;
    // stores the grade and the pull flag.
    void CalcHitTiming();
    // Decides the swing of the coming pitch: aiSwing and, when it swings, its timing.
    void SetupBattingAI();
    // The swing of the coming pitch as the match server decided it: at the depth posZ.
    void SetupBattingAI(float posZ);
    void ResetBattingAI() { aiSwing = false; }
    // Every step of the pitch's flight: a computer batter who means to swing swings once the pitch,
    // looked at his hit timing ahead, is as deep as his timing's swing depth, or at its end.
    void CheckBattingAI(const BallManager& ballMgr);

    // The swing animation for a swing at the pitch: aimed at the middle after a failed release or
    // a pitch over the middle, else at the guessed area (the hit indicator when none was guessed).
    void OnSwingMotion();
    // The same for a swing without a pitch: no middle case, the free swing type.
    void OnFreeSwingMotion();
    // The bat has met the ball: the defence learns of the hit and, when it is decided here (a
    // local match, or a side played here or by the computer), chooses its catch.
    void OnPreDefense();

    // Where a swing aims for each area of the zone (upper left, upper right, lower left, lower
    // right) and over the middle; fixed points of the zone's plane, whatever the zone's size.
    static constexpr std::array<engine::Vector2, 4> kAreaAims{
        {{-0.2f, 0.92f}, {0.2f, 0.92f}, {-0.2f, 0.52f}, {0.2f, 0.52f}}};
    static constexpr engine::Vector2 kMiddleAim{0.0f, 0.72f};

    engine::Vector2 hitIndicatorPos;
    bool aiSwing = false;
    float aiHitPosZ = 0.0f;  // metres along the pitch line, plate 0, toward the pitcher positive
    float B_Contact = 0.0f;
    float B_Power = 0.0f;
    float P_BallPower = 0.0f;
    const BattingContactData* B_ContactData = nullptr;
    const BattingEyeData* B_BattingEyeData = nullptr;
    const BaseAngleData* angleData = nullptr;
    const BattingReleaseData* B_ReleaseData = nullptr;
    const BattingSpeedData* B_SpeedData = nullptr;

  private:
    // Aims the swing (the middle, the guessed area or the hit indicator), keeps the aim as the hit
    // indicator and turns it into the swing's type and zone (left as given where none fits).
    void ChooseSwing(bool middle, batter_swing& swing, strikezoneArea& area);
};

}  // namespace Match
