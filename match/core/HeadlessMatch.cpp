/*
 * Plays whole matches without a screen: Start builds one from two clubs and a seed, Step advances
 * the engine by one fixed frame, and Run repeats that until the match ends or a frame limit is
 * reached. The match itself lives behind Instance, while a MatchDriver component on a game object
 * passes the engine's callbacks on to it. The running flag decides whether the manager is visible
 * here at all. A failed Start leaves its reason in startFault_, and the park, once loaded, is kept
 * for later matches.
 */
#include "match/core/HeadlessMatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/templates/Template.h"
#include "foundation/NumberText.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/StadiumCollision.h"
#include "match/core/DataManager.h"
#include "match/core/GameManager.h"
#include "match/core/GameModule.h"
#include "match/core/Instance.h"
#include "match/core/MatchDriver.h"
#include "match/core/MatchPhases.h"
#include "match/core/RescLoader.h"
#include "match/core/SinglePlayModule.h"
#include "match/sim/core/Instance.h"
#include "model/TeamFactory.h"
#include "startup/ResourceCacheManager.h"
#include "tables/BasicsTeamTBL.h"
#include "tables/StadiumTBL.h"

namespace Match {

// Text that parses as a number is matched by id only, so a club whose name is itself a number
// cannot be found by that name. Other text must equal the whole name, ignoring case. The result is
// 0 when nothing matches.
int HeadlessMatch::FindClub(std::string_view idOrName) {
    const std::optional<int> id = NumberText::ParseInt(idOrName);
    for (int club : Clubs()) {
        if (id && *id == club) return club;
        const std::string name = ClubName(club);
        if (!id && name.size() == idOrName.size() &&
            std::equal(name.begin(), name.end(), idOrName.begin(), [](char a, char b) {
                // The casts matter because tolower is undefined for negative values, which a plain
                // char can hold for non-ASCII bytes of a name.
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return club;
    }
    return 0;
}

std::string HeadlessMatch::ClubName(int club) {
    const std::vector<BasicsTeamData>* rows = BasicsTeamTBL::Inst().dicData.Find(club);
    return rows && !rows->empty() ? rows->front().memo : std::string();
}

std::vector<int> HeadlessMatch::Clubs() {
    std::vector<int> clubs;
    for (const auto& entry : BasicsTeamTBL::Inst().dicData) clubs.push_back(entry.first);
    return clubs;
}

// Returns false in every case so that Start can log, store the reason and leave in one statement.
// The log line comes first because the move then empties the text.
bool HeadlessMatch::Fail(std::string fault) {
    engine::Log::Error("[HeadlessMatch] {0}", fault);
    startFault_ = std::move(fault);
    return false;
}

std::string HeadlessMatch::ParkFault() {
    // The park's colliders sit on these layers; without their names every collider is skipped.
    for (const char* layer : {"Floor", "VisCollision", "InvCollision"})
        if (engine::LayerMask::NameToLayer(layer) < 0)
            return fmt::format("{0}: no layer is named \"{1}\" (is the layer list missing?)",
                               engine::LayerMask::kAssetName, layer);
    if (!StadiumTBL::GetFirstUsedData()) return "TBL/KQ/Stadium: no stadium row is in use";
    if (!stadium) {
        engine::GameObject* park = StadiumCollision::Load();
        if (!park) return fmt::format("{0}: the park's colliders do not load", StadiumCollision::kRegulation);
        // A park that fails the check is destroyed before it reaches the stadium field, so a later
        // Start loads it again instead of reusing a faulty one.
        if (std::string fault = StadiumCollision::Fault(*park); !fault.empty()) {
            engine::GameObject::DestroyImmediate(park);
            return fault;
        }
        stadium = park;
    }
    return {};
}

bool HeadlessMatch::Start(const Setup& setup) {
    Stop();
    startFault_.clear();
    for (int club : {setup.awayClub, setup.homeClub})
        if (!BasicsTeamTBL::Inst().dicData.Contains(club))
            return Fail(fmt::format("no built-in club {0}", club));
    // Seeding has to precede Instance::Initialize, because the Match created there copies the
    // thread's random source in its constructor.
    engine::Random::InitState(setup.seed);
    if (std::string fault = ParkFault(); !fault.empty()) return Fail(std::move(fault));
    const StadiumData* park = StadiumTBL::GetFirstUsedData();
    // The stadium scene's loader registers the path component before it places the ball.
    engine::ComponentTypes::Register<BallPhysics>("BallPhysics");
    ball = engine::Template::Instantiate("Match/BaseBall");
    if (!ball) return Fail("Match/BaseBall: the ball's template does not load");
    // The factory must be registered before LoadMatch01 below, which switches by force to the
    // module type set in the data.
    GameModule::Register(PlayModuleType::SinglePlay, [] { return std::make_unique<SinglePlayModule>(); });
    auto data = std::make_shared<DataManager>(GameMode::Editor, GameSubMode::None);
    data->Initialize();
    data->SetModuleType(PlayModuleType::SinglePlay);
    data->setInfo.stadiumTID = park->TID;
    data->setInfo.startInning = setup.startInning;
    data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(setup.awayClub, 0, 1, FieldType::Away,
                                                        ClubName(setup.awayClub), false));
    data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(setup.homeClub, 0, 2, FieldType::Home,
                                                        ClubName(setup.homeClub), false));
    // A failed build still leaves the Match held by Instance, and running is not yet set, so Stop
    // would skip it. The failure paths therefore call Destroy themselves.
    if (!Instance::Initialize(data, nullptr, true)) {
        Instance::Destroy();
        return Fail("the match did not build");
    }
    Instance::Loading();
    if (std::string fault = ResourceCacheManager::ContentFault(); !fault.empty()) {
        Instance::Destroy();
        return Fail(std::move(fault));
    }
    Instance::LoadMatch01(nullptr);
    engine::GameObject* go = engine::GameObject::Create("HeadlessMatch");
    go->AddComponent<MatchDriver>();
    driver = go;
    running = true;
    frames = 0;
    return true;
}

GameManager* HeadlessMatch::gameMgr() const { return running ? Instance::gameMgr() : nullptr; }

bool HeadlessMatch::isOver() const {
    const GameManager* gm = gameMgr();
    return !gm || gm->GetGameState() == GameStateType::GameExit;
}

bool HeadlessMatch::Step() {
    if (isOver()) return false;
    {
        MatchPhases::Scope timed(MatchPhase::Frame);
        engine::Engine::Step(kFrameSeconds);
    }
    ++frames;
    return !isOver();
}

// The limit counts frames since Start, not since this call: after 40 steps, Run(100) plays at most
// 60 more. Having no match counts as over and returns true.
bool HeadlessMatch::Run(int maxFrames) {
    while (!isOver() && frames < maxFrames) Step();
    if (isOver()) return true;
    const GameManager* gm = gameMgr();
    engine::Log::Error("[HeadlessMatch] no end after {0} frames: stuck in {1}", frames, gm->GetGameState());
    return false;
}

// Clearing running first makes a second call a no-op and hides the manager from gameMgr() during
// the teardown.
void HeadlessMatch::Stop() {
    if (!running) return;
    running = false;
    if (engine::GameObject* go = driver.get()) engine::GameObject::Destroy(go);
    // The ball ends a match in some fielder's glove: the next match places a new one.
    if (engine::GameObject* go = ball.get()) engine::GameObject::Destroy(go);
    Instance::Destroy();
    Zelt::Mechanism::Instance::Destroy();
    GameModule::Unregister(PlayModuleType::SinglePlay);
    // By this step the match is gone, so a driver that still gets its callbacks finds no manager
    // and its ticks do nothing.
    engine::Engine::Step(0.0);
}

}  // namespace Match
