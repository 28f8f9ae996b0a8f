#pragma once
#include "tables/DictionaryTable.h"
#include "tables/ItemData.h"

// The item definitions by id ("Item", no header line); a repeated id is skipped.
class ItemTBL : public DictionaryTable<ItemTBL, ItemData, &ItemData::TID> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    static ItemData ParseRow(TableRow& row);

    // The id of the first item, in file order, with that effect; 0 when none has it.
    static int GetItemTID(ItemEffectType effectType);

    // Ids of the money items, kept for the screens that set them; 0 until set.
    static int goldTID() { return goldTID_; }
    static void SetGoldTID(int tid) { goldTID_ = tid; }
    static int cashTID() { return cashTID_; }
    static void SetCashTID(int tid) { cashTID_ = tid; }
    static int freeCashTID() { return freeCashTID_; }
    static void SetFreeCashTID(int tid) { freeCashTID_ = tid; }
    static int mileageTID() { return mileageTID_; }
    static void SetMileageTID(int tid) { mileageTID_ = tid; }

  private:
    static inline int goldTID_ = 0;
    static inline int cashTID_ = 0;
    static inline int freeCashTID_ = 0;
    static inline int mileageTID_ = 0;
};
