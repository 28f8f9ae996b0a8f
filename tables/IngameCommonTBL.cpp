/*
 * Names the IngameCommon asset and instantiates the ListTable and DefenderListTable code behind
 * it.
 */
#include "tables/IngameCommonTBL.h"

#include "tables/DefenderListLoading.h"

constexpr TableInfo IngameCommonTBL::info{"IngameCommonTBL", "TBL", "IngameCommon"};

template class ListTable<IngameCommonTBL, int>;
template class DefenderListTable<IngameCommonTBL, IngameCommonData, int>;
