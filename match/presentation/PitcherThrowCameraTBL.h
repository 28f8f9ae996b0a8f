#pragma once
#include <string_view>
#include <utility>

#include "tables/EnumArrayTable.h"

template <typename E>
struct EnumNames;

// The zoom while the user's pitch is thrown.
enum class PitcherThrowCameraDataType {
    Cam_Move_Time = 0,
    Cam_Fov_End = 1,
    Max = 2,
};

template <>
struct EnumNames<PitcherThrowCameraDataType> {
    using T = PitcherThrowCameraDataType;
    static constexpr std::pair<T, std::string_view> entries[] = {
        {T::Cam_Move_Time, "Cam_Move_Time"}, {T::Cam_Fov_End, "Cam_Fov_End"}, {T::Max, "Max"}};
};

// Row r's first cell is member r; rows past the last member are not read. Destroy keeps the values.
class PitcherThrowCameraTBL : public EnumArrayTable<PitcherThrowCameraTBL, PitcherThrowCameraDataType, float,
                                                    ArrayFill::ByRowUpToMax> {
  public:
    static const TableInfo info;

    using EnumArrayTable::GetData;
    // The member's value; 0 with "[TBL] {0} : type({1}) find failed!" past the array.
    static float GetData(int type) { return GetData(static_cast<PitcherThrowCameraDataType>(type)); }
};
