#pragma once
#include <string_view>

#include "engine/Authored.h"
#include "engine/Vector3.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

class AtlasImage;
namespace engine {
class Image;
}  // namespace engine

// A pitch marker that can stand at a field point's place on the screen with a sprite of its
// atlas; this game flow never shows it (every state hides it).
class PitchPointUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    enum class BallState { Start = 0, Move = 1, Invisible = 2, End = 3 };

    void Init() override {}
    // The marker at the screen point of a field point.
    void SetPosition(engine::Vector3 world);
    void SetPickerImage(std::string_view sprite);
    // The marker's screen point.
    engine::Vector3 pickerPos() const;

    using UIBase::SetActive;
    void SetActive(GameStateType) { UIBase::SetActive(false); }
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override { SetActive(state); }
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}

    engine::Handle<engine::Image> img_Picker;
    engine::Handle<AtlasImage> atlas;
    bool pitchFollow = true;

    void Fields(engine::FieldVisitor& v) override;
};
