#pragma once
#include <string_view>
#include <vector>

#include "foundation/EnumNames.h"
#include "tables/TableBase.h"

// The rows of the common match constants, by index.
enum class DefaultCommonData {
    Stat_Max = 0,
    Stat_Min = 1,
    Pitching_Distance = 2,  // metres from the pitcher's release to the plate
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
    using D = DefaultCommonData;
    static constexpr EnumName<D> entries[] = {
        {D::Stat_Max, "Stat_Max"},
        {D::Stat_Min, "Stat_Min"},
        {D::Pitching_Distance, "Pitching_Distance"},
        {D::Szone_Width, "Szone_Width"},
        {D::Szone_Height, "Szone_Height"},
        {D::Szone_YPos, "Szone_YPos"},
        {D::Distance_Pull_Foul_Max, "Distance_Pull_Foul_Max"},
        {D::Distance_Pull_Foul_Min, "Distance_Pull_Foul_Min"},
        {D::Distance_Pull_Hit, "Distance_Pull_Hit"},
        {D::Distance_Push_Hit, "Distance_Push_Hit"},
        {D::Distance_Push_Foul_Min, "Distance_Push_Foul_Min"},
        {D::Distance_Push_Foul_Max, "Distance_Push_Foul_Max"},
        {D::Ball_Distance_Area1, "Ball_Distance_Area1"},
        {D::Ball_Distance_Area2, "Ball_Distance_Area2"},
        {D::Ball_Distance_Area3, "Ball_Distance_Area3"},
        {D::Ball_Distance_Area4, "Ball_Distance_Area4"},
        {D::Ball_Area1_Decrease, "Ball_Area1_Decrease"},
        {D::Ball_Area2_Decrease, "Ball_Area2_Decrease"},
        {D::Ball_Area3_Decrease, "Ball_Area3_Decrease"},
        {D::Ball_Area4_Decrease, "Ball_Area4_Decrease"},
        {D::Ball_Area5_Decrease, "Ball_Area5_Decrease"},
        {D::Throw_Deceleration, "Throw_Deceleration"},
        {D::Batting_Deceleration, "Batting_Deceleration"},
        {D::Max, "Max"},
    };
};

// The common match constants from "TBL/Machanism/DefaultCommon": one float per row in column 0,
// in the order of DefaultCommonData. A file without exactly 23 good rows is refused whole (logged),
// and every lookup then gives 0.
class DefaultCommonTBL : public TableBase<DefaultCommonTBL> {
public:
    static constexpr TableInfo info{"DefaultCommonTBL", "TBL", "DefaultCommon"};

    std::vector<float> data;

    bool LoadData(std::string_view path, std::string_view file);
    void ReadRows(TableReader& reader);
    void Destroy() override { data.clear(); }
    int count() const { return static_cast<int>(data.size()); }

    // The row of the index, or 0 when the index is at or past the number of rows.
    static float GetData(DefaultCommonData ruleValue);

private:
    bool badRow_ = false;
};
