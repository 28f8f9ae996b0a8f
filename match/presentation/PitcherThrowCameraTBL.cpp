#include "match/presentation/PitcherThrowCameraTBL.h"

#include "tables/TableLoading.h"

template class TableBase<PitcherThrowCameraTBL>;
template class EnumArrayTable<PitcherThrowCameraTBL, PitcherThrowCameraDataType, float,
                              ArrayFill::ByRowUpToMax>;
