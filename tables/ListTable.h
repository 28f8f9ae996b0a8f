#pragma once
#include <vector>

#include "tables/TableBase.h"

// A table of rows in file order (`lstData`), searched from the front. Repeated ids are allowed.
template <typename Derived, typename Data>
class ListTable : public TableBase<Derived> {
  public:
    std::vector<Data> lstData;

    void AddData(TableRow&, Data&& data) { lstData.push_back(std::move(data)); }
    void Destroy() { lstData.clear(); }
    int count() const { return static_cast<int>(lstData.size()); }

    // Every row, in file order.
    static const std::vector<Data>& GetDataList() { return Derived::Inst().lstData; }
    // The first row that satisfies pred, or null; no message.
    template <typename Pred>
    static const Data* FindFirst(Pred pred) {
        for (const Data& data : Derived::Inst().lstData)
            if (pred(data)) return &data;
        return nullptr;
    }
};
