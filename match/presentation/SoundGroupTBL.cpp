#include "match/presentation/SoundGroupTBL.h"

#include "foundation/EnumNames.h"
#include "tables/TableLog.h"

void SoundGroupTBL::AddData(TableRow&, Row&& data) {
    if (!dicData.Add(data.group, data.value)) TableLog::AddFailed(*this, data.group);
}

int SoundGroupTBL::GetData(SoundGroupType type) {
    const int* value = Inst().dicData.Find(type);
    if (value) return *value;
    TableLog::NotExists(Inst(), "type", type);
    return 0;
}
