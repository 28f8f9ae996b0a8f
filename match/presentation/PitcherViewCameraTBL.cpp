/*
 * Names the source table and instantiates the array loader over the shared view-camera enum.
 */
#include "match/presentation/PitcherViewCameraTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo PitcherViewCameraTBL::info{"PitcherViewCameraTBL ", "KQ", "PitcherViewCamera"};

template class EnumArrayTable<PitcherViewCameraTBL, ViewCameraDataType, float, ArrayFill::ByRowUpToMax>;
