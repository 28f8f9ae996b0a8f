#include "ui/g_AppManager.h"

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "ui/AppMaster.h"
#include "ui/FuncEventManager.h"

void g_AppManager::Start() {
    engine::Application::ShowStatusBar(1);
    engine::Handle<g_AppManager> self(this);
    FuncEventManager::Inst().onStartCoroutine = [self](engine::Routine etr) {
        if (self) self->OnStartCoroutine(std::move(etr));
    };
}

void g_AppManager::Update() {
    const bool backKeyPlatform = engine::Application::isMobilePlatform() || engine::Application::isEditor();
    if (backKeyPlatform && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        // Unscaled time keeps the debounce working while the match is paused or slowed.
        const float now = engine::Time::unscaledTime();
        if (now > backTime + 0.5f) {
            backTime = now;
            AppMaster::OnBack();
        }
    }
    if (AppMaster::updateData) AppMaster::updateData();
}

engine::Coroutine g_AppManager::OnStartCoroutine(engine::Routine etr) {
    return StartCoroutine(std::move(etr));
}

void g_AppManager::OnStopCoroutine(const engine::Coroutine& etr) { StopCoroutine(etr); }
