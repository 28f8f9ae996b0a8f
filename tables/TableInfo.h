#pragma once
#include <string_view>

// What a table class declares about itself. A table is a singleton of itself that loads its file
// row by row; it derives one of the shapes (ListTable, DictionaryTable, GroupedTable,
// EnumArrayTable, or TableBase for a table that keeps its rows its own way) and declares
//
//     static const TableInfo info;                 // defined in its source:
//                                                  // constexpr TableInfo EmblemTBL::info{"EmblemTBL", "KQ",
//                                                  "Emblem"};
//     static EmblemData ParseRow(TableRow& row);   // the row's record, reading cells by position
//
// The info is defined in the source so that the table's users need no TableInfo. Derived may
// hide these steps with its own (public) versions, which the loader calls instead:
//
//     bool LoadData(std::string_view path, std::string_view file);  // the file opened, read, checked
//     void ReadRows(TableReader& reader);          // every row read (version line first, etc.)
//     bool Usable(const TableReader& reader) const;
//     void AddData(TableRow& row, Data&& data);    // one parsed row into the container
//
// The default steps are TableLoader's (tables/TableLoading.h), which a table's own versions call.
// A row whose parse or AddData records an error (row.Fail) is logged once and skipped. A table
// that a match cannot play without declares `static constexpr bool matchNeeds = true`: then an
// empty file or any bad row fails the load as well, so a match never starts on part of it.
//
// A table that a headless match never reads declares `static constexpr bool loadsOnFirstUse = true`:
// TableManager::Initialize then leaves it, and the first Inst() after that loads it (on whichever
// thread asks first, the others waiting), with the same lines as a load at start-up.
//
// Each shape declares the same few members the loader needs of it (Inst, the steps ITable names,
// the state of a load left for first use), rather than sharing a base, so that touching one
// shape rebuilds only the users of its tables.
struct TableInfo {
    std::string_view name;      // shown by ToString: "EmblemTBL"
    std::string_view category;  // "KQ" or "TBL"
    std::string_view file;      // "Emblem"
    // Initialize reports success even when the file is missing.
    bool succeedsWithoutFile = false;
};
