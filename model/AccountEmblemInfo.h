#pragma once
#include <vector>

#include "model/EmblemBase.h"
#include "model/EmblemDataList.h"

// The emblems one account owns, a list per layer in the order each layer's first emblem came,
// and the ones it wears.
class AccountEmblemInfo {
  public:
    int Count() const { return static_cast<int>(dicEmblems.size()); }
    void ClearEmblmes() { dicEmblems.clear(); }
    void Set(const EmblemBase& worn) { emblemBase = worn; }
    // Adds the emblem table's row of the id to its layer's list; an unknown id is skipped.
    void Add(int emblemID);
    // Every layer's list, highest id first; the layers keep their order.
    void Sort();
    // The layer's list, or null.
    const EmblemDataList* Find(EmblemType type) const;

    EmblemBase emblemBase;
    std::vector<EmblemDataList> dicEmblems;
};
