#include "ui/AppMaster.h"

#include "engine/GameObject.h"
#include "tables/AppString.h"
#include "ui/AppConfig.h"
#include "ui/AppScene.h"
#include "ui/AppSound.h"
#include "ui/UIManager.h"
#include "ui/g_AppManager.h"

namespace {
engine::Handle<g_AppManager> m_appMgr;
}

g_AppManager* AppMaster::appMgr() {
    if (!m_appMgr) {
        engine::GameObject* root = engine::GameObject::Create("[App]");
        m_appMgr = root->AddComponent<g_AppManager>();
        engine::GameObject::DontDestroyOnLoad(root);
    }
    return m_appMgr.get();
}

void AppMaster::Initialize() {
    AppConfig::Setting();
    AppString::Initialize();
}

bool AppMaster::OnBack() {
    if (UIManager* ui = UIManager::uiMainMgr(); ui && ui->Shuts()) return true;
    IScene* scene = AppScene::scene();
    if (!scene || !scene->OnBack()) AppScene::Back(false);
    AppSound::PlayUISound(UIEffectSound::Cancel, true, 0.0f, 0.0f);
    return true;
}

engine::Coroutine AppMaster::OnStartCoroutine(engine::Routine etr) {
    return appMgr()->OnStartCoroutine(std::move(etr));
}
