/*
 * Turns touches over the strike zone into swings and keeps the zone's display in step with the
 * match. A press arrives through a method name registered in Awake, starts the area's touch tween
 * and then calls onSwing with the area number. The match drives the rest through OnEnter and
 * OnUpdate, which place the panel, clear old sign icons and refill the contact values. Signs come
 * separately, through an event key that Init attaches and OnDestroy removes. SwingAreaType values
 * index both the name table and Areas(), so the three orders must agree.
 */
#include "ui/BattingControlUI.h"

#include <fmt/core.h>

#include "engine/FieldVisitor.h"
#include "engine/SpriteAtlas.h"
#include "engine/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "match/characters/Player.h"
#include "match/characters/Team.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameUtil.h"
#include "match/situation/GameInfo.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "tables/StatColorTBL.h"
#include "ui/MatchView.h"
#include "ui/UIUtil.h"

namespace {

constexpr const char* kPredictKey = "OnBatterPitchPredict";

// Gives null when the panel has no game, which lets Init and OnDestroy skip the event hook-up.
Match::GameInterface* Interface(const engine::Component& panel) {
    GameManager* gm = MatchView::GameOf(panel);
    return gm ? gm->gameInterface.get() : nullptr;
}

}  // namespace

// --- One area ---

void BattingControlUI::ContactInfoUI::Apply(const Match::Player* batter, int stat) {
    SetContactValue(stat);
    SetContactIcon(stat);
    SetTouchIcon(batter);
}

void BattingControlUI::ContactInfoUI::SetContactValue(int stat) {
    UIUtil::SetText(label_ContactValue.get(), std::to_string(stat));
}

void BattingControlUI::ContactInfoUI::SetContactIcon(int stat) {
    const StatColorData* row = StatColorTBL::GetData(stat);
    if (!row || !sprite_ContactIcon) return;
    auto atlas = Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::InGameControl);
    if (atlas) UIUtil::SetImage(sprite_ContactIcon.get(), atlas->GetSprite(row->inGameIconName), false);
}

void BattingControlUI::ContactInfoUI::SetTouchIcon(const Match::Player* batter) {
    if (!sprite_TouchIcon || !batter) return;
    // A half turn about the vertical axis mirrors the icon: a left-handed batter gets 0 degrees,
    // any other 180.
    sprite_TouchIcon->transform()->SetLocalEulerAngles({0, batter->isLeftHand ? 0.0f : 180.0f, 0});
}

void BattingControlUI::ContactInfoUI::OnTouch() {
    if (!sprite_TouchIcon) return;
    UIUtil::SetActive(sprite_TouchIcon.get(), true);
    // The tween id follows the authored areaType, not the button pressed: LB is 2, entry 2 of the
    // name table is "LB", so the id is SwingAreaTouch_LB.
    engine::TweenAnimation::RestartById(
        sprite_TouchIcon->gameObject(),
        fmt::format("SwingAreaTouch_{0}", SwingAreaTypeNames[static_cast<size_t>(areaType)]));
}

void BattingControlUI::ContactInfoUI::OnTouchEnd() { UIUtil::SetActive(sprite_TouchIcon.get(), false); }

void BattingControlUI::ContactInfoUI::OnEnter(GameStateType state) {
    // Only the number is switched by state; the contact icon is left as it is.
    UIUtil::SetActive(label_ContactValue.get(), IsActiveByContactValue(state));
}

void BattingControlUI::ContactInfoUI::Fields(engine::FieldVisitor& v) {
    v.Ref("sprite_ContactIcon", sprite_ContactIcon);
    v.Ref("label_ContactValue", label_ContactValue);
    v.Enum("areaType", areaType, SwingAreaTypeNames);
    v.Ref("sprite_TouchIcon", sprite_TouchIcon);
}

// --- Catcher signs ---

void BattingControlUI::PitchPredictGroupUI::Reset() {
    for (auto& icon : sprite_PredictIcons) UIUtil::SetActive(icon.get(), false);
}

void BattingControlUI::PitchPredictGroupUI::SetActivePredict(PitchDirectionType area) {
    // As an unsigned index, a negative area would become a huge number, so the single upper test
    // covers both ends. With four icons, area 3 shows the last one and area 4 shows none.
    const auto index = static_cast<size_t>(area);
    if (index < sprite_PredictIcons.size()) UIUtil::SetActive(sprite_PredictIcons[index].get(), true);
}

// --- The panel ---

std::array<BattingControlUI::ContactInfoUI*, 4> BattingControlUI::Areas() {
    // The order must stay LT, RT, LB, RB, since callers index the result with the enum value. The
    // pointers lead to this panel's own members and are valid only as long as it is.
    return {&uiContactLT, &uiContactRT, &uiContactLB, &uiContactRB};
}

std::array<const BattingControlUI::ContactInfoUI*, 4> BattingControlUI::Areas() const {
    return {&uiContactLT, &uiContactRT, &uiContactLB, &uiContactRB};
}

void BattingControlUI::Awake() {
    for (SwingAreaType area : {SwingAreaType::LT, SwingAreaType::RT, SwingAreaType::LB, SwingAreaType::RB}) {
        const std::string_view name = SwingAreaTypeNames[static_cast<size_t>(area)];
        // Each area gets a pair of names, such as OnClickBattingRT and OnTouchEndRT, which the
        // authored buttons must use exactly. The area is captured by value because the loop
        // variable is gone when a press comes.
        RegisterMethod(fmt::format("OnClickBatting{0}", name), [this, area] { OnTouch(area); });
        RegisterMethod(fmt::format("OnTouchEnd{0}", name), [this, area] { OnTouchEnd(area); });
    }
}

void BattingControlUI::Init() {
    UIBase::Init();
    InitPitchPredict();
    // The flag keeps a repeated Init from adding a second handler. When there is no interface yet
    // it stays false, so a later Init can still attach.
    if (Match::GameInterface* gi = Interface(*this); gi && !attached_) {
        gi->uiDelegaters.AttachDelegate(kPredictKey, this,
                                        [this](const Match::UIDelegaters::Args&) { SetPitchPredict(); });
        attached_ = true;
    }
    UIUtil::SetText(label_Guide.get(), 912046);
    ResetGuide();
    Reset();
}

void BattingControlUI::Clear() {
    onSwing = nullptr;
    UIBase::Clear();
}

void BattingControlUI::OnDestroy() {
    // The key's chain goes with the panel: it is the key's only listener.
    if (Match::GameInterface* gi = Interface(*this); gi && attached_)
        gi->uiDelegaters.DelDelegate(kPredictKey);
}

void BattingControlUI::Refresh() {
    const engine::Rect zone = GameUtil::GetStrikeZoneSize();
    // Without a game camera the zone has no place on the screen.
    if (!sprite_ZoneBG || (zone.width == 0.0f && zone.height == 0.0f)) return;
    // Only x and y follow the zone; the panel keeps its own z.
    transform()->SetPosition({zone.x, zone.y, transform()->position().z});
}

void BattingControlUI::Reset() {
    for (ContactInfoUI* area : Areas()) UIUtil::SetActive(area->sprite_TouchIcon.get(), false);
}

void BattingControlUI::InitPitchPredict() { uiPitchPredict.Init(); }

void BattingControlUI::ResetGuide() {
    UIUtil::SetActive(canvas_Group.get(), true);
    UIUtil::SetActive(label_Guide.get(), false);
}

// The event's arguments are ignored and the area is read from battingInfo during the call, so the
// match has to store it before raising the key.
void BattingControlUI::SetPitchPredict() {
    const GameManager* gm = MatchView::GameOf(*this);
    const Match::GameInfo* info = gm ? gm->gameInfo.get() : nullptr;
    if (!info) return;
    uiPitchPredict.Apply(info->battingInfo.enum_PitchPredictType);
}

void BattingControlUI::SetContactInfo() {
    const GameManager* gm = MatchView::GameOf(*this);
    const Match::Team* team = gm ? gm->attackTeam() : nullptr;
    const Match::Player* batter = team ? team->curBatter() : nullptr;
    // With no batter or card the earlier numbers and icons stay on show.
    if (!batter || !batter->playerBase) return;
    const PlayerBase& card = *batter->playerBase;
    uiContactLT.Apply(batter, card.GetStat(PlayerDetailStat::B_CourceLT));
    uiContactRT.Apply(batter, card.GetStat(PlayerDetailStat::B_CourceRT));
    uiContactLB.Apply(batter, card.GetStat(PlayerDetailStat::B_CourceLB));
    uiContactRB.Apply(batter, card.GetStat(PlayerDetailStat::B_CourceRB));
}

void BattingControlUI::SetCanvasAlpha(GameStateType state) {
    if (!canvas_Group) return;
    // ThrowStart and Throw also show the panel, but faded to 0.3.
    const bool full = state == GameStateType::Ready2Hit || state == GameStateType::ThrowWait;
    canvas_Group->SetAlpha(full ? 1.0f : 0.3f);
}

void BattingControlUI::OnEnterContactInfo(GameStateType state) {
    for (ContactInfoUI* area : Areas()) area->OnEnter(state);
}

void BattingControlUI::OnShowGuide() {
    const GameManager* gm = MatchView::GameOf(*this);
    Match::GameInfo* info = gm ? gm->gameInfo.get() : nullptr;
    if (!info || !info->isBatterGuide) return;
    UIUtil::SetActive(label_Guide.get(), true);
    // Lowered at once, so the next Ready2Hit finds it false and goes straight to the areas.
    info->SetBatterGuide(false);
    UIUtil::SetActive(canvas_Group.get(), false);
    // The panel is a parameter, not a capture: a coroutine copies its parameters into its own
    // frame, while captures would die with the temporary lambda before the 1.5 s are over.
    StartCoroutine([](BattingControlUI* self) -> engine::Routine {
        co_await engine::WaitForSeconds{1.5f};
        self->ResetGuide();
    }(this));
}

void BattingControlUI::SetActive(GameStateType state) {
    UIBase::SetActive(state == GameStateType::Ready2Hit || state == GameStateType::ThrowWait ||
                      state == GameStateType::ThrowStart || state == GameStateType::Throw);
}

void BattingControlUI::OnEnter(GameStateType state) {
    SetActive(state);
    // A state that hides the panel ends here, leaving the contact values and opacity as they were.
    if (!isActive()) return;
    const GameManager* gm = MatchView::GameOf(*this);
    const Match::Team* defence = gm ? gm->defenseTeam() : nullptr;
    // A missing defence team counts as not computer-run.
    const bool computerPitches = defence && defence->isAI();
    // Against a human pitcher the signs are cleared on entering ThrowWait and again on ThrowStart.
    // Against the computer they stay through both and are cleared at Throw.
    if ((state == GameStateType::ThrowWait || state == GameStateType::ThrowStart) && !computerPitches)
        InitPitchPredict();
    if (state == GameStateType::Throw && computerPitches) InitPitchPredict();
    if (state == GameStateType::Ready2Hit) {
        InitPitchPredict();
        Refresh();
        OnShowGuide();
        Reset();
    }
    OnEnterContactInfo(state);
    SetCanvasAlpha(state);
    SetContactInfo();
}

void BattingControlUI::OnUpdate(GameStateType state) {
    // The zone is followed only while waiting for the pitch; in the later states the panel stays
    // where it was last placed.
    if (state == GameStateType::Ready2Hit) Refresh();
}

void BattingControlUI::OnTouch(SwingAreaType area) {
    // Touch feedback does not depend on onSwing, so a press with no listener still shows the icon.
    Areas()[static_cast<size_t>(area)]->OnTouch();
    OnBatting(area);
}

void BattingControlUI::OnTouchEnd(SwingAreaType area) { Areas()[static_cast<size_t>(area)]->OnTouchEnd(); }

void BattingControlUI::OnBatting(SwingAreaType area) {
    if (onSwing) onSwing(static_cast<int>(area));
}

void BattingControlUI::Fields(engine::FieldVisitor& v) {
    v.Ref("sprite_ZoneBG", sprite_ZoneBG);
    v.Ref("canvas_Group", canvas_Group);
    // The four areas use the same field names, so each one is visited inside a record of its own.
    v.Record("uiContactLT", [this](engine::FieldVisitor& f) { uiContactLT.Fields(f); });
    v.Record("uiContactRT", [this](engine::FieldVisitor& f) { uiContactRT.Fields(f); });
    v.Record("uiContactLB", [this](engine::FieldVisitor& f) { uiContactLB.Fields(f); });
    v.Record("uiContactRB", [this](engine::FieldVisitor& f) { uiContactRB.Fields(f); });
    v.Record("uiPitchPredict", [this](engine::FieldVisitor& f) {
        f.List("sprite_PredictIcons", uiPitchPredict.sprite_PredictIcons,
               [](engine::FieldVisitor& i, engine::Handle<engine::Image>& icon) { i.Ref("object", icon); });
    });
    v.Ref("label_Guide", label_Guide);
}
