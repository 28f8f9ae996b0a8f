/*
 * Keeps emblem rows in an array indexed by the layer's value, so setting a second part of a layer
 * replaces the first.
 */
#include "model/EmblemBase.h"

#include "tables/EmblemTBL.h"

void EmblemBase::Set(int id) {
    const EmblemData* data = EmblemTBL::GetData(id);
    if (!data || data->type == EmblemType::None) return;
    const auto slot = static_cast<size_t>(data->type);
    // The array has 4 slots, so a layer value of 4 or more is dropped instead of written past the
    // end.
    if (slot < parts_.size()) parts_[slot] = *data;
}

const EmblemData* EmblemBase::Get(EmblemType type) const {
    const auto slot = static_cast<size_t>(type);
    if (type == EmblemType::None || slot >= parts_.size() || !parts_[slot]) return nullptr;
    return &*parts_[slot];
}

bool EmblemBase::IsEqurls(const EmblemData& data) const {
    const EmblemData* worn = Get(data.type);
    return worn && worn->id == data.id;
}
