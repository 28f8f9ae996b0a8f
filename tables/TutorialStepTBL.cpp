/*
 * Turns each row into one tutorial step, files it under its tutorial's id, and answers lookups by
 * tutorial and then by step number.
 */
#include "tables/TutorialStepTBL.h"

#include "tables/TableLoading.h"
#include "tables/TableLog.h"

constexpr TableInfo TutorialStepTBL::info{"TutorialStepTBL", "KQ", "TutorialStep"};

// Braced initializers run left to right, so with several bad cells the lowest column is the one
// reported.
TutorialStepData TutorialStepTBL::ParseRow(TableRow& row) {
    return {.tID = row.Int(0),
            .stepNo = row.Int(1),
            .isSave = row.Flag(2, FlagRule::AboveZero),
            .stringID = row.Int(3),
            .isRayCastAll = row.Flag(4, FlagRule::AboveZero),
            .exType = row.Int(5),
            .exValue = row.Int(6),
            .charTemplate = row.Text(7),
            .charBodyImage = row.Text(8),
            .charFaceImage = row.Text(9),
            .panelName = row.Text(10)};
}

// Each row becomes a new record, so two rows with the same step number both stay listed and Find
// returns the earlier.
void TutorialStepTBL::AddData(TableRow&, TutorialStepData&& data) {
    TutorialStepListData& list = dicDatas.FindOrAdd(data.tID);
    list.tID = data.tID;
    list.Add(std::make_shared<TutorialStepData>(std::move(data)));
}

const TutorialStepListData* TutorialStepTBL::GetListData(int tID) {
    const TutorialStepListData* list = Inst().dicDatas.Find(tID);
    if (!list) TableLog::DataNotExists(Inst(), tID);
    return list;
}

// An unknown tutorial is logged by GetListData; an unknown step gives null without a log line.
TutorialStepData* TutorialStepTBL::GetData(int tID, int stepNo) {
    const TutorialStepListData* list = GetListData(tID);
    return list ? list->Find(stepNo) : nullptr;
}

template class TableBase<TutorialStepTBL>;
