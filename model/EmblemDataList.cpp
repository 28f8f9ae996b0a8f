/*
 * Holds pointers to rows it does not own, so those rows must outlive the list.
 */
#include "model/EmblemDataList.h"

#include <algorithm>

void EmblemDataList::Add(const EmblemData* data) {
    if (data && !Find(*data)) lstData.push_back(data);
}

const EmblemData* EmblemDataList::Find(const EmblemData& data) const {
    auto found = std::find_if(lstData.begin(), lstData.end(),
                              [&](const EmblemData* row) { return row->id == data.id; });
    return found == lstData.end() ? nullptr : *found;
}

void EmblemDataList::Sort() {
    // Ids 3, 9, 5 become 9, 5, 3. Add appends at the end, so the order lasts only until the next
    // new row.
    std::stable_sort(lstData.begin(), lstData.end(),
                     [](const EmblemData* l, const EmblemData* r) { return l->id > r->id; });
}
