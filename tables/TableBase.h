#pragma once
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "foundation/Singleton.h"
#include "tables/ITable.h"
#include "tables/TableLog.h"
#include "tables/TableReader.h"
#include "tables/TableRow.h"

// What a table class declares about itself (see TableBase).
struct TableInfo {
    std::string_view name;      // shown by ToString: "EmblemTBL"
    std::string_view category;  // "KQ" or "TBL"
    std::string_view file;      // "Emblem"
    // Initialize reports success even when the file is missing.
    bool succeedsWithoutFile = false;
};

// The shape every table class shares: a singleton of itself that is an ITable and loads its file
// row by row. Derived (through one of ListTable, DictionaryTable, GroupedTable, EnumArrayTable)
// declares
//
//     static constexpr TableInfo info{"EmblemTBL", "KQ", "Emblem"};
//     static EmblemData ParseRow(TableRow& row);   // the row's record, reading cells by position
//
// and may hide these steps with its own (public) versions, called through Derived:
//
//     void ReadRows(TableReader& reader);          // every row read (version line first, etc.)
//     void AddData(TableRow& row, Data&& data);    // one parsed row into the container
//
// A row whose parse or AddData records an error (row.Fail) is logged once and skipped. A table
// that a match cannot play without declares `static constexpr bool matchNeeds = true`: then an
// empty file or any bad row fails the load as well, so a match never starts on part of it.
template <typename Derived>
class TableBase : public Singleton<Derived, SingletonScope::Process>, public ITable {
  public:
    static constexpr bool matchNeeds = false;

    std::string ToString() const override {
        return fmt::format("{0}({1})", Derived::info.name, self().count());
    }

    std::string assetName() const override {
        return TableReader::FolderOf(Derived::info.category) + "/" + std::string(Derived::info.file);
    }

    bool Initialize() override {
        bool loaded = self().LoadData(Derived::info.category, Derived::info.file);
        return loaded || Derived::info.succeedsWithoutFile;
    }

    // False, leaving the container as it was, when the file cannot be opened.
    bool LoadData(std::string_view path, std::string_view file) {
        TableReader reader;
        if (!reader.Open(path, file)) return false;
        self().ReadRows(reader);
        const bool usable = !Derived::matchNeeds || self().Usable(reader);
        reader.Close();
        return usable;
    }

    // For a table a match needs: rows, and none of them bad; false with the reason logged.
    bool Usable(const TableReader& reader) const {
        if (reader.rowErrors() > 0) {
            TableLog::Unusable(reader.assetName(), fmt::format("{0} bad rows", reader.rowErrors()));
            return false;
        }
        if (self().count() == 0) {
            TableLog::Unusable(reader.assetName(), "no rows");
            return false;
        }
        return true;
    }

    void ReadRows(TableReader& reader) {
        std::vector<std::string_view> cells;
        while (reader.ReadLine(cells)) {
            TableRow row(reader, cells);
            auto data = self().ParseRow(row);
            if (row.ok()) self().AddData(row, std::move(data));
            row.LogError();
        }
    }

  protected:
    Derived& self() { return static_cast<Derived&>(*this); }
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};
