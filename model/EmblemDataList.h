#pragma once
#include <vector>

#include "tables/EmblemData.h"

// The owned emblems of one layer: the emblem table's rows, at most one per id.
class EmblemDataList {
  public:
    explicit EmblemDataList(EmblemType type) : emblemType(type) {}

    // Appends the row unless the list has its id already.
    void Add(const EmblemData* data);
    // The list's row with the id of `data`, or null.
    const EmblemData* Find(const EmblemData& data) const;
    // Highest id first.
    void Sort();

    EmblemType emblemType;
    std::vector<const EmblemData*> lstData;
};
