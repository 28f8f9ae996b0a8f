/*
 * Fills the batter's panel over the course of a pitch from the match's GameInfo and the current
 * batter's attributes. ApplyBattingDir marks the chosen area, ApplyBattingTiming records a swing,
 * and OnEnter starts ApplyPitching once the result states are reached. contectStat and powerStat
 * carry the numbers: ApplyBatterStat loads them, SetTimingResult blends the contact with the pitch
 * kind, and SetBatterStat scales and prints them, so the calls depend on that order. bSwing tells
 * ApplyPitching whether a swing has already prepared the zone.
 */
#include "ui/BatterPitchInfoUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GameObjectUtil.h"
#include "foundation/GameSetting.h"
#include "match/ball/BaseAngleTBL.h"
#include "match/ball/BattingReleaseTBL.h"
#include "match/characters/MatchUtility.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/characters/Team.h"
#include "match/flow/GameUtil.h"
#include "match/presentation/PitcherReleaseTBL.h"
#include "match/situation/GameInfo.h"
#include "model/Utility.h"
#include "tables/StatUnit.h"
#include "ui/AtlasImage.h"
#include "ui/MatchStrikeZoneUI.h"
#include "ui/MatchView.h"
#include "ui/StrikeZone3D.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

// Colour ids for the two value texts, before and after the pitch result.
constexpr int kPlainColor = 10;
constexpr int kHighlightColor = 203;

// The batter belongs to the attacking team and the pitcher to the defending one, so both are
// looked up afresh on each call and follow a change of sides. The result is null without a team.
const Match::Player* Batter(const engine::Component& panel) {
    const Match::Team* team = MatchView::AttackOf(panel);
    return team ? team->curBatter() : nullptr;
}

const Match::Player* Pitcher(const engine::Component& panel) {
    const Match::Team* team = MatchView::DefenseOf(panel);
    return team ? team->pitcher() : nullptr;
}

}  // namespace

// --- Zone markers ---

void BatterPitchInfoUI::BatterZoneInfoUI::SetActive(bool flag) {
    UIUtil::SetActive(batterPredictionGroup.get(), flag);
    UIUtil::SetActive(pitcherPredictionGroup.get(), flag);
    UIUtil::SetActive(successPredictionGroup.get(), flag);
}

void BatterPitchInfoUI::BatterZoneInfoUI::ApplyBatter(PitchDirectionType area) {
    SetAttatchGroup(area, batterPredictionGroup.get());
}

void BatterPitchInfoUI::BatterZoneInfoUI::ApplyPitcher(bool success, PitchDirectionType area) {
    // Only the batter's marker is hidden here. Of the other two, the one not chosen keeps its
    // state, so SetActive(false) is the way to clear all three.
    UIUtil::SetActive(batterPredictionGroup.get(), false);
    SetAttatchGroup(area, success ? successPredictionGroup.get() : pitcherPredictionGroup.get());
}

void BatterPitchInfoUI::BatterZoneInfoUI::SetAttatchGroup(PitchDirectionType area,
                                                          engine::GameObject* marker) {
    // The cast turns a negative area into a huge index, so a single comparison rejects both ends
    // of the range.
    const auto index = static_cast<size_t>(area);
    if (index >= go_Direction.size() || !go_Direction[index] || !marker) return;
    // The marker is moved under its slot first and shown afterwards, so it never becomes active
    // under the previous slot.
    GameObjectUtil::AttachObject(go_Direction[index].get(), marker);
    UIUtil::SetActive(marker, true);
}

void BatterPitchInfoUI::BatterZoneInfoUI::Fields(engine::FieldVisitor& v) {
    v.List("go_Direction", go_Direction,
           [](engine::FieldVisitor& f, engine::Handle<engine::GameObject>& slot) { f.Ref("object", slot); });
    v.Ref("batterPredictionGroup", batterPredictionGroup);
    v.Ref("pitcherPredictionGroup", pitcherPredictionGroup);
    v.Ref("successPredictionGroup", successPredictionGroup);
}

// --- The panel ---

PlayerDetailStat BatterPitchInfoUI::AreaStat(PitchDirectionType area) {
    switch (area) {
        case PitchDirectionType::pitchArea_1:
            return PlayerDetailStat::B_CourceLT;
        case PitchDirectionType::pitchArea_2:
            return PlayerDetailStat::B_CourceRT;
        case PitchDirectionType::pitchArea_3:
            return PlayerDetailStat::B_CourceLB;
        case PitchDirectionType::pitchArea_4:
            return PlayerDetailStat::B_CourceRB;
        default:
            // Max means no stat here; ApplyBatterStat tests for it before asking the attributes
            // for a value.
            return PlayerDetailStat::Max;
    }
}

void BatterPitchInfoUI::Init() {
    UIBase::Init();
    UIUtil::SetText(label_Contact.get(), 910007);
    UIUtil::SetText(label_Power.get(), 910008);
}

void BatterPitchInfoUI::ApplyBattingTiming(BattingRelease grade, PitchDirectionType area) {
    // Remembered until the next Ready2Hit, so that ApplyPitching keeps the batting mark drawn
    // below and adds the pitch to it.
    bSwing = true;
    // Must come before SetTimingResult, which blends and prints the contact loaded here. The stats
    // follow the swing direction in GameInfo; the area argument only goes to the zone drawing.
    ApplyBatterStat();
    SetTimingResult(grade);
    if (MatchStrikeZoneUI* zone = strikeZone2DUI.get()) {
        zone->Init();
        zone->UpdateBatting(area);
    }
}

void BatterPitchInfoUI::ApplyBatterStat() {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    const Match::Player* batter = Batter(*this);
    // On this and the next early return the two stats keep their earlier values.
    if (!info || !batter || !batter->playerAttribute) return;
    const PlayerDetailStat stat = AreaStat(info->enum_SwingDirection());
    if (stat == PlayerDetailStat::Max) return;
    contectStat = batter->playerAttribute->GetStat(stat);
    powerStat = batter->playerAttribute->GetStat(PlayerStat::B_Power);
}

void BatterPitchInfoUI::SetGaugeTimingResult(const AtlasImage* atlas, int grade, engine::Image* image) {
    if (!atlas || !atlas->spriteAtlas() || !image) return;
    // Sprite numbers start at 1: grade 2 gives "RELEASE_TXT_003", grade 7 is capped to
    // "RELEASE_TXT_005", and a negative grade takes the first sprite.
    const int number = grade < 0 ? 1 : std::min(grade, 4) + 1;
    UIUtil::SetImage(image, atlas->spriteAtlas()->GetSprite(fmt::format("RELEASE_TXT_{0:03}", number)),
                     false);
}

void BatterPitchInfoUI::SetTimingResult(BattingRelease grade) {
    // Showing a grade also brings up the panel, which OnEnter hides at Ready2Hit, and the timing
    // image, which ApplyBattingDir hides.
    UIBase::SetActive(true);
    UIUtil::SetActive(sprite_Timing.get(), true);
    SetGaugeTimingResult(textAtlas.get(), static_cast<int>(grade), sprite_Timing.get());
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    const Match::Player* batter = Batter(*this);
    if (info && batter && batter->playerAttribute) {
        const Match::PitchingPredictionData* pitch = info->predictionData();
        // Without a predicted pitch this is false, so the breaking ball stat is used.
        const bool fast = pitch && MatchUtility::IsFastBall(Pitcher(*this), pitch->pitchTID);
        const float kind = batter->playerAttribute->GetStat(fast ? PlayerDetailStat::B_FastBall
                                                                 : PlayerDetailStat::B_BreakingBall);
        // The mean of the stored contact and the batter's stat for this kind of pitch: 80 for the
        // area and 60 for a fast ball give 70. The result is written back to the member, where
        // SetBatterStat reads it.
        contectStat = (kind + contectStat) * 0.5f;
    }
    SetBatterStat();
}

void BatterPitchInfoUI::SetBatterStat() {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    // Stays null unless there is a swing direction, an angle row with both locations at most 4, a
    // batting result from 0 to 3 and a matching release row. Any gap leads to "-" in both texts.
    const BattingReleaseData* release = nullptr;
    if (info && info->enum_SwingDirection() != PitchDirectionType::Max) {
        // The row pairs the area the batter swung at with the area of the pitch; its
        // guesspitch_type then selects the release row together with the batting result.
        const BaseAngleData* angle =
            BaseAngleTBL::GetData(info->enum_SwingDirection(), info->pitchDirection());
        const int result = info->battingResult();
        if (angle && angle->guess_location <= 4 && angle->pitch_location <= 4 && result >= 0 && result <= 3)
            release = BattingReleaseTBL::GetData(info->enum_BattingResult(), angle->guesspitch_type);
    }
    if (!release) {
        UIUtil::SetText(label_ContactVal.get(), "-");
        UIUtil::SetText(label_PowerVal.get(), "-");
        return;
    }
    // The row's factors are in ten-thousandths: a contact of 70 with a factor of 12000 gives 70 *
    // 12000 * 0.0001 = 84. The stored stats stay unscaled, so printing again does not apply the
    // factor twice.
    UIUtil::SetText(label_ContactVal.get(), std::to_string(Manage::Utility::RoundToInt(static_cast<double>(
                                                contectStat * release->contact * 0.0001f))));
    UIUtil::SetText(label_PowerVal.get(), std::to_string(Manage::Utility::RoundToInt(
                                              static_cast<double>(powerStat * release->power * 0.0001f))));
}

void BatterPitchInfoUI::ApplyPitching() {
    const Match::GameInfo* info = MatchView::InfoOf(*this);
    if (!info) return;
    MatchStrikeZoneUI* zone2D = strikeZone2DUI.get();
    StrikeZone3D* zone3D = strikeZone3D.get();
    // Without a swing the zones may still hold earlier marks, so they are cleared first. After a
    // swing they are left alone, which keeps the batting area visible beside the pitch.
    if (!bSwing) {
        if (zone3D) zone3D->LocationReset();
        if (zone2D) zone2D->Init();
    }
    SetTimingResult(info->enum_BattingResult());
    const Match::PitchingPredictionData* pitch = info->predictionData();
    const PitchRelease grade = info->enum_pitchingResult();
    const bool strike = pitch && pitch->isStrike;
    // A missing prediction is passed on as direction Max and no strike.
    if (zone2D) zone2D->UpdatePitch(pitch ? pitch->direction : PitchDirectionType::Max, strike, grade);
    if (zone3D) {
        // The release grade reaches the 3D zone only after a swing. The pitch location is withheld
        // in just one case: no swing and a Failed release.
        if (bSwing) zone3D->SetPitchRelease(grade);
        if (bSwing || grade != PitchRelease::Failed)
            zone3D->SetLocation(static_cast<int>(info->pitchDirection()), true, strike);
    }
    SetPitchStatColor(true);
    // ballspeed is in ten-thousandths too: a velocity of 150 with 9800 gives 147. Without a row or
    // a prediction the speed text is left untouched.
    const PitcherReleaseData* release = PitcherReleaseTBL::GetData(grade);
    if (release && pitch)
        SetVelocity(
            Manage::Utility::RoundToInt(static_cast<double>(pitch->velocity) * release->ballspeed * 0.0001));
}

void BatterPitchInfoUI::SetVelocity(int velocity) {
    UIUtil::SetActive(label_Velocity.get(), true);
    if (GameSetting::isMph()) velocity = GameUtil::ConvertMileToKM(static_cast<float>(velocity));
    UIUtil::SetTextFormat(label_Velocity.get(), 910004, velocity);
}

void BatterPitchInfoUI::SetPitchStatColor(bool flag) {
    // Only the two values change colour, not their headings. ApplyBattingDir sets the plain colour
    // and ApplyPitching the highlight.
    const int color = flag ? kHighlightColor : kPlainColor;
    UIUtil::SetColor(label_ContactVal.get(), color);
    UIUtil::SetColor(label_PowerVal.get(), color);
}

void BatterPitchInfoUI::ApplyBattingDir(PitchDirectionType area) {
    UIBase::SetActive(true);
    if (StrikeZone3D* zone3D = strikeZone3D.get()) {
        zone3D->InitZone(false);
        zone3D->SetLocation(static_cast<int>(area), false, true);
    }
    if (MatchStrikeZoneUI* zone2D = strikeZone2DUI.get()) {
        zone2D->Init();
        zone2D->UpdateBatting(area);
    }
    // No grade exists while the batter is choosing an area, so the timing image is hidden until
    // SetTimingResult shows it again.
    UIUtil::SetActive(sprite_Timing.get(), false);
    SetPitchStatColor(false);
}

void BatterPitchInfoUI::SetActive(GameStateType state) {
    // The range test relies on the declaration order of GameStateType: a state placed between
    // HitDirecting and ControlEnd shows the panel as well.
    const int s = static_cast<int>(state);
    UIBase::SetActive(state == GameStateType::Ready2Hit ||
                      (s >= static_cast<int>(GameStateType::HitDirecting) &&
                       s <= static_cast<int>(GameStateType::ControlEnd)));
}

void BatterPitchInfoUI::OnEnter(GameStateType state) {
    SetActive(state);
    // The call above has just shown the panel for Ready2Hit, and this hides it again, so it stays
    // out of sight until ApplyBattingDir or SetTimingResult needs it. Clearing bSwing keeps the
    // last pitch's swing from counting for the new one.
    if (state == GameStateType::Ready2Hit) {
        bSwing = false;
        UIBase::SetActive(false);
    }
    // A pitch that passes through more than one of these states is drawn again on each entry.
    if (state == GameStateType::HitDirecting || state == GameStateType::Hit ||
        state == GameStateType::ThrowEnd)
        ApplyPitching();
}

// strikeZone3D is not visited, so code has to assign it; ApplyPitching and ApplyBattingDir both
// check it before use.
void BatterPitchInfoUI::Fields(engine::FieldVisitor& v) {
    v.Ref("sprite_Timing", sprite_Timing);
    v.Ref("label_Velocity", label_Velocity);
    v.Ref("label_Contact", label_Contact);
    v.Ref("label_Power", label_Power);
    v.Ref("label_ContactVal", label_ContactVal);
    v.Ref("label_PowerVal", label_PowerVal);
    v.Ref("textAtlas", textAtlas);
    v.Record("zoneInfo", [this](engine::FieldVisitor& f) { zoneInfo.Fields(f); });
    v.Ref("strikeZone2DUI", strikeZone2DUI);
}
