/*
 * Reads each country's id, name string id and flag sprite from columns 0 to 2.
 */
#include "tables/CountryTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo CountryTBL::info{"CountryTBL", "KQ", "Country", true};

CountryData CountryTBL::ParseRow(TableRow& row) { return {row.Int(0), row.Int(1), row.Text(2)}; }

template class ListTable<CountryTBL, CountryData>;
