#include "match/core/Instance.h"

#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/core/DataManager.h"
#include "match/core/GameData.h"
#include "match/core/GameInfo.h"
#include "match/core/GameInterface.h"
#include "match/core/GameLoader.h"
#include "match/core/GameManager.h"
#include "match/core/RescLoader.h"

namespace Match {

thread_local std::unique_ptr<GameManager> Instance::gameMgr_;
thread_local std::shared_ptr<DataManager> Instance::dataMgr_;
thread_local std::unique_ptr<RescLoader> Instance::rescLoader_;

GameManager* Instance::gameMgr() { return gameMgr_.get(); }

RescLoader* Instance::rescLoader() { return rescLoader_.get(); }

bool Instance::Initialize(std::shared_ptr<DataManager> data, std::unique_ptr<RescLoader> loader,
                          bool simulator) {
    dataMgr_ = std::move(data);
    gameMgr_ = std::make_unique<GameManager>();
    rescLoader_ = loader ? std::move(loader) : std::make_unique<RescLoader>();
    return gameMgr_->Initialize(*dataMgr_, simulator);
}

bool Instance::Loading() { return rescLoader_ && rescLoader_->Loading(); }

bool Instance::isLoading() { return rescLoader_ && !rescLoader_->isDone; }

void Instance::Destroy() {
    if (gameMgr_) gameMgr_->Destroy();
    gameMgr_.reset();
    dataMgr_.reset();
    rescLoader_.reset();
}

void Instance::Tick() {
    if (gameMgr_ && !isLoading()) gameMgr_->Tick();
}

void Instance::PhysicsTick() {
    if (gameMgr_ && !isLoading()) gameMgr_->PhysicsTick();
}

void Instance::LateTick() {
    if (gameMgr_ && !isLoading()) gameMgr_->LateTick();
}

void Instance::OnBack() {
    GameInterface* surface = gameMgr_ ? gameMgr_->gameInterface.get() : nullptr;
    if (!surface) return;
    if (gameMgr_->isNetworkGame()) return surface->OnGameExit();
    surface->OnGamePause();
    surface->OnPause(!gameMgr_->pause());
}

void Instance::LoadMatch01(GameModuleUI::Factory factory) {
    if (gameMgr_->gameModuleUI) gameMgr_->gameModuleUI->onGetModuleUI = std::move(factory);
    // The record asks for the state to go on from before the module would ask for the start.
    if (dataMgr_->gameLoader) dataMgr_->gameLoader->ApplyMatchGame(*gameMgr_, false);
    ChangePlayModule(dataMgr_->moduleType, true);
    gameMgr_->gameInfo->mainClient = gameMgr_->isLocalGame();
}

void Instance::ChangePlayModule(PlayModuleType type, bool force) {
    if (gameMgr_) gameMgr_->ChangeModule(type, force);
}

void Instance::ReloadTBL() {}

void Instance::AttachDelegate(const std::string& key, const void* listener,
                              UIDelegaters::dgOnInterface handler) {
    if (gameMgr_ && gameMgr_->gameInterface)
        gameMgr_->gameInterface->uiDelegaters.AttachDelegate(key, listener, std::move(handler));
}

Player* Instance::GetPlayer(int position) {
    if (!gameMgr_ || !gameMgr_->playerMgr) return nullptr;
    return gameMgr_->playerMgr->GetPlayer(static_cast<E_PLAYER_POSITION>(position));
}

void Instance::OnChangePlayer(const std::vector<ChangeData>& datas) {
    if (gameMgr_ && gameMgr_->gameInterface) gameMgr_->gameInterface->OnChangePlayerComplete(datas);
}

DataManager* Instance::dataMgr() { return dataMgr_ ? dataMgr_.get() : GameData::matchDataMgr().get(); }

GameInfo* Instance::gameInfo() { return gameMgr_ ? gameMgr_->gameInfo.get() : nullptr; }

PlayModuleType Instance::playModuleType() {
    return gameMgr_ ? gameMgr_->curModuleType() : PlayModuleType::Max;
}

bool Instance::isNetworkGame() { return gameMgr_ && gameMgr_->isNetworkGame(); }

Team* Instance::attackTeam() { return gameMgr_ ? gameMgr_->attackTeam() : nullptr; }

Team* Instance::defenseTeam() { return gameMgr_ ? gameMgr_->defenseTeam() : nullptr; }

Team* Instance::awayTeam() { return gameMgr_ ? gameMgr_->awayTeam.get() : nullptr; }

Team* Instance::homeTeam() { return gameMgr_ ? gameMgr_->homeTeam.get() : nullptr; }

int Instance::MatchInfo::gameMode() { return dataMgr_ ? static_cast<int>(dataMgr_->gameMode()) : -1; }

int Instance::MatchInfo::awayScore() { return gameInfo() ? gameInfo()->awayScore() : 0; }

int Instance::MatchInfo::homeScore() { return gameInfo() ? gameInfo()->homeScore() : 0; }

int Instance::MatchInfo::gameSubMode() { return dataMgr_ ? static_cast<int>(dataMgr_->gameSubMode()) : 0; }

GameStateType Instance::MatchInfo::gameState() {
    return gameMgr_ ? gameMgr_->GetGameState() : GameStateType::None;
}

void Instance::MatchInfo::gameState(GameStateType type) {
    if (gameMgr_) gameMgr_->SetGameState(type, false);
}

}  // namespace Match
