/*
 * Names the source table and instantiates its loader, which fills a float array indexed by the
 * enum.
 */
#include "match/presentation/PitcherThrowCameraTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo PitcherThrowCameraTBL::info{"PitcherThrowCameraTBL ", "KQ", "PitcherThrowCamera"};

template class EnumArrayTable<PitcherThrowCameraTBL, PitcherThrowCameraDataType, float,
                              ArrayFill::ByRowUpToMax>;
