/*
 * Defines the table's description and instantiates its array base, filled by cell.
 */
#include "tables/AIDefenseConstTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo AIDefenseConstTBL::info{"AIDefenseConstTBL", "TBL", "AIDefenseConst"};

template class EnumArrayTable<AIDefenseConstTBL, AIDefenseConstantsType, float, ArrayFill::ByCell>;
