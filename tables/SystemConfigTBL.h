#pragma once
#include <string_view>
#include <utility>

#include "tables/EnumArrayTable.h"

template <typename E>
struct EnumNames;

// The account-wide constants, by row.
enum class SystemConfigType {
    Basic_Gold = 0,
    Basic_Cash = 1,
    Basic_Position = 2,
    Basic_TeamNameChangeCount = 3,      // free team-name changes
    Basic_TeamNameChangeMoneyType = 4,  // MoneyType of a paid change
    Basic_TeamNameChangeMoney = 5,      // price of a paid change
    Basic_EmblemID = 6,
    Basic_QuestCount = 7,
    Basic_QuestSecond = 8,
    Basic_QuestRefreshSecond = 9,
    Basic_TimeQuestCount = 10,
    Basic_TimeQuestSecond = 11,
    ShopCharacterRefreshTime = 12,
    Basic_EffGold = 13,  // gold gain from which the top bar plays its large effect
    Basic_EffDia = 14,   // the same for the paid currency
    Max = 15,
};

template <>
struct EnumNames<SystemConfigType> {
    static constexpr std::pair<SystemConfigType, std::string_view> entries[] = {
        {SystemConfigType::Basic_Gold, "Basic_Gold"},
        {SystemConfigType::Basic_Cash, "Basic_Cash"},
        {SystemConfigType::Basic_Position, "Basic_Position"},
        {SystemConfigType::Basic_TeamNameChangeCount, "Basic_TeamNameChangeCount"},
        {SystemConfigType::Basic_TeamNameChangeMoneyType, "Basic_TeamNameChangeMoneyType"},
        {SystemConfigType::Basic_TeamNameChangeMoney, "Basic_TeamNameChangeMoney"},
        {SystemConfigType::Basic_EmblemID, "Basic_EmblemID"},
        {SystemConfigType::Basic_QuestCount, "Basic_QuestCount"},
        {SystemConfigType::Basic_QuestSecond, "Basic_QuestSecond"},
        {SystemConfigType::Basic_QuestRefreshSecond, "Basic_QuestRefreshSecond"},
        {SystemConfigType::Basic_TimeQuestCount, "Basic_TimeQuestCount"},
        {SystemConfigType::Basic_TimeQuestSecond, "Basic_TimeQuestSecond"},
        {SystemConfigType::ShopCharacterRefreshTime, "ShopCharacterRefreshTime"},
        {SystemConfigType::Basic_EffGold, "Basic_EffGold"},
        {SystemConfigType::Basic_EffDia, "Basic_EffDia"},
        {SystemConfigType::Max, "Max"},
    };
};

// The system constants: row i gives member i from its first cell; a 16th row is a data error.
// Misses log "[TBL] {0} : rule({1}) find failed!" and give 0.
class SystemConfigTBL : public EnumArrayTable<SystemConfigTBL, SystemConfigType, int, ArrayFill::ByRow> {
  public:
    static const TableInfo info;
    static constexpr std::string_view lookupWord = "rule";
};
