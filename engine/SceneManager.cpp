#include "engine/SceneManager.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/Log.h"
#include "engine/TimeState.h"
#include "engine/World.h"

namespace engine {
namespace {

struct BackgroundLoad {
    std::string name;
    int framesToWait;  // ends of frame to pass before the scene is in
    std::shared_ptr<AsyncOperation> operation;
    LoadSceneMode mode = LoadSceneMode::Single;
};

// The ends of frame an additive scene takes to read in before it can be activated.
constexpr int kAdditiveFrames = 3;

// Builders are registered once for the program; what is waiting to load belongs to the world.
std::map<std::string, SceneManager::Builder, std::less<>>& Builders() {
    static auto* builders = new std::map<std::string, SceneManager::Builder, std::less<>>();
    return *builders;
}

struct Loads {
    std::optional<std::string> pending;
    std::deque<BackgroundLoad> background;
    std::vector<std::string> loaded;  // the active scene and those added to it
};

Loads& TheLoads() { return World::Current().Get<Loads>(); }

void WarnIfUnknown(std::string_view name) {
    if (!SceneManager::HasScene(name))
        Log::Warning("[Scene] scene \"{}\" has no builder; it loads empty", name);
}

}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    Builders()[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) { return Builders().count(name) > 0; }

void SceneManager::LoadScene(std::string name) {
    WarnIfUnknown(name);
    TheLoads().pending = std::move(name);
}

std::shared_ptr<const AsyncOperation> SceneManager::LoadSceneAsync(std::string name) {
    return LoadSceneAsync(std::move(name), LoadSceneMode::Single);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    WarnIfUnknown(name);
    auto operation = std::make_shared<AsyncOperation>();
    const int frames = mode == LoadSceneMode::Additive ? kAdditiveFrames : 1;
    TheLoads().background.push_back({std::move(name), frames, operation, mode});
    return operation;
}

const std::string& SceneManager::activeSceneName() { return World::currentScene(); }

bool SceneManager::SetActiveScene(std::string_view name) {
    const std::vector<std::string>& loaded = TheLoads().loaded;
    if (std::find(loaded.begin(), loaded.end(), name) == loaded.end()) return false;
    World::SetCurrentScene(std::string(name));
    return true;
}

bool SceneManager::loadPending() {
    const Loads& scenes = TheLoads();
    return scenes.pending.has_value() || !scenes.background.empty();
}

void SceneManager::ApplyPendingLoad() {
    Loads& scenes = TheLoads();
    if (scenes.pending) {
        std::string name = std::move(*scenes.pending);
        scenes.pending.reset();
        Apply(name, LoadSceneMode::Single);
    }
    while (!scenes.background.empty() && scenes.background.front().framesToWait == 0 &&
           scenes.background.front().operation->allowSceneActivation) {
        BackgroundLoad load = std::move(scenes.background.front());
        scenes.background.pop_front();
        Apply(load.name, load.mode);
        load.operation->done_ = true;
    }
    for (BackgroundLoad& load : scenes.background) {
        if (load.framesToWait == 0) continue;
        --load.framesToWait;
        if (load.mode == LoadSceneMode::Additive)
            load.operation->progress_ =
                load.framesToWait == 0
                    ? 0.9f
                    : 0.9f * static_cast<float>(kAdditiveFrames - load.framesToWait) / kAdditiveFrames;
    }
}

void SceneManager::Apply(const std::string& name, LoadSceneMode mode) {
    Loads& scenes = TheLoads();
    if (mode == LoadSceneMode::Single) {
        World::DestroyScene(false);
        World::SetCurrentScene(name);
        TimeState::Get().levelLoad = TimeState::Get().scaled;
        scenes.loaded.clear();
    }
    scenes.loaded.push_back(name);
    auto& builders = Builders();
    if (auto it = builders.find(name); it != builders.end() && it->second) it->second();
}

}  // namespace engine
