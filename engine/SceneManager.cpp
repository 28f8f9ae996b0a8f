#include "engine/SceneManager.h"

#include <deque>
#include <map>
#include <optional>

#include "engine/Log.h"
#include "engine/TimeState.h"
#include "engine/World.h"

namespace engine {
namespace {

struct BackgroundLoad {
    std::string name;
    int framesToWait;  // ends of frame to pass before the scene is in
    std::shared_ptr<AsyncOperation> operation;
};

// Builders are registered once for the program; what is waiting to load belongs to the world.
std::map<std::string, SceneManager::Builder, std::less<>>& Builders() {
    static auto* builders = new std::map<std::string, SceneManager::Builder, std::less<>>();
    return *builders;
}

struct Loads {
    std::optional<std::string> pending;
    std::deque<BackgroundLoad> background;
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
    WarnIfUnknown(name);
    auto operation = std::make_shared<AsyncOperation>();
    TheLoads().background.push_back({std::move(name), 1, operation});
    return operation;
}

const std::string& SceneManager::activeSceneName() { return World::currentScene(); }

bool SceneManager::loadPending() {
    const Loads& scenes = TheLoads();
    return scenes.pending.has_value() || !scenes.background.empty();
}

void SceneManager::ApplyPendingLoad() {
    Loads& scenes = TheLoads();
    if (scenes.pending) {
        std::string name = std::move(*scenes.pending);
        scenes.pending.reset();
        Apply(name);
    }
    while (!scenes.background.empty() && scenes.background.front().framesToWait == 0) {
        BackgroundLoad load = std::move(scenes.background.front());
        scenes.background.pop_front();
        Apply(load.name);
        load.operation->done_ = true;
    }
    for (BackgroundLoad& load : scenes.background)
        if (load.framesToWait > 0) --load.framesToWait;
}

void SceneManager::Apply(const std::string& name) {
    World::DestroyScene(false);
    World::SetCurrentScene(name);
    TimeState::Get().levelLoad = TimeState::Get().scaled;
    auto& builders = Builders();
    if (auto it = builders.find(name); it != builders.end() && it->second) it->second();
}

}  // namespace engine
