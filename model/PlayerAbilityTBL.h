#pragma once
#include <array>
#include <string>

#include "foundation/EnumName.h"
#include "tables/KeyedRows.h"
#include "tables/TableBase.h"

enum class AbilityType { None = 0, Good = 1, Weak = 2 };

template <>
struct EnumNames<AbilityType> {
    static constexpr EnumName<AbilityType> entries[] = {
        {AbilityType::None, "None"}, {AbilityType::Good, "Good"}, {AbilityType::Weak, "Weak"}};
};

// One strength or weakness shown on a player's detail screens.
struct AbilityElement {
    int count = 0;  // the 1-based slot number
    std::string iconName;
    int desc = 0;  // string id of the description
};

// A player's three strengths and three weaknesses.
struct AbilityData {
    int playerTID = 0;
    AbilityType type = AbilityType::None;  // never set by the loader
    std::array<AbilityElement, 3> goodArray{};
    std::array<AbilityElement, 3> weakArray{};
};

// Strengths and weaknesses per player. A row of another kind than 1 or 2 is skipped with
// "[Invalid Data] DataType : {0}, playerTID : {1} "; a slot outside 1 to 3 is skipped with a
// line naming the row. Reports success without its file.
class PlayerAbilityTBL : public TableBase<PlayerAbilityTBL> {
  public:
    static constexpr TableInfo info{"PlayerAbilityTBL", "KQ", "PlayerAbility", true};

    struct Row {
        int playerTID = 0;
        int kind = 0;
        int slot = 0;
        AbilityElement element;
    };

    KeyedRows<int, AbilityData> dicData;

    static Row ParseRow(TableRow& row);
    void AddData(TableRow& row, Row&& data);
    void Destroy() override { dicData.clear(); }
    int count() const { return dicData.size(); }

    // The player's abilities, or null with "[TBL] {0} : data({1}) is not exists!".
    static const AbilityData* GetData(int playerTID);
    // For the loader: the player's abilities, created empty when absent.
    static AbilityData& GetDicData(int playerTID);
};
