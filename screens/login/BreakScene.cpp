/*
 * Closes both connections first, then releases unused assets and stops the music, and last has the
 * break screen show the stored reason.
 */
#include "screens/login/BreakScene.h"

#include "engine/Resources.h"
#include "engine/Transform.h"
#include "net/NetworkManager.h"
#include "ui/AppBreak.h"
#include "ui/AppScene.h"
#include "ui/AppSound.h"
#include "ui/BreakSceneUI.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MainUIMake.h"
#include "ui/MessageUI.h"
#include "ui/WaitingUI.h"

void BreakScene::Start() {
    AppScene::Push(this);
    NetworkManager::Inst().Disconnect(SERVER_TYPE::GSERVER);
    NetworkManager::Inst().Disconnect(SERVER_TYPE::ASERVER);
    engine::Resources::UnloadUnusedAssets();
    AppSound::StopBGMSound();
    sceneUI_ = MainUI::ActiveUI<BreakSceneUI>(eUIRootType::Camera, UI::BreakScene,
                                              UIResc("Break", "BreakSceneUI"), 5000, true, false);
    BreakSceneUI* ui = sceneUI_.get();
    // Without its screen the steps below are left out, though the connections are already closed.
    if (!ui) return;
    MainBottomUI::Active(false);
    MainTopUI::Active(false);
    WaitingUI::Break();
    MessageUI::Break();
    ui->Apply(AppBreak::bt());
}

void BreakScene::OnDestroy() {
    // MainUI is cleaned only if this scene's screen still exists.
    if (sceneUI_.get()) MainUI::CleanUIs();
}
