/*
 * Passes calls from the match scene, panels and simulation on to the match that is current on the
 * calling thread. The views start from Match::Current(), step down through Manager(), Data(),
 * Loader() or Balls(), and give a fallback value when a link of that chain is null. Apart from the
 * lookups installed at program load, the state kept here is g_built, which Initialize fills and
 * Destroy empties; the current match may be a different one with another owner. A scene calls
 * Initialize, then Loading, then the tick methods, which hold still until the loader is done, and
 * Destroy at the end.
 */
#include "match/flow/Instance.h"

#include <type_traits>

#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/characters/PlayerManager.h"
#include "match/characters/Team.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameAct.h"
#include "match/flow/GameData.h"
#include "match/flow/GameInterface.h"
#include "match/flow/GameLoader.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameSituation.h"
#include "match/flow/Match.h"
#include "match/flow/RescLoader.h"
#include "match/flow/StadiumManager.h"
#include "match/presentation/GameCamera.h"
#include "match/presentation/GameSound.h"
#include "match/situation/GameInfo.h"
#include "match/situation/InningType.h"
#include "match/situation/batter_swing.h"

namespace Match {

namespace {

// The simulation reads the match's record through this lookup.
[[maybe_unused]] const bool kGameInfoLookup = (GameInfo::SetCurrent(&Instance::gameInfo), true);
// The characters, the presentation and the skills reach the match's manager through this one.
[[maybe_unused]] const bool kManagerLookup =
    (IGameManager::SetCurrent([]() -> IGameManager* { return Instance::gameMgr(); }), true);

// The match the facade built for the match scene or a headless run, until its Destroy.
thread_local std::unique_ptr<Match> g_built;

// The current match's parts, or null.
GameManager* Manager() {
    // Inside this namespace the name Match means the class. Asking Current() rather than g_built
    // is what lets these facades serve a match that was built directly and made current by its
    // owner.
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

BallManager* Balls() {
    // Two links can be missing here: the match has no manager, or the manager has no ball manager.
    // Callers see null for both.
    GameManager* gm = Manager();
    return gm ? gm->ballMgr : nullptr;
}

// A value of the running match's shared state, or the fallback outside a match.
template <typename F, typename T = std::invoke_result_t<F, const GameInfo&>>
T Read(F read, T fallback = T{}) {
    // T is the type the lambda returns unless a fallback is passed, in which case it is the
    // fallback's type. With no fallback the result is T{}: 0, false or a null pointer. For an
    // enum, T{} would be whichever enumerator has the value 0, so the enum views name their
    // fallback.
    const GameInfo* info = Instance::gameInfo();
    return info ? read(*info) : fallback;
}

template <typename F, typename T = std::invoke_result_t<F, const GameManager&>>
T ReadManager(F read, T fallback = T{}) {
    // Depends on the manager alone, so these views do not need the gameInfo record that Read goes
    // through.
    const GameManager* gm = Manager();
    return gm ? read(*gm) : fallback;
}

}  // namespace

GameManager* Instance::gameMgr() { return Manager(); }

RescLoader* Instance::rescLoader() { return Loader(); }

bool Instance::Initialize(std::shared_ptr<DataManager> data, std::unique_ptr<RescLoader> loader,
                          bool simulator) {
    // The old match has to go before the new one is constructed. Its destructor writes its random
    // source back to the thread, and the Match constructor copies the thread's source. If the old
    // match made five draws, the new one goes on from the sixth; in the other order it would
    // repeat those five.
    g_built.reset();
    g_built = std::make_unique<Match>();
    // A false result leaves the match in g_built and still current, until Destroy or the next
    // Initialize removes it.
    return g_built->Build(std::move(data), std::move(loader), simulator);
}

bool Instance::Loading() {
    RescLoader* loader = Loader();
    return loader && loader->Loading();
}

// False also when there is no loader at all, so false does not mean that a match is ready; the
// tick methods test the manager as well.
bool Instance::isLoading() {
    const RescLoader* loader = Loader();
    return loader && !loader->isDone;
}

// Does nothing when g_built is empty. A match made current by another owner is left alone and
// stays current.
void Instance::Destroy() { g_built.reset(); }

void Instance::Tick() {
    // The loader is asked again on each call, so stepping starts with the first tick after isDone
    // turns true, with no separate start call.
    if (GameManager* gm = Manager(); gm && !isLoading()) gm->Tick();
}

void Instance::PhysicsTick() {
    if (GameManager* gm = Manager(); gm && !isLoading()) gm->PhysicsTick();
}

int Instance::WaitPhysicsTicks(int steps) {
    GameManager* gm = Manager();
    // A result of 0 means no step was taken, and the caller still has to run them through
    // PhysicsTick. If 10 are asked for and 4 come back, 6 are left.
    return gm && !isLoading() ? gm->WaitPhysicsTicks(steps) : 0;
}

void Instance::LateTick() {
    if (GameManager* gm = Manager(); gm && !isLoading()) gm->LateTick();
}

void Instance::OnBack() {
    GameManager* gm = Manager();
    GameInterface* surface = gm ? gm->gameInterface.get() : nullptr;
    if (!surface) return;
    // Net play leaves here, before the pause calls below, so the back key does not pause a shared
    // match.
    if (gm->isNetworkGame()) return surface->OnGameExit();
    surface->OnGamePause();
    // The flag is read after OnGamePause has returned and is then inverted: a flag of false gives
    // OnPause(true), a flag of true gives OnPause(false).
    surface->OnPause(!gm->pause());
}

// Must be called with a match current and its set-up data in place, because the manager and the
// data are used directly, without the null fallback of the views.
void Instance::LoadMatch01(GameModuleUI::Factory factory) {
    GameManager* gm = Manager();
    DataManager* data = Data();
    // The factory is stored before ChangePlayModule runs, so it is already there for whatever the
    // switch asks of the module UI. Without a gameModuleUI it is dropped.
    if (gm->gameModuleUI) gm->gameModuleUI->onGetModuleUI = std::move(factory);
    // The record asks for the state to go on from before the module would ask for the start.
    if (data->gameLoader) data->gameLoader->ApplyMatchGame(*gm, false);
    ChangePlayModule(data->moduleType, true);
    gm->gameInfo->mainClient = gm->isLocalGame();
}

void Instance::ChangePlayModule(PlayModuleType type, bool force) {
    if (GameManager* gm = Manager()) gm->ChangeModule(type, force);
}

void Instance::ReloadTBL() {
    if (GameManager* gm = Manager(); gm && gm->gameCamera) gm->gameCamera->ReloadCameraData();
}

void Instance::PlaySound(int soundType) {
    // The sound comes in as a plain int, which spares the header the enum; callers pass the value
    // of an EffectSoundType. A match without gameSound stays silent.
    if (GameManager* gm = Manager(); gm && gm->gameSound)
        gm->gameSound->PlaySound(static_cast<EffectSoundType>(soundType));
}

void Instance::AttachDelegate(const std::string& key, const void* listener,
                              UIDelegaters::dgOnInterface handler) {
    // The handler goes to the surface of the match that is current now. Without one it is dropped,
    // not kept for later, so a screen has to attach after Initialize.
    if (GameManager* gm = Manager(); gm && gm->gameInterface)
        gm->gameInterface->uiDelegaters.AttachDelegate(key, listener, std::move(handler));
}

Player* Instance::GetPlayer(int position) {
    GameManager* gm = Manager();
    // The manager can exist without a playerMgr, hence the second test. The position is the int
    // value of an E_PLAYER_POSITION.
    if (!gm || !gm->playerMgr) return nullptr;
    return gm->playerMgr->GetPlayer(static_cast<E_PLAYER_POSITION>(position));
}

void Instance::OnChangePlayer(const std::vector<ChangeData>& datas) {
    if (GameManager* gm = Manager(); gm && gm->gameInterface)
        gm->gameInterface->OnChangePlayerComplete(datas);
}

DataManager* Instance::dataMgr() {
    DataManager* data = Data();
    // The raw pointer shares no ownership, so it must not be kept beyond the life of the data
    // behind it.
    return data ? data : GameData::matchDataMgr().get();
}

GameInfo* Instance::gameInfo() {
    GameManager* gm = Manager();
    // Read and the lookup installed at load time both come through here, so this decides whether
    // the shared state counts as present.
    return gm ? gm->gameInfo.get() : nullptr;
}

PlayModuleType Instance::playModuleType() {
    GameManager* gm = Manager();
    // Max stands for having no match, so callers must handle it before using the result as a real
    // module.
    return gm ? gm->curModuleType() : PlayModuleType::Max;
}

bool Instance::isNetworkGame() {
    GameManager* gm = Manager();
    // False covers both a local match and no match; test gameMgr() where the difference matters.
    return gm && gm->isNetworkGame();
}

Team* Instance::attackTeam() {
    GameManager* gm = Manager();
    // Asked of the manager on each call. The teams swap roles between halves, so do not hold this
    // pointer across a change of sides; awayTeam and homeTeam name a fixed side.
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
    // Uses Data() and not dataMgr(), so outside a match the answer is -1 even when data for the
    // next match is already set up.
    const DataManager* data = Data();
    return data ? static_cast<int>(data->gameMode()) : -1;
}

int Instance::MatchInfo::awayScore() { return gameInfo() ? gameInfo()->awayScore() : 0; }

int Instance::MatchInfo::homeScore() { return gameInfo() ? gameInfo()->homeScore() : 0; }

int Instance::MatchInfo::gameSubMode() {
    const DataManager* data = Data();
    // The fallback 0 does not by itself show that data is missing; gameMode() returning -1 does.
    return data ? static_cast<int>(data->gameSubMode()) : 0;
}

GameStateType Instance::MatchInfo::gameState() {
    GameManager* gm = Manager();
    return gm ? gm->GetGameState() : GameStateType::None;
}

void Instance::MatchInfo::gameState(GameStateType type) {
    if (GameManager* gm = Manager()) gm->SetGameState(type, false);
}

int Instance::MatchInfo::inning() {
    return Read([](const GameInfo& i) { return i.inning(); });
}

InningType Instance::MatchInfo::inningType() {
    return Read([](const GameInfo& i) { return i.inningType(); }, InningType::Top);
}

int Instance::MatchInfo::inningLimit() {
    return Read([](const GameInfo& i) { return i.inningLimit(); });
}

int Instance::MatchInfo::inningScore() {
    return Read([](const GameInfo& i) { return i.inningScore(); });
}

int Instance::MatchInfo::strikeCount() {
    // The cast makes the lambda return int, so T is int and the fallback is a plain 0. The ball
    // and out counts work the same way.
    return Read([](const GameInfo& i) { return static_cast<int>(i.strikeCount); });
}

int Instance::MatchInfo::ballCount() {
    return Read([](const GameInfo& i) { return static_cast<int>(i.ballCount); });
}

int Instance::MatchInfo::outCount() {
    return Read([](const GameInfo& i) { return static_cast<int>(i.outCount); });
}

bool Instance::MatchInfo::isLocalGame() {
    return ReadManager([](const GameManager& gm) { return gm.isLocalGame(); });
}

bool Instance::MatchInfo::isManualGame() {
    return ReadManager([](const GameManager& gm) { return gm.isManualGame(); });
}

bool Instance::MatchInfo::isAllStar() {
    return ReadManager([](const GameManager& gm) { return gm.isAllStar(); });
}

bool Instance::MatchInfo::isCatcherLead() {
    return ReadManager([](const GameManager& gm) { return gm.isCatcherLead(); });
}

bool Instance::MatchInfo::isAutoTracking() {
    return ReadManager([](const GameManager& gm) { return gm.isAutoTracking(); });
}

bool Instance::MatchInfo::isAutoDefense() {
    return ReadManager([](const GameManager& gm) { return gm.isAutoDefense(); });
}

bool Instance::MatchInfo::isAutoRunning() {
    return ReadManager([](const GameManager& gm) { return gm.isAutoRunning(); });
}

const PitchingPredictionData* Instance::MatchInfo::pitchingPrediction() {
    // Null has two causes: no match, or a match whose predictionData() is null at the moment.
    return Read([](const GameInfo& i) { return i.predictionData(); });
}

int Instance::MatchInfo::pitchTID() {
    return Read([](const GameInfo& i) { return i.pitchTID(); });
}

engine::Vector2 Instance::MatchInfo::pitchPos() {
    return Read([](const GameInfo& i) { return i.pitchInfo.pitchPos; });
}

float Instance::MatchInfo::ballReachTime() {
    return Read([](const GameInfo& i) { return i.ballReachTime(); });
}

CarelessPitchType Instance::MatchInfo::carelessPitch() {
    // Max is passed so that having no match is not mistaken for the enumerator with the value 0.
    // turnResult and matchStatus do the same.
    return Read([](const GameInfo& i) { return i.pitchInfo.carelessPitch; }, CarelessPitchType::Max);
}

bool Instance::MatchInfo::isPitchStart() {
    return Read([](const GameInfo& i) { return i.isPitchStart; });
}

bool Instance::MatchInfo::isSwing() {
    return Read([](const GameInfo& i) { return i.isSwing; });
}

bool Instance::MatchInfo::isHit() {
    return Read([](const GameInfo& i) { return i.isHit(); });
}

engine::Vector3 Instance::MatchInfo::hitPos() {
    return Read([](const GameInfo& i) { return i.hitInfo().hitPos; });
}

float Instance::MatchInfo::LHValue() {
    return Read([](const GameInfo& i) { return i.hitInfo().LHValue; });
}

float Instance::MatchInfo::LRValue() {
    return Read([](const GameInfo& i) { return i.hitInfo().LRValue; });
}

float Instance::MatchInfo::hitForce() {
    return Read([](const GameInfo& i) { return i.hitInfo().hitForce; });
}

float Instance::MatchInfo::impactDistance() {
    return Read([](const GameInfo& i) { return i.impactDistance; });
}

bool Instance::MatchInfo::hitSlice() {
    return Read([](const GameInfo& i) { return i.hitInfo().hitSlice; });
}

float Instance::MatchInfo::sliceAngle() {
    return Read([](const GameInfo& i) { return i.hitInfo().sliceAngle; });
}

float Instance::MatchInfo::slicePoint() {
    return Read([](const GameInfo& i) { return i.hitInfo().slicePoint; });
}

batter_swing Instance::MatchInfo::swingType() {
    return Read([](const GameInfo& i) { return i.swingType(); }, batter_swing::none);
}

HitResult Instance::MatchInfo::hitResult() {
    return Read([](const GameInfo& i) { return i.hitResult(); }, HitResult::None);
}

TurnResult Instance::MatchInfo::turnResult() {
    return Read([](const GameInfo& i) { return i.turnResult; }, TurnResult::Max);
}

bool Instance::MatchInfo::isContactMiss() {
    return Read([](const GameInfo& i) { return i.isContactMiss; });
}

float Instance::MatchInfo::playerStatusTime() {
    return Read([](const GameInfo& i) { return i.playerStatusTime; });
}

float Instance::MatchInfo::pitchAndStealTime() {
    return Read([](const GameInfo& i) { return i.pitchAndStealTime; });
}

float Instance::MatchInfo::changePlayerTime() {
    return Read([](const GameInfo& i) { return i.changePlayerTime; });
}

float Instance::MatchInfo::hrModeStartTime() {
    return Read([](const GameInfo& i) { return i.hrModeStartTime; });
}

bool Instance::MatchInfo::isMyPause() {
    return Read([](const GameInfo& i) { return i.isMyPause; });
}

bool Instance::MatchInfo::isOtherPause() {
    return Read([](const GameInfo& i) { return i.isOtherPause; });
}

MatchStatus Instance::MatchInfo::matchStatus() {
    return Read([](const GameInfo& i) { return i.matchStatus; }, MatchStatus::Max);
}

bool Instance::MatchInfo::mainClient() {
    return Read([](const GameInfo& i) { return i.mainClient; });
}

bool Instance::MatchInfo::isSteal() {
    return Read([](const GameInfo& i) { return i.isStealState(); });
}

bool Instance::MatchInfo::isSteal1B() {
    return Read([](const GameInfo& i) { return i.steal1Bto2B(); });
}

bool Instance::MatchInfo::isSteal2B() {
    return Read([](const GameInfo& i) { return i.steal2Bto3B(); });
}

bool Instance::MatchInfo::isSteal3B() {
    return Read([](const GameInfo& i) { return i.steal3BtoHB(); });
}

const std::vector<PitchingData>* Instance::MatchInfo::listPitching() {
    // Hands out the address of the list itself, without a copy. Do not keep it past the match.
    return Read([](const GameInfo& i) { return &i.listPitching(); });
}

const GameSituation* Instance::MatchInfo::gameSituation() {
    return ReadManager([](const GameManager& gm) -> const GameSituation* { return gm.gameSituation.get(); });
}

bool Instance::MatchInfo::pause() {
    return Read([](const GameInfo& i) { return i.pause; });
}

void Instance::MatchInfo::pause(bool value) {
    // The flag is not written here. After pause(true) the getter returns true only once the
    // command surface has set it, and without a surface the request is dropped.
    if (GameManager* gm = Manager(); gm && gm->gameInterface) gm->gameInterface->OnPause(value);
}

engine::Vector2 Instance::MatchInfo::hitIndicatorPos() {
    const GameManager* gm = Manager();
    // Without a batting act the result is a default vector, which looks the same as an indicator
    // placed there.
    return gm && gm->gameAct ? gm->gameAct->batting.hitIndicatorPos : engine::Vector2{};
}

void Instance::MatchInfo::hitIndicatorPos(engine::Vector2 pos) {
    if (GameManager* gm = Manager(); gm && gm->gameAct) gm->gameAct->batting.SetHitIndicatorPos(pos);
}

BallType Instance::Ball::ballType() {
    const BallManager* balls = Balls();
    return balls ? balls->ballType() : BallType::None;
}

engine::Vector3 Instance::Ball::position() {
    const BallManager* balls = Balls();
    return balls ? balls->GetBallPos() : engine::Vector3{};
}

engine::Vector3 Instance::Ball::zeroPosition() {
    const BallManager* balls = Balls();
    if (!balls) return {};
    const engine::Vector2 zero = balls->splineZeroPos();
    // Lifts the flat point into the world at z 0: a spline zero of (0.5, 1.0) becomes (0.5, 1.0,
    // 0.0).
    return {zero.x, zero.y, 0.0f};
}

engine::Vector3 Instance::Ball::FindPosition(float ratio) {
    const BallManager* balls = Balls();
    return balls ? balls->splineBall().FindPosition(ratio) : engine::Vector3{};
}

engine::Vector3 Instance::Ball::GetImpactPosition(int index) {
    const BallManager* balls = Balls();
    // The ball can exist without computed physics, so that pointer is tested too. The index is
    // passed on as given.
    return balls && balls->ballPhysics() ? balls->ballPhysics()->GetImpactPosition(index) : engine::Vector3{};
}

GameCamera* Instance::Cam::gameCamera() {
    GameManager* gm = Manager();
    return gm ? gm->gameCamera.get() : nullptr;
}

bool Instance::Cam::isActiveName() {
    const GameCamera* camera = gameCamera();
    // Goes through gameCamera(), so a headless match answers false.
    return camera && camera->isActiveName();
}

bool Instance::StadiumInfo::isValid() {
    const GameManager* gm = Manager();
    // Tells only that a stadium manager exists; goStadium() and data() return what it holds, so
    // test their pointers separately.
    return gm && gm->stadiumMgr;
}

engine::GameObject* Instance::StadiumInfo::goStadium() {
    const GameManager* gm = Manager();
    return gm && gm->stadiumMgr ? gm->stadiumMgr->stadiumObject() : nullptr;
}

const StadiumData* Instance::StadiumInfo::data() {
    const GameManager* gm = Manager();
    return gm && gm->stadiumMgr ? gm->stadiumMgr->stadiumData() : nullptr;
}

void Instance::MatchFunc::OnStealThrow() {
    // Without a command surface the request is dropped and not repeated later.
    if (GameManager* gm = Manager(); gm && gm->gameInterface) gm->gameInterface->OnStealThrow();
}

}  // namespace Match
