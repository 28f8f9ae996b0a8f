/*
 * Connects the app root to the user interface: the back key, the start of routines and the first
 * configuration. The handlers are assigned each time appMgr is called, before the root is fetched.
 */
#include "ui/AppMaster.h"

#include "foundation/g_AppManager.h"
#include "tables/AppString.h"
#include "ui/AppConfig.h"
#include "ui/AppScene.h"
#include "ui/AppSound.h"
#include "ui/FuncEventManager.h"
#include "ui/UIManager.h"

g_AppManager* AppMaster::appMgr() {
    g_AppManager::onBack = &AppMaster::OnBack;
    g_AppManager::onStart = [](g_AppManager& root) {
        // The callback outlives this call, so it holds a handle: once the root is destroyed, the
        // routine is dropped without touching it.
        engine::Handle<g_AppManager> self(&root);
        FuncEventManager::Inst().onStartCoroutine = [self](engine::Routine etr) {
            if (self) self->OnStartCoroutine(std::move(etr));
        };
    };
    return g_AppManager::root();
}

void AppMaster::Initialize() {
    AppConfig::Setting();
    AppString::Initialize();
}

bool AppMaster::OnBack() {
    if (UIManager* ui = UIManager::uiMainMgr(); ui && ui->Shuts()) return true;
    IScene* scene = AppScene::scene();
    // A scene that returns false has not used the key, so the app goes back instead. The cancel
    // sound follows in both cases.
    if (!scene || !scene->OnBack()) AppScene::Back(false);
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0.0f, 0.0f);
    return true;
}

engine::Coroutine AppMaster::OnStartCoroutine(engine::Routine etr) {
    return appMgr()->OnStartCoroutine(std::move(etr));
}
