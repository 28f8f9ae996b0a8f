#pragma once
#include <string>

#include "tables/DictionaryTable.h"

// One motion for catching a throw. Flags read true only from a cell of 1.
struct DThrowCatchMotionInfo {
    int ParameterValue = 0;
    std::string MotionName;
    float MotionTime = 0;
    float DelayTime = 0;
    bool OriginalDelayMotion = false;
    bool OriginalEndMotion = false;
    bool AttachToHand = false;    // the caught ball goes to the hand, else to the glove
    bool CatchPosAdjust = false;  // the catch point is moved by the offsets below
    float XAdjust = 0;
    float YAdjust = 0;
    float ZAdjust = 0;
    int AdjustCalcType = 0;
};

// The motions for catching a throw by id, also reachable by load position.
class DThrowCatchMotionInfoTBL : public DictionaryTable<DThrowCatchMotionInfoTBL, DThrowCatchMotionInfo,
                                                        &DThrowCatchMotionInfo::ParameterValue> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;
    static DThrowCatchMotionInfo ParseRow(TableRow& row);
    // The motion, or null; no message.
    static const DThrowCatchMotionInfo* GetData(int parameterValue) {
        return Inst().dicData.Find(parameterValue);
    }
    // The motion at a load position, or null past the end.
    static const DThrowCatchMotionInfo* GetDataByIdx(int idx);
};
