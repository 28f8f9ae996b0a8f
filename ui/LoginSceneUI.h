#pragma once
#include <string>

#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The login scene's status panel: one status line, a progress group with its gauge and percent,
// and the channel group (which hides the Apple button while it shows). The template lays them
// out; Init hides both groups.
class LoginSceneUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Clear() override;

    // Shows the progress group with the gauge at f (0..1) and "f x 100" with one decimal and "%".
    void UpdateProgress(float f);
    void ProgressActive(bool b);
    void ChannelActive(bool b);
    void UpdateText(const std::string& text);

    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::Text> label_Text, label_Precent;
    engine::Handle<engine::GameObject> goProgress, goChannel, button_Apple;
    engine::Handle<engine::Image> sprite_Gauge;
};
