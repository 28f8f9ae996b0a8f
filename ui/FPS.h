#pragma once
#include <memory>
#include <string>

#include "engine/Authored.h"
#include "match/presentation/FPSDisplay.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}

// The frame-rate readout panel on the overlay root: shows "N fps" once a second, and nothing
// while a match is up. One panel at most.
class FPS : public UIBase, public engine::Authored {
  public:
    std::unique_ptr<FPSDisplay> fps;
    engine::Handle<engine::Text> txt_Log;

    // Opens the panel unless it is open.
    static void Active();
    // Whether the login opens the panel: a development build's option, the stored setting
    // "ShowFPS" at 1; never in a release build.
    static bool IsChosen();
    static FPS* fpsUI() { return fpsUI_.get(); }
    void UpdateText(const std::string& txt);

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    static inline engine::Handle<FPS> fpsUI_;
};
