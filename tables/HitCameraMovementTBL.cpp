#include "tables/HitCameraMovementTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo HitCameraMovementTBL::info{"HitCameraMovementTBL ", "KQ", "HitCameraMovement"};

template class EnumArrayTable<HitCameraMovementTBL, HitCameraMovementDataType, float,
                              ArrayFill::ByRowUpToMax>;
