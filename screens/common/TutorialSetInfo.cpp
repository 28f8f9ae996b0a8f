/*
 * Walks through the step list of one tutorial contents. PlayStep closes the current step with
 * OnEnd, looks up the wanted one and opens it with OnStart; a step that is not found marks the
 * script complete, which NextStep reports to TutorialManager.
 */
#include "screens/common/TutorialSetInfo.h"

#include "screens/common/TutorialManager.h"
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

void TutorialSetInfo::NextStep() {
    if (isPause) return;
    if (currStepData) {
        // Step numbers must follow on without gaps: with steps 1, 2 and 4, the search for 3 after
        // step 2 ends the contents.
        PlayStep(currStepData->stepNo + 1, false);
        if (isComplet) TutorialManager::Inst().OnContentsEnd();
        return;
    }
    // The manager drops this script; it lives to the end of the call.
    std::shared_ptr<TutorialSetInfo> self = weak_from_this().lock();
    TutorialManager::Inst().Reset();
    isComplet = false;
}

void TutorialSetInfo::PlayStep(int step, bool force) {
    if (force && !currStepData) {
        currStepData = Find(listData, step);
        OnStart();
        isComplet = currStepData == nullptr;
        return;
    }
    // A forced call gets here only with a current step, so the pointer is valid; forcing the step
    // already on changes nothing.
    if (force && currStepData->stepNo == step) return;
    if (currStepData) OnEnd();
    currStepData = Find(listData, step);
    // Also runs when no step was found, so OnStart must cope with a null currStepData.
    OnStart();
    isComplet = currStepData == nullptr;
}

void TutorialSetInfo::SetStepNo(int step) {
    currStepData = Find(listData, step);
    PlayStep(step, false);
}

void TutorialSetInfo::Reset() {
    currStepData = nullptr;
    isComplet = false;
}

int TutorialSetInfo::stepNo() const { return currStepData ? currStepData->stepNo : 0; }
