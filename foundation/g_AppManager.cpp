#include "foundation/g_AppManager.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace {
engine::Handle<g_AppManager> m_root;
}

g_AppManager* g_AppManager::root() {
    if (!m_root) {
        engine::GameObject* object = engine::GameObject::Create("[App]");
        m_root = object->AddComponent<g_AppManager>();
        engine::GameObject::DontDestroyOnLoad(object);
    }
    return m_root.get();
}

void g_AppManager::Start() {
    engine::Application::ShowStatusBar(1);
    if (onStart) onStart(*this);
}

void g_AppManager::Update() {
    // Only a window delivers the keys read here, and no headless run starts the app's condition
    // timer: where no frames are drawn the root waits off the walk.
    if (!engine::Screen::framesDrawn()) return engine::Screen::UpdateOnceDrawn(*this);
    const bool backKeyPlatform = engine::Application::isMobilePlatform() || engine::Application::isEditor();
    if (backKeyPlatform && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        // Unscaled time keeps the debounce working while the match is paused or slowed.
        const float now = engine::Time::unscaledTime();
        if (now > backTime + 0.5f) {
            backTime = now;
            if (onBack) onBack();
        }
    }
    if (onUpdate) onUpdate();
}

engine::Coroutine g_AppManager::OnStartCoroutine(engine::Routine etr) {
    return StartCoroutine(std::move(etr));
}

void g_AppManager::OnStopCoroutine(const engine::Coroutine& etr) { StopCoroutine(etr); }
