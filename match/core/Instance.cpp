/*
 * Gives static access to the thread's current match, looking it up through Match::Current on each
 * call instead of caching its parts. Initialize creates a Match that g_built owns, Loading runs
 * its loader, LoadMatch01 starts its play module, and the tick entries then drive it until
 * Destroy. The owned match and the current one can differ, since a Match::Scope may make another
 * current: lookups follow the current one, while Initialize and Destroy act on the owned one. The
 * accessors turn a missing match into a neutral value.
 */
#include "match/core/Instance.h"

#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/core/DataManager.h"
#include "match/core/GameData.h"
#include "match/core/GameInfo.h"
#include "match/core/GameInterface.h"
#include "match/core/GameLoader.h"
#include "match/core/GameManager.h"
#include "match/core/Match.h"
#include "match/core/RescLoader.h"

namespace Match {

namespace {

// The match the facade built for the match scene or a headless run, until its Destroy.
thread_local std::unique_ptr<Match> g_built;

// The current match's parts, or null.
GameManager* Manager() {
    const Match* match = Match::Current();
    return match ? match->gameMgr() : nullptr;
}

DataManager* Data() {
    const Match* match = Match::Current();
    return match ? match->dataMgr() : nullptr;
}

RescLoader* Loader() {
    const Match* match = Match::Current();
    return match ? match->rescLoader() : nullptr;
}

}  // namespace

GameManager* Instance::gameMgr() { return Manager(); }

RescLoader* Instance::rescLoader() { return Loader(); }

bool Instance::Initialize(std::shared_ptr<DataManager> data, std::unique_ptr<RescLoader> loader,
                          bool simulator) {
    // The old match is destroyed before the new one is constructed; assigning alone would do it
    // the other way round. The old destructor writes its random state back to the thread's source,
    // which the new constructor then copies, so the sequence carries on.
    g_built.reset();
    g_built = std::make_unique<Match>();
    // When Build fails the match stays in g_built and stays current, so the caller has to call
    // Destroy.
    return g_built->Build(std::move(data), std::move(loader), simulator);
}

bool Instance::Loading() {
    RescLoader* loader = Loader();
    return loader && loader->Loading();
}

// False also when there is no loader, which is why the ticks test for a manager as well.
bool Instance::isLoading() {
    const RescLoader* loader = Loader();
    return loader && !loader->isDone;
}

void Instance::Destroy() { g_built.reset(); }

void Instance::Tick() {
    if (GameManager* gm = Manager(); gm && !isLoading()) gm->Tick();
}

void Instance::PhysicsTick() {
    if (GameManager* gm = Manager(); gm && !isLoading()) gm->PhysicsTick();
}

void Instance::LateTick() {
    if (GameManager* gm = Manager(); gm && !isLoading()) gm->LateTick();
}

void Instance::OnBack() {
    GameManager* gm = Manager();
    GameInterface* surface = gm ? gm->gameInterface.get() : nullptr;
    if (!surface) return;
    if (gm->isNetworkGame()) return surface->OnGameExit();
    // The command surface hears of the pause request first; the new value is worked out
    // afterwards, from the pause state as it stands then. A running match thus gets OnPause(true)
    // and a paused one OnPause(false).
    surface->OnGamePause();
    surface->OnPause(!gm->pause());
}

// Needs a current match with its data, so it must follow a successful Initialize.
void Instance::LoadMatch01(GameModuleUI::Factory factory) {
    GameManager* gm = Manager();
    DataManager* data = Data();
    if (gm->gameModuleUI) gm->gameModuleUI->onGetModuleUI = std::move(factory);
    // The record asks for the state to go on from before the module would ask for the start.
    if (data->gameLoader) data->gameLoader->ApplyMatchGame(*gm, false);
    ChangePlayModule(data->moduleType, true);
    // Set after the module change, so this value replaces whatever the module's start left in
    // mainClient.
    gm->gameInfo->mainClient = gm->isLocalGame();
}

void Instance::ChangePlayModule(PlayModuleType type, bool force) {
    if (GameManager* gm = Manager()) gm->ChangeModule(type, force);
}

void Instance::ReloadTBL() {}

void Instance::AttachDelegate(const std::string& key, const void* listener,
                              UIDelegaters::dgOnInterface handler) {
    if (GameManager* gm = Manager(); gm && gm->gameInterface)
        gm->gameInterface->uiDelegaters.AttachDelegate(key, listener, std::move(handler));
}

Player* Instance::GetPlayer(int position) {
    GameManager* gm = Manager();
    if (!gm || !gm->playerMgr) return nullptr;
    return gm->playerMgr->GetPlayer(static_cast<E_PLAYER_POSITION>(position));
}

void Instance::OnChangePlayer(const std::vector<ChangeData>& datas) {
    if (GameManager* gm = Manager(); gm && gm->gameInterface)
        gm->gameInterface->OnChangePlayerComplete(datas);
}

// Falls back to the mode's data so that screens shown before a match can read the set-up through
// the same call.
DataManager* Instance::dataMgr() {
    DataManager* data = Data();
    return data ? data : GameData::matchDataMgr().get();
}

GameInfo* Instance::gameInfo() {
    GameManager* gm = Manager();
    return gm ? gm->gameInfo.get() : nullptr;
}

// Max stands for no match here, so callers must not use the result as an index without checking
// it.
PlayModuleType Instance::playModuleType() {
    GameManager* gm = Manager();
    return gm ? gm->curModuleType() : PlayModuleType::Max;
}

bool Instance::isNetworkGame() {
    GameManager* gm = Manager();
    return gm && gm->isNetworkGame();
}

Team* Instance::attackTeam() {
    GameManager* gm = Manager();
    return gm ? gm->attackTeam() : nullptr;
}

Team* Instance::defenseTeam() {
    GameManager* gm = Manager();
    return gm ? gm->defenseTeam() : nullptr;
}

Team* Instance::awayTeam() {
    GameManager* gm = Manager();
    return gm ? gm->awayTeam.get() : nullptr;
}

Team* Instance::homeTeam() {
    GameManager* gm = Manager();
    return gm ? gm->homeTeam.get() : nullptr;
}

int Instance::MatchInfo::gameMode() {
    const DataManager* data = Data();
    return data ? static_cast<int>(data->gameMode()) : -1;
}

int Instance::MatchInfo::awayScore() { return gameInfo() ? gameInfo()->awayScore() : 0; }

int Instance::MatchInfo::homeScore() { return gameInfo() ? gameInfo()->homeScore() : 0; }

int Instance::MatchInfo::gameSubMode() {
    const DataManager* data = Data();
    return data ? static_cast<int>(data->gameSubMode()) : 0;
}

GameStateType Instance::MatchInfo::gameState() {
    GameManager* gm = Manager();
    return gm ? gm->GetGameState() : GameStateType::None;
}

void Instance::MatchInfo::gameState(GameStateType type) {
    if (GameManager* gm = Manager()) gm->SetGameState(type, false);
}

}  // namespace Match
