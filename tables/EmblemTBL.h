#pragma once
#include <string>
#include <vector>

#include "tables/DictionaryTable.h"
#include "tables/EmblemData.h"

// The emblem parts by id, enumerated in file order.
class EmblemTBL : public DictionaryTable<EmblemTBL, EmblemData, &EmblemData::id> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    static EmblemData ParseRow(TableRow& row);

    // Every part of the layer, in file order (a new list each call).
    static std::vector<const EmblemData*> GetEmblemList(EmblemType type) {
        std::vector<const EmblemData*> list;
        for (const auto& [id, data] : Inst().dicData)
            if (data.type == type) list.push_back(&data);
        return list;
    }
};
