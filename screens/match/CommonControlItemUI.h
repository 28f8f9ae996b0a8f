#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/Authored.h"
#include "engine/Color.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

class ColorSetter;
namespace engine {
class Button;
class Image;
struct Sprite;
class Text;
class Toggle;
}  // namespace engine

// One button of the in-match control panels: its toggle or button, images, texts, colour setters
// and objects, each addressed by index, and the callbacks its clicks and the match states fire.
// Every setter acts only on an element that exists at a valid index.
class CommonControlItemUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    void SetSprite(std::shared_ptr<const engine::Sprite> image, int index);
    void SetButtonEnable(bool flag);
    void SetToggleEnable(bool flag);
    void SetText(int stringId, int index);
    void SetText(std::string_view text, int index);
    void SetImageColor(int colorID, int index);
    void SetImageColor(engine::Color color, int index);
    void SetColorSetter(int index, int colorState);
    void SetActiveItemObject(bool flag, int index);
    void SetActiveItemObjectAll(bool flag);
    // Bound to the button's events in the template.
    void OnActionClick();
    void OnActionPress();
    void OnActionRelease();

    // The button exists and is enabled.
    bool isEnable() const;

    // Fires onActive(this, state).
    using UIBase::SetActive;
    void SetActive(GameStateType state);
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType state) override;

    engine::Handle<engine::Toggle> toggle_Object;
    engine::Handle<engine::Button> button_Object;
    std::vector<engine::Handle<engine::Image>> img_image;
    std::vector<engine::Handle<engine::Text>> txt_text;
    std::vector<engine::Handle<ColorSetter>> cs_color;
    std::vector<engine::Handle<engine::GameObject>> obj_object;

    std::function<void()> onClick, onPress, onRelease;
    std::function<void(GameStateType)> onEnter, onUpdate, onExit;
    std::function<void(CommonControlItemUI*, GameStateType)> onActive;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
