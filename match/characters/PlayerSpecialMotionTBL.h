#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "startup/SwapAnimationClipInfo.h"
#include "tables/KeyedRows.h"
#include "tables/TableBase.h"

// One clip a player's special motions replace.
struct PlayerSpecialMotionData {
    int playerTID = 0;
    std::string folderName;
    std::string modelName;  // no column fills it
    std::string targetClipName;
    std::string swapClipName;

    const std::string& fullPath() const { return folderName; }
    // The row's clip swap, built and its clip found on first use, the same record afterwards.
    const SwapAnimationClipInfo& swapInfo() const {
        if (!swapInfo_)
            swapInfo_ =
                std::make_shared<const SwapAnimationClipInfo>(targetClipName, swapClipName, folderName);
        return *swapInfo_;
    }

    mutable std::shared_ptr<const SwapAnimationClipInfo> swapInfo_;
};

// A player's clip replacements in file order; fullPath is the folder of the last row added.
struct PlayerSpecialMotionList {
    int playerTID = 0;
    std::string fullPath;
    std::vector<PlayerSpecialMotionData> lstData;

    int Count() const { return static_cast<int>(lstData.size()); }
    void Add(PlayerSpecialMotionData data) {
        fullPath = data.folderName;
        lstData.push_back(std::move(data));
    }
    // The row replacing with that clip (exact name), or null.
    const PlayerSpecialMotionData* Find(std::string_view swapClip) const {
        for (const PlayerSpecialMotionData& data : lstData)
            if (data.swapClipName == swapClip) return &data;
        return nullptr;
    }
};

// Every player's clip replacements, grouped by player id.
class PlayerSpecialMotionTBL : public TableBase<PlayerSpecialMotionTBL> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    KeyedRows<int, PlayerSpecialMotionList> dicDatas;

    static PlayerSpecialMotionData ParseRow(TableRow& row);
    void AddData(TableRow&, PlayerSpecialMotionData&& data) {
        PlayerSpecialMotionList& list = dicDatas.FindOrAdd(data.playerTID);
        list.playerTID = data.playerTID;
        list.Add(std::move(data));
    }
    void Destroy() { dicDatas.clear(); }
    int count() const { return dicDatas.size(); }

    // The player's list, or null (no line).
    static const PlayerSpecialMotionList* GetDataList(int playerTID) {
        return Inst().dicDatas.Find(playerTID);
    }
    // The player's row for the clip, or null; a player without a list is logged.
    static const PlayerSpecialMotionData* GetData(int playerTID, std::string_view swapClip);
};
