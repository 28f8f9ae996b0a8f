/*
 * Passes match state changes to the panels and builds module UIs on request. Init has to run
 * before panels open, since ActivePanel adds them to the state list made there; before Init and
 * after Clear that forwarding is skipped. The maker table is static, so it is shared by all scene
 * UIs and Clear leaves it alone.
 */
#include "ui/GamePlaySceneUI.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "match/flow/GameStateUI.h"
#include "match/situation/GameInfo.h"
#include "ui/GameFeedbackUI.h"
#include "ui/MatchView.h"
#include "ui/StrikeZone3D.h"

GamePlaySceneUI::GamePlaySceneUI() = default;
GamePlaySceneUI::~GamePlaySceneUI() = default;

void GamePlaySceneUI::Init() {
    NewBases(SlotCount);
    UIManager::Init();
    gameStateUI_ = std::make_unique<GameStateUI>();
}

void GamePlaySceneUI::Clear() {
    // The state list is emptied and dropped first, so it refers to no panel while UIManager::Clear
    // works on the slots.
    if (gameStateUI_) gameStateUI_->Clear();
    gameStateUI_.reset();
    UIManager::Clear();
}

std::map<PlayModuleType, GamePlaySceneUI::ModuleUIMaker>& GamePlaySceneUI::ModuleUIMakers() {
    // Built on first use, so a maker can be registered from another file's static initialiser in
    // any order.
    static std::map<PlayModuleType, ModuleUIMaker> makers;
    return makers;
}

void GamePlaySceneUI::RegisterModuleUI(PlayModuleType type, ModuleUIMaker maker) {
    ModuleUIMakers()[type] = std::move(maker);
}

std::unique_ptr<ModuleUI> GamePlaySceneUI::CreateModuleUI(PlayModuleType type) {
    const auto found = ModuleUIMakers().find(type);
    // An empty function counts as no maker, because calling one would throw.
    return found != ModuleUIMakers().end() && found->second ? found->second(this) : nullptr;
}

GameFeedbackUI* GamePlaySceneUI::ActiveFeedback() {
    return ActivePanel<GameFeedbackUI>(Feedback, "GameFeedbackUI");
}

GameFeedbackUI* GamePlaySceneUI::uiFeedback() const { return At<GameFeedbackUI>(Feedback); }

void GamePlaySceneUI::OnEnter(GameStateType state) {
    if (gameStateUI_) gameStateUI_->OnEnter(state);
    if (state == GameStateType::TurnEnd)
        if (StrikeZone3D* zone = strikeZone3D.get()) zone->Clear();
    engine::GameObject* hitPos = engine::GameObject::Find("HITPOS");
    if (!hitPos) return;
    if (state == GameStateType::TurnEnd) {
        hitPos->transform()->SetPosition(engine::Vector3::down());
    } else if (state == GameStateType::Hit) {
        // Without match info the object stays where it was.
        if (const Match::GameInfo* info = MatchView::InfoOf(*this))
            hitPos->transform()->SetPosition(info->hitInfo().hitPos);
    }
}

void GamePlaySceneUI::OnUpdate(GameStateType state) {
    if (gameStateUI_) gameStateUI_->OnUpdate(state);
}

void GamePlaySceneUI::OnExit(GameStateType state) {
    if (gameStateUI_) gameStateUI_->OnExit(state);
}
