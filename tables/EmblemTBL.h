#pragma once
#include <string>
#include <vector>

#include "tables/DictionaryTable.h"
#include "tables/EmblemData.h"

// The emblem parts by id, enumerated in file order.
class EmblemTBL : public DictionaryTable<EmblemTBL, EmblemData, &EmblemData::id> {
  public:
    static constexpr TableInfo info{"EmblemTBL", "KQ", "Emblem"};

    static EmblemData ParseRow(TableRow& row) {
        return {.id = row.Int(0),
                .type = row.Enum<EmblemType>(1),
                .conditionType = row.Int(2),
                .value = row.Int(3),
                .conditionString = row.Int(4),
                .smallFile = row.Text(5),
                .largeFile = row.Text(6),
                .wideFile = row.Text(7)};
    }

    // Every part of the layer, in file order (a new list each call).
    static std::vector<const EmblemData*> GetEmblemList(EmblemType type) {
        std::vector<const EmblemData*> list;
        for (const auto& [id, data] : Inst().dicData)
            if (data.type == type) list.push_back(&data);
        return list;
    }
};
