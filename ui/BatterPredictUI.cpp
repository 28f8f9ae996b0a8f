/*
 * Wires the zone buttons to one swing callback and fills them from the current batter's card. Init
 * has to run before a press can travel from a button through OnClickPrediction to onSwing, while
 * Apply can be repeated for a new batter. A button's place in the list picks the stat it shows,
 * but the area it reports on a press is its own dirNum, so the two must be authored to match.
 */
#include "ui/BatterPredictUI.h"

#include "engine/FieldVisitor.h"
#include "match/characters/Player.h"
#include "match/characters/Team.h"
#include "match/situation/GameInfo.h"
#include "model/PlayerBase.h"
#include "ui/BatterPitchInfoUI.h"
#include "ui/BatterPredictButtonUI.h"
#include "ui/MatchView.h"

void BatterPredictUI::Init() {
    UIBase::Init();
    for (auto& handle : btnPitchLocation) {
        BatterPredictButtonUI* button = handle.get();
        if (!button) continue;
        button->Init();
        button->onClickPredection = [this](int area) { OnClickPrediction(area); };
    }
}

void BatterPredictUI::Clear() {
    onSwing = nullptr;
    UIBase::Clear();
}

void BatterPredictUI::Apply() {
    if (Match::GameInfo* info = MatchView::InfoOf(*this))
        info->battingInfo.SetSwingDirection(PitchDirectionType::Max);
    const Match::Team* team = MatchView::AttackOf(*this);
    const Match::Player* batter = team ? team->curBatter() : nullptr;
    const PlayerBase* card = batter ? batter->playerBase.get() : nullptr;
    for (size_t i = 0; i < btnPitchLocation.size(); ++i) {
        BatterPredictButtonUI* button = btnPitchLocation[i].get();
        if (!button) continue;
        const PlayerDetailStat stat = BatterPitchInfoUI::AreaStat(static_cast<PitchDirectionType>(i));
        // Without a batter or a card, or when AreaStat gives Max for this index, the button shows
        // 0 instead of keeping an earlier batter's number.
        button->Apply(card && stat != PlayerDetailStat::Max ? static_cast<float>(card->GetStat(stat)) : 0.0f);
    }
}

void BatterPredictUI::OnClickPrediction(int area) {
    if (onSwing) onSwing(area);
}

// The panel is never shown in play, so entering Ready2Hit fills no buttons.
void BatterPredictUI::OnEnter(GameStateType state) { SetActive(state); }

void BatterPredictUI::Fields(engine::FieldVisitor& v) {
    v.List("btnPitchLocation", btnPitchLocation,
           [](engine::FieldVisitor& f, engine::Handle<BatterPredictButtonUI>& b) { f.Ref("object", b); });
}
