/*
 * Ties the generic sub-scene machine to its EventScene and passes the scene's UI root on to
 * whoever asks.
 */
#include "screens/content/EventSceneManager.h"

#include <memory>

#include "engine/Log.h"
#include "screens/content/EventMainScene.h"
#include "screens/content/EventScene.h"

bool EventSceneManager::Initialize(EventScene* owner) {
    scene = owner;
    if (!scene) {
        engine::Log::Error("[Event] scene object is not!");
        return false;
    }
    TSceneManager::Initialize();
    Add(EventSubSceneType::Main, std::make_shared<EventMainScene>(scene));
    return true;
}

void EventSceneManager::Destroy() {
    // The scene pointer also marks a completed Initialize, so a repeated Destroy, or one after a
    // failed Initialize, ends here.
    if (!scene) return;
    TSceneManager::Destroy();
    scene = nullptr;
}

bool EventSceneManager::OnBack() {
    if (EventSubScene* sub = current(); sub && sub->Back()) return true;
    return Return();
}

EventSceneUI* EventSceneManager::sceneUI() const { return scene ? scene->sceneUI() : nullptr; }
