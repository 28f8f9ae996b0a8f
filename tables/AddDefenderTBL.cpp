/*
 * Defines the table's description and instantiates both template bases for it here.
 */
#include "tables/AddDefenderTBL.h"

#include "tables/DefenderListLoading.h"

constexpr TableInfo AddDefenderTBL::info{"AddDefenderTBL", "TBL", "AddDefender"};

template class ListTable<AddDefenderTBL, float>;
template class DefenderListTable<AddDefenderTBL, AddDefenderData>;
