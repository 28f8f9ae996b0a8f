/*
 * Defines the thirteen catch rule tables: a TableInfo for each, the one row parser they share, and
 * the ListTable code for each. The rows of every table go through the same ParseRow, which takes
 * three integers and leaves the rest to ReadConditionPairs. A new table needs its class in the
 * header, and here both an info definition and an instantiation line.
 */
#include "tables/DHitCatchMotionTBLs.h"

#include "tables/ConditionPairs.h"
#include "tables/TableLoading.h"

// The first string leaves out the "TBL" that ends the class name, and in all thirteen definitions
// it equals the third. constexpr makes these values ready before any dynamic initialization runs.
constexpr TableInfo DHitCatchMotion_Easy_High_FlyTBL::info{"DHitCatchMotion_Easy_High_Fly", "TBL",
                                                           "DHitCatchMotion_Easy_High_Fly"};
constexpr TableInfo DHitCatchMotion_Easy_GroundTBL::info{"DHitCatchMotion_Easy_Ground", "TBL",
                                                         "DHitCatchMotion_Easy_Ground"};
constexpr TableInfo DHitCatchMotion_Easy_WaistTBL::info{"DHitCatchMotion_Easy_Waist", "TBL",
                                                        "DHitCatchMotion_Easy_Waist"};
constexpr TableInfo DHitCatchMotion_Easy_HeightTBL::info{"DHitCatchMotion_Easy_Height", "TBL",
                                                         "DHitCatchMotion_Easy_Height"};
constexpr TableInfo DHitCatchMotion_SafeFast_GroundTBL::info{"DHitCatchMotion_SafeFast_Ground", "TBL",
                                                             "DHitCatchMotion_SafeFast_Ground"};
constexpr TableInfo DHitCatchMotion_SafeFast_WaistTBL::info{"DHitCatchMotion_SafeFast_Waist", "TBL",
                                                            "DHitCatchMotion_SafeFast_Waist"};
constexpr TableInfo DHitCatchMotion_SafeFast_HeightTBL::info{"DHitCatchMotion_SafeFast_Height", "TBL",
                                                             "DHitCatchMotion_SafeFast_Height"};
constexpr TableInfo DHitCatchMotion_Tough_GroundTBL::info{"DHitCatchMotion_Tough_Ground", "TBL",
                                                          "DHitCatchMotion_Tough_Ground"};
constexpr TableInfo DHitCatchMotion_Tough_WaistTBL::info{"DHitCatchMotion_Tough_Waist", "TBL",
                                                         "DHitCatchMotion_Tough_Waist"};
constexpr TableInfo DHitCatchMotion_Tough_HeightTBL::info{"DHitCatchMotion_Tough_Height", "TBL",
                                                          "DHitCatchMotion_Tough_Height"};
constexpr TableInfo DHitCatchMotion_Dynamic_GroundTBL::info{"DHitCatchMotion_Dynamic_Ground", "TBL",
                                                            "DHitCatchMotion_Dynamic_Ground"};
constexpr TableInfo DHitCatchMotion_Line_DriveTBL::info{"DHitCatchMotion_Line_Drive", "TBL",
                                                        "DHitCatchMotion_Line_Drive"};
constexpr TableInfo DHitCatchMotion_Fence_PlayTBL::info{"DHitCatchMotion_Fence_Play", "TBL",
                                                        "DHitCatchMotion_Fence_Play"};

template <typename Derived>
DHitCatchCondition DHitCatchConditionTBL<Derived>::ParseRow(TableRow& row) {
    // Columns 0 to 2 are Index, Result and Count. The two vectors start empty and are filled by
    // the call below.
    DHitCatchCondition data{row.Int(0), row.Int(1), row.Int(2), {}, {}};
    // Column 2 holds the count and the pairs start at column 3. With a count of 2, columns 3 and 4
    // give the first kind and parameter, columns 5 and 6 the second. A negative count, a missing
    // cell or a parameter out of range fails the row, and reading stops there.
    ReadConditionPairs(row, 2, 3, data.ConditionType, data.ConditionParam);
    return data;
}

// Each explicit instantiation generates, in this file, the ListTable members that are defined at
// this point. The thirteen are separate types, so they share no static data of ListTable.
template class ListTable<DHitCatchMotion_Easy_High_FlyTBL, DHitCatchCondition>;
template class ListTable<DHitCatchMotion_Easy_GroundTBL, DHitCatchCondition>;
template class ListTable<DHitCatchMotion_Easy_WaistTBL, DHitCatchCondition>;
template class ListTable<DHitCatchMotion_Easy_HeightTBL, DHitCatchCondition>;
template class ListTable<DHitCatchMotion_SafeFast_GroundTBL, DHitCatchCondition>;
template class ListTable<DHitCatchMotion_SafeFast_WaistTBL, DHitCatchCondition>;
template class ListTable<DHitCatchMotion_SafeFast_HeightTBL, DHitCatchCondition>;
template class ListTable<DHitCatchMotion_Tough_GroundTBL, DHitCatchCondition>;
template class ListTable<DHitCatchMotion_Tough_WaistTBL, DHitCatchCondition>;
template class ListTable<DHitCatchMotion_Tough_HeightTBL, DHitCatchCondition>;
template class ListTable<DHitCatchMotion_Dynamic_GroundTBL, DHitCatchCondition>;
template class ListTable<DHitCatchMotion_Line_DriveTBL, DHitCatchCondition>;
template class ListTable<DHitCatchMotion_Fence_PlayTBL, DHitCatchCondition>;
