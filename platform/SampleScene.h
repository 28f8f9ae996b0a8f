#pragma once
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ui/GUI.h"

namespace engine {
class Texture;
}

namespace Zelt::Platform {

// The developer's SDK test scene (engine scene "SampleScene"): starts the SDK, listens to its
// events and shows each in an alert, a toast or a log line, and draws every frame a panel of
// buttons that make the SDK's requests: the service mode (Alpha, Beta, Real), login, logout,
// banners, support, terms, caches, the log viewer and the account's info.
class SampleScene : public engine::Component {
  public:
    static void Register();

    // The look of a service mode button, highlighted or not.
    static engine::GUIStyle ModeStyle(bool highlighted);

    // The answers to the storage permission request, written to the plug-in's log.
    void OnPermissionAllowed();
    void OnPermissionDenied();
    void OnPermissionDeniedForGood();

    engine::GUIStyle labelStyle;
    bool isFirst = true;
    engine::GUIStyle guiAlpha = ModeStyle(false);
    engine::GUIStyle guiBeta = ModeStyle(false);
    engine::GUIStyle guiReal = ModeStyle(false);
    std::string stringVersion;
    std::shared_ptr<const engine::Texture> textureSettings;

  protected:
    void Start() override;
    void Update() override;

  private:
    // Highlights the button of the mode and sends the mode to the plug-in.
    void SelectServiceMode(int mode);
    void DrawPanel();

    void finishedLogin();
    void failedLogin(const std::string& code);
    void finishedLogout();
    void failedLogout();
    void receivePushUrl(const std::string& url);
    void finishedLoginForLink();
    void finishedGetAccountLinkStatus();
    void receivedBannerLink(const std::string& url);
    void agreedTerms();
};

}  // namespace Zelt::Platform
