#pragma once
#include <string>

#include "match/presentation/SoundGroupType.h"
#include "tables/KeyedRows.h"
#include "tables/TableBase.h"

// The volume of each sound group in percent, "TBL/Machanism/SoundGroup": each row is a group
// number and its volume.
class SoundGroupTBL : public TableBase<SoundGroupTBL> {
  public:
    struct Row {
        SoundGroupType group;
        int value;
    };
    static const TableInfo info;

    static Row ParseRow(TableRow& row);
    // A group already present is refused with "[TBL] {0} : data({1}) add failed!"; the first stays.
    void AddData(TableRow& row, Row&& data);
    void Destroy() { dicData.clear(); }
    int count() const { return dicData.size(); }

    // The group's volume in percent, or 0 with "[TBL] {0} : type({1}) is not exists!".
    static int GetData(SoundGroupType type);

    KeyedRows<SoundGroupType, int> dicData;
};
