#pragma once
#include <string>

#include "tables/DictionaryTable.h"

// A slot event's spins: free ones, then gold ones, then diamond ones, up to a daily limit.
struct SlotEventDefineData {
    int uID = 0;  // event table id
    int freeCount = 0;
    int useGold = 0;  // price of one gold spin
    int MaxGoldCount = 0;
    int useDia = 0;      // price of one diamond spin
    int limitPlay = 0;   // spins a day, of all kinds
    std::string bgName;  // kept with the row; nothing reads it
};

class SlotEventDefineTBL
    : public DictionaryTable<SlotEventDefineTBL, SlotEventDefineData, &SlotEventDefineData::uID> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    static SlotEventDefineData ParseRow(TableRow& row);
};
