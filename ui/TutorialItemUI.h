#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

struct TutorialStepData;
class TutorialModelItemUI;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One tutorial guide box: the step's title and text, the guide's picture and its next press
// (and, on some boxes, up to five choices). While it catches touches everywhere, a press anywhere
// on the screen is a press of next.
class TutorialItemUI : public UIBase, public engine::Authored {
  public:
    // Shows the guide with the step's text, its touch blocker and its picture.
    void Apply(TutorialStepData& step);
    void SetDesc(int stringID);
    // Whether a press anywhere counts as next.
    void SetAllRayCast(bool value);
    // The guide's picture (the object named by the step in "TutorialModel"), made once per box.
    void SetModel(const TutorialStepData& step);
    // onNextEvent with the step shown, then onEvent.
    void OnNext();
    // The choice made on the box, then OnNext.
    void OnSelect(int selectNo);
    // Names the first choices and hides the buttons past them.
    void SetSelectNames(const std::vector<std::string>& names);
    void Clear() override;

    TutorialStepData* stepData() const { return stepData_; }
    TutorialModelItemUI* modelItem() const { return uiModelItem.get(); }

    engine::Handle<engine::Text> label_Title, label_Desc;
    std::vector<engine::Handle<engine::Text>> label_Select;  // on their choice buttons
    engine::Handle<engine::GameObject> go_RayCastAll, rootModel;
    std::function<void(TutorialStepData&)> onNextEvent;
    std::function<void()> onEvent;
    std::string path = "TutorialModel";

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    TutorialStepData* stepData_ = nullptr;
    engine::Handle<TutorialModelItemUI> uiModelItem;
};
