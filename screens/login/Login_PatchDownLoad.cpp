/*
 * Asks for consent before the download and then connects the downloader to this state. Enter finds
 * the object that Login_PatchAnalisys made and shows its total size; the box's callback attaches
 * progress, end and error handlers and starts it.
 */
#include "screens/login/Login_PatchDownLoad.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/ABUtil.h"
#include "model/Utility.h"
#include "startup/ABConfig.h"
#include "startup/ABDownLoad.h"
#include "ui/MessageBoxUI.h"

void Login_PatchDownLoad::Enter() {
    if (LoginScene* s = scene.get()) s->UpdateText(999006);
    engine::GameObject* patch = engine::GameObject::Find(ABConfig::goPatchName);
    downLoader = patch ? patch->GetComponent<ABDownLoad>() : nullptr;
    ABDownLoad* loader = downLoader.get();
    if (!loader) return;
    std::string size = ABUtil::GetPatchSize(loader->totalByte);
    MessageBoxUI::Open(MsgType::Ok, Guarded([this](MsgID) {
                           // Looked up again through the handle, because the player may answer
                           // long after Enter and the object may be gone by then.
                           ABDownLoad* loader = downLoader.get();
                           if (!loader) return;
                           loader->onProgress = Guarded([this](float f) {
                               engine::Log::Debug("Total Downloaded {0:.1f}%", f * 100.0f);
                               if (LoginScene* s = scene.get()) s->UpdateProgress(f);
                           });
                           loader->onDone = Guarded([this] { Move(LoginSequence::LOADRESC); });
                           loader->onError = Guarded([this](const std::string& err) { Error(err); });
                           // Started last, so the handlers are in place before the first report.
                           loader->StartDownLoad();
                       }),
                       Manage::Utility::GetStringFormat(999009, size), Manage::Utility::GetString(900958));
}
