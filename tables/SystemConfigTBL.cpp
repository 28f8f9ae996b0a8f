#include "tables/SystemConfigTBL.h"

#include "tables/TableLoading.h"

template class TableBase<SystemConfigTBL>;
template class EnumArrayTable<SystemConfigTBL, SystemConfigType, int, ArrayFill::ByRow>;
