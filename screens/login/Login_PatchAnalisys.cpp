/*
 * Works out what to download and hands it over. Enter loads the local manifest, fetches the remote
 * one and lets AnalisysLocal compare them. The resulting list moves into a downloader on a
 * separate game object, which PATCH_DOWNLOAD finds by name. With nothing to fetch the sequence
 * goes straight to LOADRESC.
 */
#include "screens/login/Login_PatchAnalisys.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/EnumName.h"
#include "net/Config.h"
#include "platform/ServiceKit.h"
#include "startup/ABConfig.h"
#include "startup/ABDownLoad.h"
#include "startup/ConfigRecords.h"

namespace {

// Used for the manifest and for the downloader, so both read from the same version and market
// folder.
std::string RemoteFolder() {
    service::IEnvironment& env = service::ServiceKit::getEnv();
    return ABConfig::remotePath(env.VersionNameShort(), EnumToName(env.MarketCode()));
}

}  // namespace

void Login_PatchAnalisys::Enter() {
    LoginScene* s = scene.get();
    if (!s) return;
    s->UpdateText(999005);
    if (!Config::isPatchMode()) return Move(LoginSequence::LOADRESC);
    // The patch object survives scene loads, so a restarted login may meet an earlier one, and
    // PATCH_DOWNLOAD looks it up by name. Find gives one object per call, hence the loop, and each
    // must be gone at once or Find could return it again.
    while (engine::GameObject* stale = engine::GameObject::Find(ABConfig::goPatchName))
        engine::GameObject::DestroyImmediate(stale);
    // Must precede the remote answer, which is compared with this manifest.
    LoadLocal();
    LoadRemote([this](const std::string& text) {
        // False means either a refused manifest or nothing to fetch; the list, left empty on
        // refusal, tells the two apart.
        const bool needed = AnalisysLocal(text);
        if (!abPatchList) return;  // refused: the error box is open
        if (!needed) return Move(LoginSequence::LOADRESC);
        engine::GameObject* patch = engine::GameObject::Create(std::string(ABConfig::goPatchName));
        engine::GameObject::DontDestroyOnLoad(patch);
        patch->AddComponent<ABDownLoad>()->Apply(std::move(*abPatchList), RemoteFolder());
        // A moved-from optional still counts as filled, so it is emptied explicitly.
        abPatchList.reset();
        Move(LoginSequence::PATCH_DOWNLOAD);
    });
}

void Login_PatchAnalisys::LoadLocal() {
    localPatchJson = PatchJson::LoadFile(ABConfig::localPath() / ABConfig::jsonName);
}

void Login_PatchAnalisys::LoadRemote(std::function<void(const std::string&)> onResult) {
    LoginScene* s = scene.get();
    if (!s) return;
    std::string url = fmt::format("{0}/{1}", RemoteFolder(), ABConfig::jsonName);
    ConfigRecords::LoadRemoteUri(
        *s, std::move(url),
        Guarded([this, onResult = std::move(onResult)](const ConfigRecords::Answer& answer) {
            if (!answer.isOk) return Error(answer.resultStr);
            onResult(answer.resultStr);
        }));
}

bool Login_PatchAnalisys::AnalisysLocal(const std::string& remoteText) {
    std::string reason;
    remotePatchJson = PatchJson::Parse(remoteText, reason);
    if (!remotePatchJson) {
        // Nothing is deleted or written for a manifest that is refused.
        engine::Log::Error("#patch : the remote {0} is refused: {1}", ABConfig::jsonName, reason);
        Error(fmt::format("format error : {0}", ABConfig::jsonName));
        return false;
    }
    // An absent local manifest is passed on as an empty optional.
    abPatchList = ABPatch::Analisys(localPatchJson, *remotePatchJson, ABConfig::localPath());
    return abPatchList->isNeedPatch();
}
