#pragma once
#include <atomic>
#include <string>
#include <utility>
#include <vector>

class TableReader;
class TableRow;
struct TableInfo;
template <typename Derived>
class TableLoader;

// A table of rows in file order (`lstData`), searched from the front. Repeated ids are allowed.
template <typename Derived, typename Data>
class ListTable {
  public:
    // The process's one table (see Singleton), loaded first when it is still waiting for its
    // first use.
    static Derived& Inst();

    // The steps ITable names, which TableAdapter calls (see TableBase).
    std::string ToString() const;
    std::string assetName() const;
    bool Initialize();
    bool Defer(bool due);
    void LoadDeferred();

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

  private:
    // What TableLoader keeps of a load left for the first use.
    friend class TableLoader<Derived>;
    std::atomic<bool> due_ = false;
    bool loading_ = false;  // by the thread holding the lock, whose own lookups see the rows so far
};
