/*
 * Defines the table's info and instantiates both of its list templates with their loading code.
 */
#include "tables/DefaultDefenderTBL.h"

#include "tables/DefenderListLoading.h"

constexpr TableInfo DefaultDefenderTBL::info{"DefaultDefenderTBL", "TBL", "DefaultDefender"};

template class ListTable<DefaultDefenderTBL, float>;
template class DefenderListTable<DefaultDefenderTBL, DefaultDefenderData>;
