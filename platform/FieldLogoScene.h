#pragma once
#include <string>

#include "engine/Component.h"

namespace Zelt::Platform {

// The logo scene: asks the plug-in to show the publisher's logo as it starts. It lives on the
// object "LogoScene", which the listener needs for the logo's end event.
class FieldLogoScene : public engine::Component {
  public:
    // Registers the engine scene "LogoScene", going on to the login scene.
    static void Register();
    // Loads the scene named `nextScene`; nothing (a warning) when none is named.
    void goNextScene();

    std::string nextScene;

  protected:
    void Start() override;
};

}  // namespace Zelt::Platform
