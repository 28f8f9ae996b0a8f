#pragma once
#include <optional>
#include <string>

#include "screens/login/LoginSceneState.h"
#include "startup/ABPatch.h"
#include "startup/PatchJson.h"

// Decides whether bundles are patched. Without patch mode the built-in content is used and the
// sequence goes on to LOADRESC; in patch mode the content server's manifest is compared with the
// bundle files on disk, bundles the server dropped are deleted, and what must be fetched goes to
// a new downloader on "[Patch]" for PATCH_DOWNLOAD.
class Login_PatchAnalisys : public LoginSceneState {
  public:
    using LoginSceneState::LoginSceneState;
    void Enter() override;

    // The local manifest, or none when the file does not exist.
    void LoadLocal();
    // Fetches the remote manifest; its text goes to `onResult`, a failed fetch to the error box.
    void LoadRemote(std::function<void(const std::string&)> onResult);
    // Compares the manifests with the files; true when something must be downloaded.
    bool AnalisysLocal(const std::string& remoteText);

    std::optional<PatchJson> localPatchJson;
    std::optional<PatchJson> remotePatchJson;
    std::optional<ABPatch> abPatchList;
};
