/*
 * Hangs a careless-pitch mark at the pitcher's place on screen. There are two ways in: entering
 * Throw reads the pitch from the game info, and the "OnShowError" delegate brings it as arguments;
 * both pass through ConvertPitchType to OnShow. OnShow keeps the anchor in parents and the chosen
 * effect in eff_Pitch, and Follow uses the two on each Throw update. Init has to clone the
 * templates first, or there is no effect to show.
 */
#include "ui/GameErrorUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/templates/Template.h"
#include "match/characters/Player.h"
#include "match/characters/PlayerObject.h"
#include "match/characters/Team.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameUtil.h"
#include "match/situation/GameInfo.h"
#include "match/situation/PitchInfo.h"
#include "ui/MatchView.h"

namespace {

// The point over the pitcher the mark hangs from: his mark group, else his character.
engine::Transform* PitcherAnchor(const GameManager* gm) {
    // A missing link at any step passes null down to the model check, so the caller gets null.
    Match::Team* defense = gm ? gm->defenseTeam() : nullptr;
    Match::Player* pitcher = defense ? defense->pitcher() : nullptr;
    PlayerObject* model = pitcher ? pitcher->playerObject.get() : nullptr;
    if (!model) return nullptr;
    if (engine::GameObject* mark = model->errorMark.markRoot.get()) return mark->transform();
    engine::GameObject* body = model->goPlayer();
    return body ? body->transform() : nullptr;
}

}  // namespace

void GameErrorUI::Fields(engine::FieldVisitor& v) {
    v.Ref("eff_CenterPitchTemplate", eff_CenterPitchTemplate);
    v.Ref("eff_WildPitchTemplate", eff_WildPitchTemplate);
}

void GameErrorUI::Init() {
    auto instance = [this](engine::Handle<engine::GameObject>& made,
                           const engine::Handle<engine::GameObject>& from) {
        // An instance already made is kept, so a second Init adds no copies. An unset template
        // leaves its instance null, which SetActiveUI allows for.
        if (made || !from) return;
        made = engine::Template::Clone(from.get(), transform());
        if (made) made->SetActive(false);
    };
    instance(eff_CenterPitch, eff_CenterPitchTemplate);
    instance(eff_WilidPitch, eff_WildPitchTemplate);
    if (GameManager* gm = MatchView::GameOf(*this); gm && gm->gameInterface)
        gm->gameInterface->uiDelegaters.AttachDelegate("OnShowError", this,
                                                       [this](const auto& args) { OnShowPittchError(args); });
}

GameErrorUI::ErrorType GameErrorUI::ConvertPitchType(CarelessPitchType type) {
    switch (type) {
        case CarelessPitchType::CenterPitch:
            return ErrorType::CenterPitch;
        case CarelessPitchType::WildPitch:
            return ErrorType::WildPitch;
        // Other values mean no mark, and SetActiveUI then switches both effects off.
        default:
            return ErrorType::None;
    }
}

void GameErrorUI::SetActive(GameStateType state) { SetActive(state == GameStateType::Throw); }

void GameErrorUI::OnEnter(GameStateType state) {
    // Runs for every state entered, so entering one other than Throw hides the panel before the
    // return below.
    SetActive(state);
    if (state != GameStateType::Throw) return;
    const GameManager* gm = MatchView::GameOf(*this);
    const Match::GameInfo* info = gm ? gm->gameInfo.get() : nullptr;
    // None is passed on rather than skipped: it switches off the mark left by an earlier pitch
    // when this one was not careless.
    OnShow(info ? ConvertPitchType(info->pitchInfo.carelessPitch) : ErrorType::None, ShowType::Pitcher);
}

void GameErrorUI::OnUpdate(GameStateType state) {
    if (state == GameStateType::Throw) Follow();
}

engine::GameObject* GameErrorUI::SetActiveUI(ErrorType errorType) {
    // Both instances are set on each call, so a change of type never leaves the two showing
    // together.
    if (engine::GameObject* go = eff_CenterPitch.get()) go->SetActive(errorType == ErrorType::CenterPitch);
    if (engine::GameObject* go = eff_WilidPitch.get()) go->SetActive(errorType == ErrorType::WildPitch);
    switch (errorType) {
        case ErrorType::CenterPitch:
            return eff_CenterPitch.get();
        case ErrorType::WildPitch:
            return eff_WilidPitch.get();
        default:
            return nullptr;
    }
}

void GameErrorUI::OnShow(ErrorType errorType, ShowType showType) {
    const GameManager* gm = MatchView::GameOf(*this);
    // Looked up on each pitcher mark, since the pitcher may have changed since the last one.
    if (showType == ShowType::Pitcher) parents = PitcherAnchor(gm);
    eff_Pitch = SetActiveUI(errorType);
    engine::GameObject* shown = eff_Pitch.get();
    if (!shown || !parents) return;
    const Match::Team* defense = gm ? gm->defenseTeam() : nullptr;
    // With no defending team found, the opponent's scale of 0.6 applies.
    const float scale = defense && defense->isMyTeam() ? 1.0f : kOpponentScale;
    shown->transform()->SetLocalPosition(engine::Vector3::zero());
    shown->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    // Places the mark at once instead of waiting for the next OnUpdate.
    Follow();
}

void GameErrorUI::Follow() {
    engine::GameObject* shown = eff_Pitch.get();
    engine::Transform* anchor = parents.get();
    // The anchor is in world space and the mark is on screen, so the position is converted again
    // on each call to keep up with movement.
    if (shown && anchor) shown->transform()->SetPosition(GameUtil::GameWorldToScreen(anchor->position()));
}

void GameErrorUI::OnShowPittchError(const std::vector<std::any>& args) {
    // The pointer form of any_cast gives null on a wrong type instead of throwing. Types must
    // match exactly: args[0] has to hold a Match::Player*, and a const Match::Player* would make
    // the call do nothing. The player is only checked for type; the anchor comes from the
    // defending team.
    if (args.size() < 3 || !std::any_cast<Match::Player*>(&args[0])) return;
    const auto* careless = std::any_cast<CarelessPitchType>(&args[1]);
    const auto* show = std::any_cast<ShowType>(&args[2]);
    if (careless && show) OnShow(ConvertPitchType(*careless), *show);
}
