#pragma once
#include "engine/Authored.h"
#include "ui/UIBase.h"

class TutorialItemUI;
class TutorialSetInfo;
struct TutorialStepData;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The tutorial's guide overlay (overlay slot TutorialBoxUI, depth 980, static): the box of the
// current script's step, from the template the step names in "Tutorial". A tap on the box
// advances the script and puts up the next step's box; a paused script keeps its box; a tap on a
// box whose contents is no longer current, or one that completes the contents, hides the panel.
class TutorialGroupUI : public UIBase, public engine::Authored {
  public:
    static TutorialGroupUI* Open(bool bAction);
    // The open overlay, or null.
    static TutorialGroupUI* Find();

    // Builds the current step's box (shown when bAction) while the script may be shown; else
    // hides the panel.
    void Apply(bool bAction);
    void SetStepItemUI();
    void OnNextEvent(TutorialStepData& data);
    // OnNextEvent with the step of the box on screen: an awaited event has happened.
    void OnNextEvent();
    // True unless the script is paused on the step its box shows.
    bool IsNextStepUI() const;
    void SetActiveByAction(bool bAction);
    void OnPause();
    void OnResume();
    void ClearStepItem();
    void Update() override;

    // The current script (the manager's), or null.
    static TutorialSetInfo* setInfo();
    // The step of the box on screen, or null.
    TutorialStepData* stepData() const;
    TutorialItemUI* stepItem() const { return uiTutoStepItem.get(); }

    engine::Handle<engine::GameObject> go_StepItem;
    engine::Handle<engine::Transform> root_StepItem;

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<TutorialItemUI> uiTutoStepItem;
};
