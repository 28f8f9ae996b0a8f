/*
 * Keeps a script's place in its step list: a move looks the step number up, and a failed lookup
 * leaves no current step and marks the script complete.
 */
#include "screens/content/TutorialSetInfo.h"

#include "tables/TutorialStepTBL.h"

namespace {

TutorialStepData* Find(const TutorialStepListData* list, int step) {
    return list ? list->Find(step) : nullptr;
}

}  // namespace

TutorialSetInfo::TutorialSetInfo(int contents, int stepNo)
    : contentsID(contents),
      listData(TutorialStepTBL::GetListData(contents)),
      currStepData(Find(listData, stepNo)) {}

void TutorialSetInfo::PlayStep(int step, bool force) {
    if (force && currStepData && currStepData->stepNo == step) return;
    currStepData = Find(listData, step);
    isComplet = currStepData == nullptr;
}

void TutorialSetInfo::SetStepNo(int step) {
    currStepData = Find(listData, step);
    // PlayStep is virtual, so a derived override runs as well. The false matters: the step is
    // already set, and a forced call would return at once.
    PlayStep(step, false);
}

void TutorialSetInfo::Reset() {
    currStepData = nullptr;
    isComplet = false;
}
