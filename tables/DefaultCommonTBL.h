#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "tables/TableBase.h"

template <typename E>
struct EnumNames;

// The rows of the common match constants, by index.
enum class DefaultCommonData {
    Stat_Max = 0,
    Stat_Min = 1,
    Pitching_Distance = 2,
    Szone_Width = 3,
    Szone_Height = 4,
    Szone_YPos = 5,
    Distance_Pull_Foul_Max = 6,
    Distance_Pull_Foul_Min = 7,
    Distance_Pull_Hit = 8,
    Distance_Push_Hit = 9,
    Distance_Push_Foul_Min = 10,
    Distance_Push_Foul_Max = 11,
    Ball_Distance_Area1 = 12,
    Ball_Distance_Area2 = 13,
    Ball_Distance_Area3 = 14,
    Ball_Distance_Area4 = 15,
    Ball_Area1_Decrease = 16,
    Ball_Area2_Decrease = 17,
    Ball_Area3_Decrease = 18,
    Ball_Area4_Decrease = 19,
    Ball_Area5_Decrease = 20,
    Throw_Deceleration = 21,
    Batting_Deceleration = 22,
    Max = 23,
};

template <>
struct EnumNames<DefaultCommonData> {
    static constexpr std::pair<DefaultCommonData, std::string_view> entries[] = {
        {DefaultCommonData::Stat_Max, "Stat_Max"},
        {DefaultCommonData::Stat_Min, "Stat_Min"},
        {DefaultCommonData::Pitching_Distance, "Pitching_Distance"},
        {DefaultCommonData::Szone_Width, "Szone_Width"},
        {DefaultCommonData::Szone_Height, "Szone_Height"},
        {DefaultCommonData::Szone_YPos, "Szone_YPos"},
        {DefaultCommonData::Distance_Pull_Foul_Max, "Distance_Pull_Foul_Max"},
        {DefaultCommonData::Distance_Pull_Foul_Min, "Distance_Pull_Foul_Min"},
        {DefaultCommonData::Distance_Pull_Hit, "Distance_Pull_Hit"},
        {DefaultCommonData::Distance_Push_Hit, "Distance_Push_Hit"},
        {DefaultCommonData::Distance_Push_Foul_Min, "Distance_Push_Foul_Min"},
        {DefaultCommonData::Distance_Push_Foul_Max, "Distance_Push_Foul_Max"},
        {DefaultCommonData::Ball_Distance_Area1, "Ball_Distance_Area1"},
        {DefaultCommonData::Ball_Distance_Area2, "Ball_Distance_Area2"},
        {DefaultCommonData::Ball_Distance_Area3, "Ball_Distance_Area3"},
        {DefaultCommonData::Ball_Distance_Area4, "Ball_Distance_Area4"},
        {DefaultCommonData::Ball_Area1_Decrease, "Ball_Area1_Decrease"},
        {DefaultCommonData::Ball_Area2_Decrease, "Ball_Area2_Decrease"},
        {DefaultCommonData::Ball_Area3_Decrease, "Ball_Area3_Decrease"},
        {DefaultCommonData::Ball_Area4_Decrease, "Ball_Area4_Decrease"},
        {DefaultCommonData::Ball_Area5_Decrease, "Ball_Area5_Decrease"},
        {DefaultCommonData::Throw_Deceleration, "Throw_Deceleration"},
        {DefaultCommonData::Batting_Deceleration, "Batting_Deceleration"},
        {DefaultCommonData::Max, "Max"},
    };
};

// The common match constants: one float per row, exactly one row per DefaultCommonData member.
// A file with any other number of rows is refused whole, and every lookup then gives 0.
class DefaultCommonTBL : public TableBase<DefaultCommonTBL> {
  public:
    static const TableInfo info;

    std::vector<float> data;

    static float ParseRow(TableRow& row);
    void AddData(TableRow&, float&& value) { data.push_back(value); }
    // False when the file is missing or its row count is wrong (the rows are then dropped).
    bool LoadData(std::string_view path, std::string_view file);
    void Destroy() { data.clear(); }
    int count() const { return static_cast<int>(data.size()); }

    // The row at that index; 0 at or past the number of rows.
    static float GetData(DefaultCommonData ruleValue) { return GetData(static_cast<int>(ruleValue)); }
    static float GetData(int ruleValue);
};
