#pragma once
#include <array>
#include <string>
#include <vector>

#include "tables/IngameDirectionCondition.h"
#include "tables/KeyedRows.h"
#include "tables/TableBase.h"

// The directing sequences: per type, per link, the step rows in file order (both levels in order
// of first appearance). ToString counts the types. A row whose type names no IngameDirectionType
// member is a data error.
class IngameDirectionConditionTBL : public TableBase<IngameDirectionConditionTBL> {
  public:
    static const TableInfo info;
    using Sequences = KeyedRows<int, std::vector<IngameDirectionConditionData>>;

    KeyedRows<std::string, Sequences> htData;

    static IngameDirectionConditionData ParseRow(TableRow& row);
    void AddData(TableRow& row, IngameDirectionConditionData&& data);
    void Destroy() { htData.clear(); }
    int count() const { return htData.size(); }

    // The sequences of the type by link, or null; no message.
    static const Sequences* GetData(const std::string& type);
};
