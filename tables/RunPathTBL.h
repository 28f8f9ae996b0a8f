#pragma once
#include <vector>

#include "tables/KeyedRows.h"
#include "tables/RunPathData.h"
#include "tables/TableBase.h"

// The runners' path sections: path type, then the set's base, then the sections in file order.
// ToString counts path types.
class RunPathTBL : public TableBase<RunPathTBL> {
  public:
    using BaseSections = KeyedRows<int, std::vector<RunPathData>>;
    using HashData = KeyedRows<runPathType, BaseSections>;

    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    static RunPathData ParseRow(TableRow& row);
    void AddData(TableRow&, RunPathData&& data) {
        hashData.FindOrAdd(data.type).FindOrAdd(data.stdBase).push_back(std::move(data));
    }
    void Destroy() { hashData.clear(); }
    int count() const { return hashData.size(); }

    static const HashData& GetHashData() { return Inst().hashData; }

    HashData hashData;
};
