#pragma once
#include <string_view>
#include <utility>

#include "tables/EnumArrayTable.h"

template <typename E>
struct EnumNames;

// A view camera while the pitch is chosen: a move, a zoom and a fixed look point.
enum class ViewCameraDataType {
    Cam_Move_Time = 0,
    Cam_Move_Start_X = 1,
    Cam_Move_Start_Y = 2,
    Cam_Move_Start_Z = 3,
    Cam_Move_End_X = 4,
    Cam_Move_End_Y = 5,
    Cam_Move_End_Z = 6,
    Cam_Fov_Start = 7,
    Cam_Fov_End = 8,
    Cam_Pos_Look_X = 9,
    Cam_Pos_Look_Y = 10,
    Cam_Pos_Look_Z = 11,
    Max = 12,
};

template <>
struct EnumNames<ViewCameraDataType> {
    using T = ViewCameraDataType;
    static constexpr std::pair<T, std::string_view> entries[] = {{T::Cam_Move_Time, "Cam_Move_Time"},
                                                                 {T::Cam_Move_Start_X, "Cam_Move_Start_X"},
                                                                 {T::Cam_Move_Start_Y, "Cam_Move_Start_Y"},
                                                                 {T::Cam_Move_Start_Z, "Cam_Move_Start_Z"},
                                                                 {T::Cam_Move_End_X, "Cam_Move_End_X"},
                                                                 {T::Cam_Move_End_Y, "Cam_Move_End_Y"},
                                                                 {T::Cam_Move_End_Z, "Cam_Move_End_Z"},
                                                                 {T::Cam_Fov_Start, "Cam_Fov_Start"},
                                                                 {T::Cam_Fov_End, "Cam_Fov_End"},
                                                                 {T::Cam_Pos_Look_X, "Cam_Pos_Look_X"},
                                                                 {T::Cam_Pos_Look_Y, "Cam_Pos_Look_Y"},
                                                                 {T::Cam_Pos_Look_Z, "Cam_Pos_Look_Z"},
                                                                 {T::Max, "Max"}};
};

// Row r's first cell is member r; rows past the last member are not read. Destroy keeps the values.
template <typename Derived>
class ViewCameraTBL : public EnumArrayTable<Derived, ViewCameraDataType, float, ArrayFill::ByRowUpToMax> {
    using Base = EnumArrayTable<Derived, ViewCameraDataType, float, ArrayFill::ByRowUpToMax>;

  public:
    using Base::GetData;
    // The member's value; 0 with "[TBL] {0} : type({1}) find failed!" past the array.
    static float GetData(int type) { return GetData(static_cast<ViewCameraDataType>(type)); }
};
