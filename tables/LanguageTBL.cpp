/*
 * Reads a language row as its id from cell 0 and string id from cell 1.
 */
#include "tables/LanguageTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo LanguageTBL::info{"LanguageTBL", "KQ", "Language"};

LanguageData LanguageTBL::ParseRow(TableRow& row) { return {row.Int(0), row.Int(1)}; }

template class ListTable<LanguageTBL, LanguageData>;
