/*
 * Ties the batter's view table to its file and instantiates its loading code here.
 */
#include "match/presentation/BatterViewCameraTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo BatterViewCameraTBL::info{"BatterViewCameraTBL ", "KQ", "BatterViewCamera"};

template class EnumArrayTable<BatterViewCameraTBL, ViewCameraDataType, float, ArrayFill::ByRowUpToMax>;
