#include "tables/HitImpactCameraTBL.h"

#include "tables/TableLoading.h"

template class TableBase<HitImpactCameraTBL>;
template class EnumArrayTable<HitImpactCameraTBL, HitImpactCameraDataType, float, ArrayFill::ByRowUpToMax>;
