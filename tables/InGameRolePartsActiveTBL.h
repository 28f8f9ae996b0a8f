#pragma once
#include <vector>

#include "tables/KeyedRows.h"
#include "tables/TableBase.h"

enum class E_PLAYER_POSITION;

// The part slots shown for actors of one field role in a match.
struct InGameRolePartsActiveData {
    int role = 0;  // an E_PLAYER_POSITION value
    std::vector<int> activeParts;

    bool IsActive(int parts) const {
        for (int active : activeParts)
            if (active == parts) return true;
        return false;
    }
    void AddData(int parts) { activeParts.push_back(parts); }
};

// The shown part slots per field role; a role without rows shows none.
class InGameRolePartsActiveTBL : public TableBase<InGameRolePartsActiveTBL> {
  public:
    static const TableInfo info;

    struct AddPartsData {
        int tID = 0;  // the role
        int parts = 0;
    };

    KeyedRows<int, InGameRolePartsActiveData> dicDatas;

    static AddPartsData ParseRow(TableRow& row);
    void AddData(TableRow&, AddPartsData&& data) {
        InGameRolePartsActiveData& role = dicDatas.FindOrAdd(data.tID);
        role.role = data.tID;
        role.AddData(data.parts);
    }
    void Destroy() { dicDatas.clear(); }
    int count() const { return dicDatas.size(); }

    // The role's record, or null with the not-exists line.
    static const InGameRolePartsActiveData* GetData(int tID);
    static const InGameRolePartsActiveData* GetData(E_PLAYER_POSITION role) {
        return GetData(static_cast<int>(role));
    }
};
