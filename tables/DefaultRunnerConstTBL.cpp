/*
 * Defines the runner table's info and instantiates its list templates.
 */
#include "tables/DefaultRunnerConstTBL.h"

#include "tables/DefenderListLoading.h"

constexpr TableInfo DefaultRunnerConstTBL::info{"DefaultRunner", "TBL", "DefaultRunner"};

template class ListTable<DefaultRunnerConstTBL, float>;
// The arguments must equal those of the base class in the header, row count included.
template class DefenderListTable<DefaultRunnerConstTBL, DefaultRunnerConstType, float,
                                 static_cast<std::size_t>(DefaultRunnerConstType::total)>;
