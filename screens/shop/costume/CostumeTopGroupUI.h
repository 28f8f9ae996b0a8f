#pragma once
#include <functional>

#include "engine/Authored.h"
#include "engine/Object.h"
#include "ui/UIBase.h"

class CostumeSetInfo;
class ToolTipUI;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The costume screen's top: the account's costume money (CCoin), its tooltip and the exit.
class CostumeTopGroupUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Apply(const CostumeSetInfo* info);
    void OnClickExit();
    void OnClickTooltip();

    std::function<void()> onClickExit;
    ToolTipUI* uiTooltip() const { return uiTooltip_.get(); }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Handle<engine::Text> label_Coin;
    engine::Handle<engine::GameObject> tooltipRoot;
    engine::Handle<ToolTipUI> uiTooltip_;
};
