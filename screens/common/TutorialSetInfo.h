#pragma once
#include <memory>

class TutorialStepListData;
struct TutorialStepData;

// The script of one tutorial contents: its steps from the step table and the step it stands at.
// A contents the table has no steps for completes at its first step. The scripts of the contents
// override the step handlers; the base ones do nothing.
class TutorialSetInfo : public std::enable_shared_from_this<TutorialSetInfo> {
  public:
    // Starts at the first step of that number (none when the table lacks it), not complete and
    // playable.
    TutorialSetInfo(int contentsID, int stepNo);
    virtual ~TutorialSetInfo() = default;

    // Advances by one step unless paused; past the last step the contents is complete. A script
    // without a current step is dropped by the manager. The scripts run their Action first.
    virtual void NextStep();
    // Ends the current step and starts the first step of that number; the contents is complete
    // when there is none. With force, a script without a current step only takes and starts the
    // step, and one already at it stays.
    virtual void PlayStep(int step, bool force);
    // What a tap on the step's guide does before the advance.
    virtual void Action() {}
    virtual void OnStart() {}
    // Runs every frame while the guide overlay is open.
    virtual void OnUpdate() {}
    virtual void OnEnd() {}
    virtual void Pause() { isPause = true; }
    virtual void Resume() { isPause = false; }

    // Takes the step of that number as current, then plays it.
    void SetStepNo(int step);
    void Reset();
    // The current step's number, 0 without one.
    int stepNo() const;

    int contentsID = 0;
    const TutorialStepListData* listData = nullptr;  // none when the table has no steps for it
    TutorialStepData* currStepData = nullptr;
    bool isComplet = false;
    bool isValidPlay = true;
    bool isPause = false;
};
