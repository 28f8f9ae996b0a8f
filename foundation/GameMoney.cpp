/*
 * Looks up a currency entry by type and reads or changes its current and previous values. GetMoney
 * is the single range check, and the per-type calls go through it. To measure a change, call
 * InitPrevExchange first, then set or add, then GetChangeValue.
 */
#include "foundation/GameMoney.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/Log.h"
#include "foundation/EnumNames.h"

void GameMoney::MoneyData::AddValue(int value) {
    // Summing in 64 bits keeps the overflow visible to the clamp: 2147483647 + 1 gives 2147483648,
    // which is stored as 2147483647.
    std::int64_t sum = std::int64_t{current()} + value;
    SetCurrent(static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

GameMoney::MoneyData* GameMoney::GetMoney(MoneyType type) {
    int index = static_cast<int>(type);
    // Max equals the array size, so it is rejected like any other bad type.
    if (index < 0 || index >= static_cast<int>(lstMoney.size())) {
        engine::Log::Error(" >> Money Type erorr : {0}", type);
        return nullptr;
    }
    return &lstMoney[index];
}

int GameMoney::GetValue(MoneyType type) {
    MoneyData* data = GetMoney(type);
    return data ? data->current() : 0;
}

void GameMoney::SetValue(MoneyType type, int value) {
    if (MoneyData* data = GetMoney(type)) data->SetValue(value);
}

void GameMoney::AddValue(MoneyType type, int value) {
    if (MoneyData* data = GetMoney(type)) data->AddValue(value);
}

void GameMoney::Reset() {
    // Previous values survive, so a currency at 500 with previous 500 then reports a change of
    // -500.
    for (MoneyData& data : lstMoney) data.SetCurrent(0);
}

void GameMoney::InitPrevExchange() {
    for (MoneyData& data : lstMoney) data.SetPreviousValue();
}

bool GameMoney::InitPrevExchange(MoneyType type) {
    MoneyData* data = GetMoney(type);
    if (data) data->SetPreviousValue();
    return data != nullptr;
}

int GameMoney::GetPreviousValue(MoneyType type) {
    MoneyData* data = GetMoney(type);
    return data ? data->previous : 0;
}

int GameMoney::GetChangeValue(MoneyType type) {
    MoneyData* data = GetMoney(type);
    return data ? data->GetChangedValue() : 0;
}
