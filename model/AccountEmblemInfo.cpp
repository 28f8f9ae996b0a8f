/*
 * Groups owned emblems by layer, creating a layer's list when its first emblem arrives. Lookups
 * are linear over the layers.
 */
#include "model/AccountEmblemInfo.h"

#include <algorithm>

#include "tables/EmblemTBL.h"

void AccountEmblemInfo::Add(int emblemID) {
    const EmblemData* data = EmblemTBL::GetData(emblemID);
    if (!data) return;
    auto list = std::find_if(dicEmblems.begin(), dicEmblems.end(),
                             [&](const EmblemDataList& l) { return l.emblemType == data->type; });
    // Inserting may move the vector's storage, so the iterator is taken anew from insert before it
    // is used.
    if (list == dicEmblems.end()) list = dicEmblems.insert(dicEmblems.end(), EmblemDataList(data->type));
    list->Add(data);
}

void AccountEmblemInfo::Sort() {
    for (EmblemDataList& list : dicEmblems) list.Sort();
}

const EmblemDataList* AccountEmblemInfo::Find(EmblemType type) const {
    auto list = std::find_if(dicEmblems.begin(), dicEmblems.end(),
                             [&](const EmblemDataList& l) { return l.emblemType == type; });
    // Points into dicEmblems: an Add that opens a new layer, or ClearEmblmes, can leave it
    // dangling.
    return list == dicEmblems.end() ? nullptr : &*list;
}
