#pragma once
#include "tables/DHitCatchMotionInfo.h"
#include "tables/DictionaryTable.h"

// The batted-ball catch motions by id.
class DHitCatchMotionInfoTBL : public DictionaryTable<DHitCatchMotionInfoTBL, DHitCatchMotionInfo,
                                                      &DHitCatchMotionInfo::ParameterValue> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
    static DHitCatchMotionInfo ParseRow(TableRow& row);
    // The motion, or null; no message (the fielding AI falls back by itself).
    static const DHitCatchMotionInfo* GetData(int parameterValue) {
        return Inst().dicData.Find(parameterValue);
    }
};
