#include "tables/RunnerMotionConstTBL.h"

#include "tables/TableLoading.h"

template class TableBase<RunnerMotionConstTBL>;
template class EnumArrayTable<RunnerMotionConstTBL, RunnerMotionConstType, float, ArrayFill::ByCell>;
