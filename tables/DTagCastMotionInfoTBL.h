#pragma once
#include <string>

#include "tables/DictionaryTable.h"

// One tag motion; times in seconds.
struct DTagCastMotionInfo {
    int ParameterValue = 0;
    std::string MotionName;
    float MotionTime = 0;
    float DelayTime = 0;
};

// The tag motions by id.
class DTagCastMotionInfoTBL
    : public DictionaryTable<DTagCastMotionInfoTBL, DTagCastMotionInfo, &DTagCastMotionInfo::ParameterValue> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
    static DTagCastMotionInfo ParseRow(TableRow& row);
    // The motion, or null; no message.
    static const DTagCastMotionInfo* GetData(int parameterValue) {
        return Inst().dicData.Find(parameterValue);
    }
};
