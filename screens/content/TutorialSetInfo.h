#pragma once

class TutorialStepListData;
struct TutorialStepData;

// The script of one tutorial contents: its steps from the step table and the step it stands at.
// A contents the table has no steps for completes at its first step.
class TutorialSetInfo {
  public:
    // Starts at the first step of that number (none when the table lacks it), not complete and
    // playable.
    TutorialSetInfo(int contentsID, int stepNo);
    virtual ~TutorialSetInfo() = default;

    // Moves to the first step of that number; the contents is complete when there is none. With
    // force, a script without a current step only takes the step, and one already at it stays.
    virtual void PlayStep(int step, bool force);
    // Takes the step of that number as current, then plays it.
    void SetStepNo(int step);
    void Reset();

    int contentsID = 0;
    const TutorialStepListData* listData = nullptr;  // none when the table has no steps for it
    TutorialStepData* currStepData = nullptr;
    bool isComplet = false;
    bool isValidPlay = true;
};
