#pragma once
#include <functional>

#include "engine/Authored.h"
#include "engine/Object.h"
#include "ui/UIBase.h"

class CostumeSetInfo;
namespace engine {
class Button;
}

// The costume screen's arrows, each shown only where the player has a costume that way.
class CostumeCenterGroupUI : public UIBase, public engine::Authored {
  public:
    void Apply(const CostumeSetInfo* info);
    void OnClickLeft();
    void OnClickRight();

    std::function<void()> onClickLeft, onClickRight;
    engine::Button* btnLeft() const { return btn_Left.get(); }
    engine::Button* btnRight() const { return btn_Right.get(); }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Handle<engine::Button> btn_Left, btn_Right;
};
