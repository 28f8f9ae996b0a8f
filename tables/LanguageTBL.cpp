#include "tables/LanguageTBL.h"

#include "tables/TableLoading.h"

LanguageData LanguageTBL::ParseRow(TableRow& row) { return {row.Int(0), row.Int(1)}; }

template class TableBase<LanguageTBL>;
