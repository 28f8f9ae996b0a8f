#include "engine/SceneManager.h"

#include <deque>
#include <map>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TimeState.h"

namespace engine {
namespace {

struct BackgroundLoad {
    std::string name;
    int framesToWait;  // ends of frame to pass before the scene is in
    std::shared_ptr<AsyncOperation> operation;
};

struct Scenes {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::optional<std::string> pending;
    std::deque<BackgroundLoad> background;
};

Scenes& TheScenes() {
    static Scenes scenes;
    return scenes;
}

void WarnIfUnknown(std::string_view name) {
    if (!SceneManager::HasScene(name))
        Log::Warning("[Scene] scene \"{}\" has no builder; it loads empty", name);
}

}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    TheScenes().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) { return TheScenes().builders.count(name) > 0; }

void SceneManager::LoadScene(std::string name) {
    WarnIfUnknown(name);
    TheScenes().pending = std::move(name);
}

std::shared_ptr<const AsyncOperation> SceneManager::LoadSceneAsync(std::string name) {
    WarnIfUnknown(name);
    auto operation = std::make_shared<AsyncOperation>();
    TheScenes().background.push_back({std::move(name), 1, operation});
    return operation;
}

const std::string& SceneManager::activeSceneName() { return World::currentScene(); }

bool SceneManager::loadPending() {
    const Scenes& scenes = TheScenes();
    return scenes.pending.has_value() || !scenes.background.empty();
}

void SceneManager::ApplyPendingLoad() {
    auto& scenes = TheScenes();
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
    auto& builders = TheScenes().builders;
    if (auto it = builders.find(name); it != builders.end() && it->second) it->second();
}

void SceneManager::Reset() {
    TheScenes().pending.reset();
    TheScenes().background.clear();
    World::SetCurrentScene("");
}

}  // namespace engine
