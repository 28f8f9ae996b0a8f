#include "tables/CountryTBL.h"

#include "tables/TableLoading.h"

CountryData CountryTBL::ParseRow(TableRow& row) { return {row.Int(0), row.Int(1), row.Text(2)}; }

template class TableBase<CountryTBL>;
