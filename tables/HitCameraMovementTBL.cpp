#include "tables/HitCameraMovementTBL.h"

#include "tables/TableLoading.h"

template class TableBase<HitCameraMovementTBL>;
template class EnumArrayTable<HitCameraMovementTBL, HitCameraMovementDataType, float,
                              ArrayFill::ByRowUpToMax>;
