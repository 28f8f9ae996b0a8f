#pragma once
#include <vector>

#include "tables/KeyedRows.h"

// One row of the content parts file: one part type shown for a player on one screen.
struct AddPartsActiveData {
    int playerTID = 0;
    int contentsType = 0;
    int activeParts = 0;
};

// The part types shown for one player on one screen.
struct PartsActiveData {
    int playerTID = 0;
    int contentsType = 0;
    std::vector<int> activeParts;

    bool IsActive(int parts) const {
        for (int active : activeParts)
            if (active == parts) return true;
        return false;
    }
    // Appends the row's part only when it belongs to this player and screen.
    void AddData(const AddPartsActiveData& data) {
        if (data.playerTID == playerTID && data.contentsType == contentsType)
            activeParts.push_back(data.activeParts);
    }
};

// A player's shown parts by screen (content type).
struct ContentsPartsActiveList {
    int playerTID = 0;
    KeyedRows<int, PartsActiveData> dicDatas;
};
