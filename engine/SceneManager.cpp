#include "engine/SceneManager.h"

#include <map>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TimeState.h"

namespace engine {
namespace {

struct Scenes {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::optional<std::string> pending;
};

Scenes& TheScenes() {
    static Scenes scenes;
    return scenes;
}

}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) {
    TheScenes().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) { return TheScenes().builders.count(name) > 0; }

void SceneManager::LoadScene(std::string name) {
    if (!HasScene(name)) Log::Warning("[Scene] scene \"{}\" has no builder; it loads empty", name);
    TheScenes().pending = std::move(name);
}

const std::string& SceneManager::activeSceneName() { return World::currentScene(); }
bool SceneManager::loadPending() { return TheScenes().pending.has_value(); }

void SceneManager::ApplyPendingLoad() {
    auto& scenes = TheScenes();
    if (!scenes.pending) return;
    std::string name = std::move(*scenes.pending);
    scenes.pending.reset();
    World::DestroyScene(false);
    World::SetCurrentScene(name);
    TimeState::Get().levelLoad = TimeState::Get().scaled;
    if (auto it = scenes.builders.find(name); it != scenes.builders.end() && it->second) it->second();
}

void SceneManager::Reset() {
    TheScenes().pending.reset();
    World::SetCurrentScene("");
}

}  // namespace engine
