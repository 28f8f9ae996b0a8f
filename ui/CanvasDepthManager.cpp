/*
 * Prepares a UI root for layered panels and touch input by finding or adding the components it
 * needs, and keeps handles to them. Initialize has to run first: until then Layer and GetCanvas
 * give null and UpdateTouchSens returns without doing anything.
 */
#include "ui/CanvasDepthManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/StandaloneInputModule.h"
#include "foundation/GameSetting.h"
#include "ui/DepthManager.h"

bool CanvasDepthManager::Initialize(engine::GameObject* root) {
    if (!root) return false;
    goRoot_ = root;
    if (!depthMgr_) {
        DepthManager* found = root->GetComponentInChildren<DepthManager>(true);
        if (!found) found = root->AddComponent<DepthManager>();
        // A failure here leaves goRoot_ set, so GetCanvas still has a root to search while Layer
        // keeps returning null.
        if (!found) {
            engine::Log::Error("[UI] {0}'s DepthManager load failed!", root->name());
            return false;
        }
        depthMgr_ = found;
        found->Initialize(root);
    }
    if (!eventSystem_) {
        engine::EventSystem* es = root->GetComponentInChildren<engine::EventSystem>(true);
        // The input module is added only along with a new event system; one found under the root
        // is used as it is.
        if (!es) {
            es = root->AddComponent<engine::EventSystem>();
            root->AddComponent<engine::StandaloneInputModule>();
        }
        eventSystem_ = es;
    }
    return true;
}

engine::GameObject* CanvasDepthManager::Layer(int depth) {
    DepthManager* mgr = depthMgr_.get();
    return mgr ? mgr->GetDepthObject(depth) : nullptr;
}

engine::Canvas* CanvasDepthManager::GetCanvas() const {
    engine::GameObject* root = goRoot_.get();
    return root ? root->GetComponent<engine::Canvas>() : nullptr;
}

void CanvasDepthManager::UpdateTouchSens() {
    engine::EventSystem* es = eventSystem_.get();
    if (!es) return;
    int pixels = GameSetting::GetSetting_Int(SettingType::TouchSens);
    // Zero or below counts as unset. The default is stored and then read back, so the threshold
    // comes from the setting in both cases.
    if (pixels <= 0) {
        GameSetting::UpdateSetting(SettingType::TouchSens, 30, false);
        pixels = GameSetting::GetSetting_Int(SettingType::TouchSens);
    }
    es->SetPixelDragThreshold(pixels);
}

engine::GameObject* CanvasDepthManager::goRoot() const { return goRoot_.get(); }
DepthManager* CanvasDepthManager::depthMgr() const { return depthMgr_.get(); }
engine::EventSystem* CanvasDepthManager::eventSystem() const { return eventSystem_.get(); }
