#include "match/presentation/BatterViewCameraTBL.h"

#include "tables/TableLoading.h"

template class TableBase<BatterViewCameraTBL>;
template class EnumArrayTable<BatterViewCameraTBL, ViewCameraDataType, float, ArrayFill::ByRowUpToMax>;
