/*
 * Defines the table's info and instantiates its list templates with their loading code.
 */
#include "tables/DefaultPitcherTBL.h"

#include "tables/DefenderListLoading.h"

constexpr TableInfo DefaultPitcherTBL::info{"DefaultPitcherTBL", "TBL", "DefaultPitcher"};

template class ListTable<DefaultPitcherTBL, float>;
template class DefenderListTable<DefaultPitcherTBL, DefaultPitcherData>;
