#pragma once
#include <string_view>
#include <utility>

#include "tables/EnumArrayTable.h"

template <typename E>
struct EnumNames;

// The values of the camera that freezes on the ball at the moment of a hit.
enum class HitImpactCameraDataType {
    Cam_Move_Time = 0,
    Cam_Freeze_Time = 1,
    Cam_Mid_Point_X = 2,
    Cam_Mid_Point_Y = 3,
    Cam_Mid_Point_Z = 4,
    Cam_Fov_End = 5,
    Cam_Distance = 6,
    Freeze_Speed = 7,
    Max = 8,
};

template <>
struct EnumNames<HitImpactCameraDataType> {
    using T = HitImpactCameraDataType;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::Cam_Move_Time, "Cam_Move_Time"},
                                                                 {T::Cam_Freeze_Time, "Cam_Freeze_Time"},
                                                                 {T::Cam_Mid_Point_X, "Cam_Mid_Point_X"},
                                                                 {T::Cam_Mid_Point_Y, "Cam_Mid_Point_Y"},
                                                                 {T::Cam_Mid_Point_Z, "Cam_Mid_Point_Z"},
                                                                 {T::Cam_Fov_End, "Cam_Fov_End"},
                                                                 {T::Cam_Distance, "Cam_Distance"},
                                                                 {T::Freeze_Speed, "Freeze_Speed"},
                                                                 {T::Max, "Max"}};
};

// The hit impact camera: row r's first cell is member r; rows past the last member are ignored.
// Destroy keeps the values.
class HitImpactCameraTBL
    : public EnumArrayTable<HitImpactCameraTBL, HitImpactCameraDataType, float, ArrayFill::ByRowUpToMax> {
  public:
    static const TableInfo info;

    using EnumArrayTable::GetData;
    // The member's value; 0 with "[TBL] {0} : type({1}) find failed!" past the array.
    static float GetData(int type) { return GetData(static_cast<HitImpactCameraDataType>(type)); }
};
