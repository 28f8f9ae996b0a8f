#pragma once
#include <functional>
#include <optional>

#include "engine/Authored.h"
#include "platform/PlatformInfoList.h"
#include "ui/UIBase.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

// One way of holding the account (a platform or the guest), in its platform's colours when the
// user is linked to it. The template sets the choice's type.
class TeamCreatePlatformLoginItemUI : public UIBase, public engine::Authored {
  public:
    void Clear() override;
    void Apply(const PlatformInfo& platform);
    // Runs onClickItem with the choice's type.
    void OnClickItem();

    const std::optional<PlatformInfo>& info() const { return info_; }

    std::function<void(LoginType)> onClickItem;
    engine::Handle<engine::Button> button_item;
    engine::Handle<engine::Image> sprite_BG, sprite_Logo;
    engine::Handle<engine::Text> label_Platform;
    LoginType type = LoginType::None;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    std::optional<PlatformInfo> info_;
};
