/*
 * Defines the description and instantiates both bases.
 */
#include "tables/AddRunnerConstTBL.h"

#include "tables/DefenderListLoading.h"

constexpr TableInfo AddRunnerConstTBL::info{"AddRunner", "TBL", "AddRunner"};

template class ListTable<AddRunnerConstTBL, float>;
// These arguments must repeat the header's base clause, or a different class gets instantiated.
template class DefenderListTable<AddRunnerConstTBL, AddRunnerConstType, float,
                                 static_cast<std::size_t>(AddRunnerConstType::total)>;
