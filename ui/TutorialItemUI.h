#pragma once
#include <functional>

#include "engine/templates/Authored.h"
#include "ui/UIBase.h"

struct TutorialStepData;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The tutorial guide on a panel: the guide's line and its next press. While it catches touches
// everywhere, a press anywhere on the screen is a press of next.
class TutorialItemUI : public UIBase, public engine::Authored {
  public:
    // Shows the guide with the step's text.
    void Apply(const TutorialStepData& step);
    // Whether a press anywhere counts as next.
    void SetAllRayCast(bool value);
    // Runs onEvent when set.
    void OnClickEvent();
    void Clear() override;

    engine::Handle<engine::Text> label_Desc;
    engine::Handle<engine::GameObject> go_RayCastAll;
    std::function<void()> onEvent;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
