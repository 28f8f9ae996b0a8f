#pragma once
#include <string>
#include <type_traits>

#include "foundation/Singleton.h"
#include "tables/ITable.h"

// What TableManager (or anything that holds tables side by side) sees of a table, which is no
// ITable itself, so that code which only looks rows up never reads ITable: one adapter per
// table class, forwarding to the process's one table. It reaches the table without Inst(), so a
// table waiting for its first use is not loaded by being listed, named or left again.
template <typename Derived>
class TableAdapter final : public ITable {
  public:
    // The class's one adapter, so that registering a table twice is seen as such.
    static TableAdapter& Of() {
        static TableAdapter adapter;
        return adapter;
    }

    std::string ToString() const override { return table().ToString(); }
    std::string assetName() const override { return table().assetName(); }
    bool Initialize() override { return table().Initialize(); }
    void Destroy() override { table().Destroy(); }
    bool Defer(bool due) override { return table().Defer(due); }
    void LoadDeferred() override { table().LoadDeferred(); }

  private:
    static Derived& table() { return Singleton<Derived, SingletonScope::Process>::Inst(); }
};

// The table as an ITable: itself when it is one (StringTBL), else its class's adapter.
template <typename Table>
ITable& AsITable(Table& table) {
    if constexpr (std::is_base_of_v<ITable, Table>)
        return table;
    else
        return TableAdapter<Table>::Of();
}
