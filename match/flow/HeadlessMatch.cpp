#include "match/flow/HeadlessMatch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>

#include "engine/DelayedCalls.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/templates/Template.h"
#include "foundation/EnumNames.h"
#include "foundation/NumberText.h"
#include "foundation/SingletonRegistry.h"
#include "match/ball/BallManager.h"
#include "match/ball/BallPhysics.h"
#include "match/ball/StadiumCollision.h"
#include "match/characters/TeamFactory.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameData.h"
#include "match/flow/GameManager.h"
#include "match/flow/GameModule.h"
#include "match/flow/Instance.h"
#include "match/flow/Match.h"
#include "match/flow/MatchDriver.h"
#include "match/flow/MatchPhases.h"
#include "match/flow/Module.h"
#include "match/flow/RescLoader.h"
#include "match/flow/ResourceCacheManager.h"
#include "match/flow/SinglePlayModule.h"
#include "match/sim/core/DInvokeManager.h"
#include "match/sim/core/Instance.h"
#include "tables/BasicsTeamTBL.h"
#include "tables/StadiumTBL.h"

namespace Match {

namespace {

// A short frame's unscaled ticks.
constexpr int64_t kFrameTicks = engine::Time::FixedStepTicks;
static_assert(HeadlessMatch::kFrameSeconds * engine::Time::TicksPerSecond == kFrameTicks);

}  // namespace

int HeadlessMatch::FindClub(std::string_view idOrName) {
    const std::optional<int> id = NumberText::ParseInt(idOrName);
    for (int club : Clubs()) {
        if (id && *id == club) return club;
        const std::string name = ClubName(club);
        if (!id && name.size() == idOrName.size() &&
            std::equal(name.begin(), name.end(), idOrName.begin(), [](char a, char b) {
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

void HeadlessMatch::ReleaseThread() {
    SingletonRegistry::DropThread();
    engine::World::Release();
}

HeadlessMatch::HeadlessMatch() = default;

HeadlessMatch::~HeadlessMatch() { Stop(); }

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
        if (std::string fault = StadiumCollision::Fault(*park); !fault.empty()) {
            engine::GameObject::DestroyImmediate(park);
            return fault;
        }
        // The match scene's load replaces every object not kept: the park stays for the next match.
        engine::GameObject::DontDestroyOnLoad(park);
        stadium = park;
    }
    return {};
}

bool HeadlessMatch::Start(const Setup& setup) {
    Stop();
    match_.reset();
    startFault_.clear();
    for (int club : {setup.awayClub, setup.homeClub})
        if (!BasicsTeamTBL::Inst().dicData.Contains(club))
            return Fail(fmt::format("no built-in club {0}", club));
    if (!Prepare(setup.seed)) return false;
    const StadiumData* park = StadiumTBL::GetFirstUsedData();
    GameModule::Register(PlayModuleType::SinglePlay, [] { return std::make_unique<SinglePlayModule>(); });
    auto data = std::make_shared<DataManager>(GameMode::Editor, GameSubMode::None);
    data->Initialize();
    data->SetModuleType(PlayModuleType::SinglePlay);
    data->setInfo.stadiumTID = park->TID;
    data->setInfo.startInning = setup.startInning;
    data->ApplyGameLoader(setup.resume);
    data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(setup.awayClub, 0, 1, FieldType::Away,
                                                        ClubName(setup.awayClub), false));
    data->teamMgr.AddTeam(TeamFactory::BuildTeam_Basics(setup.homeClub, 0, 2, FieldType::Home,
                                                        ClubName(setup.homeClub), false));
    return Enter(std::move(data));
}

bool HeadlessMatch::Start(std::shared_ptr<DataManager> data, uint32_t seed) {
    Stop();
    match_.reset();
    startFault_.clear();
    if (!data) return Fail("no set-up data");
    if (!Prepare(seed)) return false;
    if (const StadiumData* park = StadiumTBL::GetFirstUsedData();
        !StadiumTBL::GetData(data->setInfo.stadiumTID)) {
        engine::Log::Warning(
            "[HeadlessMatch] park {0} is unknown to TBL/KQ/Stadium: the match is played in park {1}",
            data->setInfo.stadiumTID, park->TID);
        data->setInfo.stadiumTID = park->TID;
    }
    return Enter(std::move(data));
}

bool HeadlessMatch::Prepare(uint32_t seed) {
    throughScene = engine::SceneManager::HasScene(kSceneName);
    // The seed goes to the source the whole match draws from: its own, or the thread's for the
    // match the scene builds.
    if (!throughScene) match_ = std::make_unique<Match>();
    Match::SetCurrent(match_.get());
    engine::Random::InitState(seed);
    if (std::string fault = ParkFault(); !fault.empty()) return Fail(std::move(fault));
    if (!throughScene) {
        // The stadium scene's loader registers the path component before it places the ball.
        engine::ComponentTypes::Register<BallPhysics>("BallPhysics");
        ball = engine::Template::Instantiate("Match/BaseBall");
        if (!ball) return Fail("Match/BaseBall: the ball's template does not load");
    }
    return true;
}

bool HeadlessMatch::Enter(std::shared_ptr<DataManager> data) {
    if (throughScene) {
        if (handToScene) handToScene(std::move(data));
        if (!EnterScene()) return false;
    } else {
        if (!match_->Build(data, nullptr, true)) {
            match_.reset();
            return Fail("the match did not build");
        }
        Instance::Loading();
        if (std::string fault = ResourceCacheManager::ContentFault(); !fault.empty()) {
            match_.reset();
            return Fail(std::move(fault));
        }
        Instance::LoadMatch01(nullptr);
        engine::GameObject* go = engine::GameObject::Create("HeadlessMatch");
        go->AddComponent<MatchDriver>()->match = match_.get();
        driver = go;
    }
    running = true;
    frames = 0;
    steps = 0;
    return true;
}

bool HeadlessMatch::EnterScene() {
    engine::SceneManager::LoadScene(kSceneName);
    // The scene comes in at the end of this frame and builds the match as its object wakes.
    engine::Engine::Step(0.0);
    engine::GameObject* scene = engine::GameObject::Find(kSceneName);
    auto leave = [this, scene](std::string fault) {
        if (scene) engine::GameObject::Destroy(scene);
        engine::Engine::Step(0.0);
        if (handToScene) handToScene(nullptr);
        return Fail(std::move(fault));
    };
    if (!scene || !Instance::gameMgr()) return leave("the match did not build");
    const BallManager* balls = Zelt::Mechanism::Instance::BALL_MANAGER();
    if (!balls || !balls->ballObject()) return leave("Match/BaseBall: the ball's template does not load");
    for (int frame = 0; frame < kLoadFrameLimit && !scene->GetComponent<MatchDriver>(); ++frame)
        engine::Engine::Step(kFrameSeconds);
    if (!scene->GetComponent<MatchDriver>())
        return leave(fmt::format("the match scene did not load within {0} frames", kLoadFrameLimit));
    if (std::string fault = ResourceCacheManager::ContentFault(); !fault.empty())
        return leave(std::move(fault));
    driver = scene;
    return true;
}

GameManager* HeadlessMatch::gameMgr() const {
    if (!running) return nullptr;
    return match_ ? match_->gameMgr() : Instance::gameMgr();
}

bool HeadlessMatch::isOver() const {
    const GameManager* gm = gameMgr();
    return !gm || gm->GetGameState() == GameStateType::GameExit;
}

int HeadlessMatch::QuietFrames(int maxFrames) const {
    using engine::Time;
    const GameManager* gm = gameMgr();
    if (!gm->gameModule || !gm->gameModule->curModule) return 0;
    int steps = gm->gameModule->curModule->QuietFrames(gm->GetGameState());
    if (steps < 2 || engine::RoutineScheduler::RunningCount() > 0) return 0;
    // A long frame stands for a run of short ones: each short frame's scaled ticks, and the long
    // one's exactly as many times that, or the fixed steps after it would fall at other times.
    const auto scaledFrame = static_cast<int64_t>(static_cast<double>(kFrameTicks) * Time::timeScale() + 0.5);
    if (scaledFrame <= 0) return 0;
    // The scaled ticks the frame may reach: short of the step after the waiting ones, of the next
    // delayed call on the scaled clock, and a step short of the next defence call on its play
    // clock and of the next clip event, exit point or transition end of an animator.
    int64_t reach = (steps + 1) * Time::FixedStepTicks - Time::fixedStepOwedTicks() - 1;
    if (const std::optional<int64_t> due = engine::DelayedCalls::NextDueTicks())
        reach = std::min(reach, *due - Time::scaledTicks() - 1);
    auto bySeconds = [&](double seconds) {
        if (seconds < 1.0e6)
            reach =
                std::min(reach, static_cast<int64_t>(seconds * static_cast<double>(Time::TicksPerSecond)) -
                                    Time::FixedStepTicks);
    };
    if (const std::optional<float> due = Zelt::Mechanism::DInvokeManager::SecondsToNextDue()) bySeconds(*due);
    // An animator's change within this many seconds leaves no room for a long frame.
    const double soon =
        static_cast<double>(2 * scaledFrame + Time::FixedStepTicks - 1) / Time::TicksPerSecond;
    if (reach >= 2 * scaledFrame) bySeconds(engine::AnimationSystem::SecondsToNextChange(soon));
    int frames = static_cast<int>(
        std::min<int64_t>(std::max<int64_t>(reach, 0) / scaledFrame, maxFrames - this->frames));
    while (frames >= 2 && static_cast<int64_t>(static_cast<double>(frames * kFrameTicks) * Time::timeScale() +
                                               0.5) != frames * scaledFrame)
        --frames;
    return frames < 2 ? 0 : frames;
}

bool HeadlessMatch::Step(int maxFrames) {
    if (isOver()) return false;
    if (match_) Match::SetCurrent(match_.get());
    const int quiet = QuietFrames(maxFrames);
    {
        MatchPhases::Scope timed(MatchPhase::Frame);
        // The module's states are updated once per fixed step, so their timers count a long
        // frame's steps as they count short frames. A short frame is kFrameSeconds exactly.
        engine::Engine::StepTicks(std::max(quiet, 1) * kFrameTicks);
    }
    frames += std::max(quiet, 1);
    ++steps;
    return !isOver();
}

bool HeadlessMatch::Run(int maxFrames) {
    while (!isOver() && frames < maxFrames) Step(maxFrames);
    if (isOver()) return true;
    const GameManager* gm = gameMgr();
    engine::Log::Error("[HeadlessMatch] no end after {0} frames: stuck in {1}", frames, gm->GetGameState());
    return false;
}

void HeadlessMatch::Stop() {
    if (!running) return;
    running = false;
    // The match scene tears its match down as it goes; a driver of the match built here stops
    // before the match goes, since the object goes only at the next step.
    if (engine::GameObject* go = driver.get()) {
        if (match_)
            if (MatchDriver* drive = go->GetComponent<MatchDriver>()) drive->SetEnabled(false);
        engine::GameObject::Destroy(go);
    }
    // The ball ends a match in some fielder's glove: the next match places a new one.
    if (engine::GameObject* go = ball.get()) engine::GameObject::Destroy(go);
    if (throughScene) {
        if (const BallManager* balls = Zelt::Mechanism::Instance::BALL_MANAGER())
            if (engine::GameObject* go = balls->ballObject()) engine::GameObject::Destroy(go);
        engine::Engine::Step(0.0);
        Instance::Destroy();
    }
    match_.reset();
    Zelt::Mechanism::Instance::Destroy();
    GameModule::Unregister(PlayModuleType::SinglePlay);
    engine::Engine::Step(0.0);
}

}  // namespace Match
