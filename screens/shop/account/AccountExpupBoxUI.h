#pragma once
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class AccountExpupEventData;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The account experience box (overlay slot AccountExpupBoxUI, depth 920): the experience a
// level-up gave. Taps in its first second are ignored; the next starts the closing animation
// once, whose top shows the effect for a second before the box closes and the queue goes on.
class AccountExpupBoxUI : public UIBase, public engine::Authored {
  public:
    static constexpr float closeAnimationSeconds = 0.4f;

    static AccountExpupBoxUI* OpenBox(std::shared_ptr<AccountExpupEventData> event);
    static void CloseBox();

    void Apply(std::shared_ptr<AccountExpupEventData> event);
    bool Shuts() override;
    void OnPlayTween();
    void OnActiveTopFx();
    void OnClose();
    // The box's groups and its close text.
    void IsActive(bool active);

    bool isClosing() const { return !initPlay && accExpupInfo != nullptr; }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Handle<engine::Text> label_Title, label_Value, label_Close;
    engine::Handle<engine::GameObject> go_Fx, go_TitleBG, go_MiddleGroup, go_TopGroup, go_BattomGroup,
        go_IconBG;
    std::shared_ptr<AccountExpupEventData> accExpupInfo;
    double playTime = 0;
    bool initPlay = false;
};
