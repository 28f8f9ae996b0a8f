/*
 * Names the HitImpactCamera table's asset and instantiates the EnumArrayTable code behind it.
 */
#include "tables/HitImpactCameraTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo HitImpactCameraTBL::info{"HitImpactCameraTBL ", "KQ", "HitImpactCamera"};

template class EnumArrayTable<HitImpactCameraTBL, HitImpactCameraDataType, float, ArrayFill::ByRowUpToMax>;
