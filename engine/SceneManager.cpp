#include "engine/SceneManager.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "engine/GameObject.h"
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

struct BackgroundUnload {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    bool asked = true;  // the frame that asks for it still runs with the scene in
};

struct Loads {
    std::optional<std::string> pending;
    std::deque<BackgroundLoad> background;
    std::vector<BackgroundUnload> unloads;
    std::vector<std::string> loaded;  // the scene of the last single load and those added to it
    // The scene of the last single load, or the world's own scene when there was none yet: the one
    // that cannot be unloaded and that becomes active again when the active added scene goes.
    std::string base;
};

Loads& TheLoads() { return World::Current().Get<Loads>(); }

// What is asked is put in the world's loads, and the world told that the loop must look at them.
Loads& AskedLoads() {
    World& w = World::Current();
    w.loadsAsked() = true;
    return w.Get<Loads>();
}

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
    AskedLoads().pending = std::move(name);
}

std::shared_ptr<const AsyncOperation> SceneManager::LoadSceneAsync(std::string name) {
    return LoadSceneAsync(std::move(name), LoadSceneMode::Single);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string name, LoadSceneMode mode) {
    WarnIfUnknown(name);
    auto operation = std::make_shared<AsyncOperation>();
    const int frames = mode == LoadSceneMode::Additive ? kAdditiveFrames : 1;
    AskedLoads().background.push_back({std::move(name), frames, operation, mode});
    return operation;
}

const std::string& SceneManager::activeSceneName() { return World::currentScene(); }

bool SceneManager::SetActiveScene(std::string_view name) {
    const Loads& scenes = TheLoads();
    if (name != scenes.base &&
        std::find(scenes.loaded.begin(), scenes.loaded.end(), name) == scenes.loaded.end())
        return false;
    World::SetCurrentScene(std::string(name));
    return true;
}

bool SceneManager::loadPending() {
    const Loads& scenes = TheLoads();
    return scenes.pending.has_value() || !scenes.background.empty();
}

std::shared_ptr<const AsyncOperation> SceneManager::UnloadSceneAsync(std::string name) {
    Loads& scenes = TheLoads();
    if (name == scenes.base ||
        std::find(scenes.loaded.begin(), scenes.loaded.end(), name) == scenes.loaded.end())
        return nullptr;
    auto operation = std::make_shared<AsyncOperation>();
    AskedLoads().unloads.push_back({std::move(name), operation});
    return operation;
}

std::vector<GameObject*> SceneManager::GetRootGameObjects(std::string_view name) {
    std::vector<GameObject*> roots;
    const std::vector<std::string>& loaded = TheLoads().loaded;
    if (std::find(loaded.begin(), loaded.end(), name) == loaded.end()) return roots;
    for (GameObject* root : World::RootObjects())
        if (root->scene() == name) roots.push_back(root);
    return roots;
}

void SceneManager::ApplyPendingUnloads() {
    Loads& scenes = TheLoads();
    std::vector<BackgroundUnload> due;
    for (auto it = scenes.unloads.begin(); it != scenes.unloads.end();) {
        if (it->asked) {
            it->asked = false;
            ++it;
        } else {
            due.push_back(std::move(*it));
            it = scenes.unloads.erase(it);
        }
    }
    for (BackgroundUnload& unload : due) {
        auto at = std::find(scenes.loaded.begin(), scenes.loaded.end(), unload.name);
        if (at != scenes.loaded.end()) {
            std::vector<Handle<GameObject>> roots;
            for (GameObject* root : GetRootGameObjects(unload.name))
                if (!root->keptAcrossLoads()) roots.emplace_back(root);
            for (const auto& root : roots)
                if (root) World::DestroyNow(root.get());
            World::FlushDestroys();
            scenes.loaded.erase(at);
            if (World::currentScene() == unload.name) World::SetCurrentScene(scenes.base);
        }
        unload.operation->done_ = true;
    }
}

void SceneManager::ApplyPendingLoad() {
    // Most frames load and unload nothing.
    if (const Loads& asked = TheLoads();
        asked.unloads.empty() && !asked.pending && asked.background.empty()) {
        World::Current().loadsAsked() = false;
        return;
    }
    ApplyPendingUnloads();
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
        scenes.base = name;
    } else if (scenes.loaded.empty()) {
        scenes.base = World::currentScene();
    }
    scenes.loaded.push_back(name);
    auto& builders = Builders();
    auto it = builders.find(name);
    if (it == builders.end() || !it->second) return;
    // An added scene's builder makes that scene's objects, whichever scene is active.
    const std::string active = World::currentScene();
    World::SetCurrentScene(name);
    it->second();
    World::SetCurrentScene(active);
}

}  // namespace engine
