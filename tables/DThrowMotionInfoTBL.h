#pragma once
#include <string>

#include "tables/DictionaryTable.h"

// One throw motion; times in seconds.
struct DThrowMotionInfo {
    int ParameterValue = 0;
    std::string MotionName;
    float MotionTime = 0;  // from the start of the motion to the release
    float DelayTime = 0;   // after the release
    float BeforeDelay = 0;
    int RotateType = 0;
    float RotateStartDelay = 0;
    float RotateTime = 0;
};

// The throw motions by id.
class DThrowMotionInfoTBL
    : public DictionaryTable<DThrowMotionInfoTBL, DThrowMotionInfo, &DThrowMotionInfo::ParameterValue> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
    static DThrowMotionInfo ParseRow(TableRow& row);
    // The motion, or null; no message.
    static const DThrowMotionInfo* GetData(int parameterValue) { return Inst().dicData.Find(parameterValue); }
};
