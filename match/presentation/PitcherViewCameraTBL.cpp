#include "match/presentation/PitcherViewCameraTBL.h"

#include "tables/TableLoading.h"

template class TableBase<PitcherViewCameraTBL>;
template class EnumArrayTable<PitcherViewCameraTBL, ViewCameraDataType, float, ArrayFill::ByRowUpToMax>;
