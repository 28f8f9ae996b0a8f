/*
 * Copies a match player's stamina figures into its own fields in Apply and works on that copy from
 * then on: RefreshStamina lowers it and SetStamina redraws the text and the bar from it. Apply has
 * to come first, since RefreshStamina does nothing without a player. RefreshPosition is separate
 * and reads the player's anchor anew at each call.
 */
#include "screens/match/StaminaItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/Mathf.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "match/characters/MatchUtility.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerAttribute.h"
#include "match/flow/GameUtil.h"
#include "model/PlayerBase.h"
#include "tables/PlayerKindTBL.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

namespace {

constexpr int kLevelText = 910009;
constexpr int kRateText = 910010;

}  // namespace

void StaminaItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("slider_Stamina", slider_Stamina);
    v.Ref("label_StaminaRate", label_StaminaRate);
    v.Ref("label_Level", label_Level);
    v.Ref("img_GradeBG", img_GradeBG);
    v.Ref("label_Name", label_Name);
}

void StaminaItemUI::Clear() {
    player = nullptr;
    UIBase::Clear();
}

void StaminaItemUI::Apply(const Match::Player* p) {
    if (!p) return;
    player = p;
    consumeStamina =
        p->playerAttribute ? p->playerAttribute->GetStaminaValue(StaminaType::R_StaminaSec) : 0.0f;
    stamina = p->staminaCurrVal;
    maxStamina = p->staminaMaxVal;
    SetStamina();
    SetSliderActive(false);
    if (p->playerBase) UIUtil::SetTextFormat(label_Level.get(), kLevelText, p->playerBase->level);
    UIUtil::SetText(label_Name.get(), p->name());
    const PlayerKindData* kind =
        p->playerBase ? PlayerKindTBL::GetData(p->playerBase->cardKindTID()) : nullptr;
    if (engine::Image* grade = img_GradeBG.get(); grade && kind)
        grade->SetColor({kind->color.r, kind->color.g, kind->color.b, kind->color.a});
}

void StaminaItemUI::SetStamina() {
    // Both values must be positive, so a maximum of zero is not divided by and stamina drained
    // below zero shows 0; 30 of 120 gives 0.25, passed to the text as 25.
    const float rate = stamina > 0.0f && maxStamina > 0.0f ? stamina / maxStamina : 0.0f;
    UIUtil::SetTextFormat(label_StaminaRate.get(), kRateText, engine::Mathf::RoundAwayFromZero(rate * 100.0));
    if (engine::Slider* bar = slider_Stamina.get()) bar->SetValueWithoutNotify(rate);
}

void StaminaItemUI::SetSliderActive(bool value) {
    if (engine::Slider* bar = slider_Stamina.get()) UIUtil::SetActive(bar->gameObject(), value);
}

void StaminaItemUI::RefreshStamina() {
    // The check is on the value before the drain, so the last step may go below zero: 3 at a cost
    // of 5 becomes -2, is drawn as 0, and the next call returns here.
    if (!player || stamina <= 0.0f) return;
    stamina -= consumeStamina;
    SetStamina();
}

void StaminaItemUI::RefreshPosition() {
    const engine::Transform* anchor = MatchUtility::GetFXTransform(FXPosition::UpSide, player);
    if (!anchor) return;
    const engine::Vector3 screen = GameUtil::GameWorldToScreen(anchor->position());
    transform()->SetPosition({screen.x, screen.y, 0.0f});
}
