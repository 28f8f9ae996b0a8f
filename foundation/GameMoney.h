#pragma once
#include <array>

#include "foundation/MoneyType.h"
#include "foundation/WzSvValue.h"

// The account's five currencies, each with its value before the last recorded change. A bad
// type logs " >> Money Type erorr : {0}" and the operation does nothing (or gives 0 or false).
class GameMoney {
  public:
    class MoneyData {
      public:
        // Only ever set: adding goes through set too.
        Zelt::WzSvInt money{true};
        // The value before the last recorded change.
        int previous = 0;

        int current() const { return money.get(); }
        void SetCurrent(int value) { money.set(value); }
        void SetValue(int value) { SetCurrent(value); }
        // Negative values subtract; the sum stops at the limits of int instead of wrapping.
        void AddValue(int value);
        void SetPreviousValue() { previous = current(); }
        int GetChangedValue() const { return current() - previous; }
        void Reset() {
            previous = 0;
            SetCurrent(0);
        }
    };

    std::array<MoneyData, static_cast<int>(MoneyType::Max)> lstMoney;

    // The entry of the type, or null with the type error.
    MoneyData* GetMoney(MoneyType type);
    int GetValue(MoneyType type);
    void SetValue(MoneyType type, int value);
    void AddValue(MoneyType type, int value);
    // Every current value 0; the previous values stay.
    void Reset();
    // Every previous value becomes its current one.
    void InitPrevExchange();
    bool InitPrevExchange(MoneyType type);
    int GetPreviousValue(MoneyType type);
    // current - previous.
    int GetChangeValue(MoneyType type);
};
