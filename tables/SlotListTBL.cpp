#include "tables/SlotListTBL.h"

#include "tables/TableLog.h"

SlotListTBL::SlotList* SlotListTBL::GetListData(int eventTID) {
    SlotList* list = Inst().dicData.Find(eventTID);
    if (!list) TableLog::DataNotExists(Inst(), eventTID);
    return list;
}
