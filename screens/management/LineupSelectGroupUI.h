#pragma once
#include <functional>
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class PlayerBase;
class PlayerLargeCard;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// A single large card with a caption and a cancel button.
class LineupSelectGroupUI : public UIBase, public engine::Authored {
  public:
    // Makes a fresh large card under the root, in place of any there.
    void Init() override;
    void Apply(std::shared_ptr<PlayerBase> pb);
    void OnClickCancel() {
        if (onClickCancel) onClickCancel();
    }

    std::function<void()> onClickCancel;
    engine::Handle<engine::GameObject> cardRoot;
    engine::Handle<engine::Text> label_Select;
    engine::Handle<PlayerLargeCard> uiCard;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
