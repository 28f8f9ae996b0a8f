#pragma once
#include <string_view>
#include <utility>

#include "tables/EnumArrayTable.h"

template <typename E>
struct EnumNames;

// The values of the camera that follows a batted ball.
enum class HitCameraMovementDataType {
    Distance_Lerp_Min = 0,
    Distance_Lerp_Max = 1,
    Cam_Move_X_Min_Dist = 2,
    Cam_Move_X_Max_Dist = 3,
    Cam_Move_Y_Min_Dist = 4,
    Cam_Move_Y_Max_Dist = 5,
    Cam_Move_Z_Min_Dist = 6,
    Cam_Move_Z_Max_Dist = 7,
    Cam_Move_Time_Rate = 8,
    Cam_Move_Time_Min = 9,
    Cam_Move_Time_Delay = 10,
    Cam_Follow_Time_Rate = 11,
    Cam_Follow_Time_Min = 12,
    Cam_Follow_Time_Delay = 13,
    Cam_Fov_Min_Dist = 14,
    Cam_Fov_Max_Dist = 15,
    Cam_Fov_Time_Rate = 16,
    Cam_Fov_Time_Min = 17,
    Cam_Fov_Time_Delay = 18,
    Max = 19,
};

template <>
struct EnumNames<HitCameraMovementDataType> {
    using T = HitCameraMovementDataType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Distance_Lerp_Min, "Distance_Lerp_Min"},     {T::Distance_Lerp_Max, "Distance_Lerp_Max"},
        {T::Cam_Move_X_Min_Dist, "Cam_Move_X_Min_Dist"}, {T::Cam_Move_X_Max_Dist, "Cam_Move_X_Max_Dist"},
        {T::Cam_Move_Y_Min_Dist, "Cam_Move_Y_Min_Dist"}, {T::Cam_Move_Y_Max_Dist, "Cam_Move_Y_Max_Dist"},
        {T::Cam_Move_Z_Min_Dist, "Cam_Move_Z_Min_Dist"}, {T::Cam_Move_Z_Max_Dist, "Cam_Move_Z_Max_Dist"},
        {T::Cam_Move_Time_Rate, "Cam_Move_Time_Rate"},   {T::Cam_Move_Time_Min, "Cam_Move_Time_Min"},
        {T::Cam_Move_Time_Delay, "Cam_Move_Time_Delay"}, {T::Cam_Follow_Time_Rate, "Cam_Follow_Time_Rate"},
        {T::Cam_Follow_Time_Min, "Cam_Follow_Time_Min"}, {T::Cam_Follow_Time_Delay, "Cam_Follow_Time_Delay"},
        {T::Cam_Fov_Min_Dist, "Cam_Fov_Min_Dist"},       {T::Cam_Fov_Max_Dist, "Cam_Fov_Max_Dist"},
        {T::Cam_Fov_Time_Rate, "Cam_Fov_Time_Rate"},     {T::Cam_Fov_Time_Min, "Cam_Fov_Time_Min"},
        {T::Cam_Fov_Time_Delay, "Cam_Fov_Time_Delay"},   {T::Max, "Max"}};
};

// The batted-ball follow camera: row r's first cell is member r; rows past the last member are ignored.
// Destroy keeps the values.
class HitCameraMovementTBL
    : public EnumArrayTable<HitCameraMovementTBL, HitCameraMovementDataType, float, ArrayFill::ByRowUpToMax> {
  public:
    static const TableInfo info;

    using EnumArrayTable::GetData;
    // The member's value; 0 with "[TBL] {0} : type({1}) find failed!" past the array.
    static float GetData(int type) { return GetData(static_cast<HitCameraMovementDataType>(type)); }
};
