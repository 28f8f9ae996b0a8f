#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/KeyedRows.h"
#include "tables/TableBase.h"

template <typename E>
struct EnumNames;

namespace SeasonalEvent {

enum class RewardType { Normal = 0, Special = 1, All = 2 };
enum class RewardState { Done = 0, Take = 1, Complete = 2 };

// One track's reward of a step, with the player's state of it (the server's answers write it).
struct RewardInfo {
    bool IsTake() const { return btState == static_cast<std::uint8_t>(RewardState::Take); }
    bool IsDone() const { return btState == static_cast<std::uint8_t>(RewardState::Done); }
    bool IsComplete() const { return btState == static_cast<std::uint8_t>(RewardState::Complete); }
    void SetState(RewardState state) { btState = static_cast<std::uint8_t>(state); }
    // A reached step makes a reward not yet taken takeable.
    void SetTake(int reached) {
        if (reached >= stepNo && !IsComplete()) SetState(RewardState::Take);
    }

    int tID = 0;
    int stepNo = 0;
    RewardType type = RewardType::Normal;
    std::uint8_t btState = static_cast<std::uint8_t>(RewardState::Done);
    int itemID = 0;
    int itemCount = 0;
};

}  // namespace SeasonalEvent

template <>
struct EnumNames<SeasonalEvent::RewardType> {
    using E = SeasonalEvent::RewardType;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::Normal, "Normal"}, {E::Special, "Special"}, {E::All, "All"}};
};
template <>
struct EnumNames<SeasonalEvent::RewardState> {
    using E = SeasonalEvent::RewardState;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::Done, "Done"}, {E::Take, "Take"}, {E::Complete, "Complete"}};
};

// A step's normal and special reward. The queries read one track, or both for All.
struct SeasonalRewardData {
    using RewardType = SeasonalEvent::RewardType;
    using RewardState = SeasonalEvent::RewardState;

    bool IsTake(RewardType type) const;
    bool IsDone(RewardType type) const;
    bool IsComplete(RewardType type) const;
    int GetTakeCount(RewardType type) const;
    // The track's info while it is takeable; none for All.
    const SeasonalEvent::RewardInfo* GetAutoRewardInfo(RewardType type) const;
    void SetNormalState(RewardState state) { norRewardInfo.SetState(state); }
    void SetSpecialState(RewardState state) { spcRewardInfo.SetState(state); }
    // The normal track up to the reached step becomes takeable; the special one too when its
    // track is unlocked, else it has nothing to take.
    void SetTake(int stepNo, bool bSpecial);
    // After the special unlock: the special rewards of passed steps (every step once the last
    // is complete) become takeable.
    void OnRefreshState(int currStepNo, bool bStepComplete);

    int tID = 0;
    int stepNo = 0;
    SeasonalEvent::RewardInfo norRewardInfo;
    SeasonalEvent::RewardInfo spcRewardInfo;
};

// One seasonal event's step rewards in step order.
class SeasonalRewardListData {
  public:
    using RewardType = SeasonalEvent::RewardType;

    int Count() const { return static_cast<int>(lstData.size()); }
    // The step's row; none, logged, without one.
    SeasonalRewardData* Find(int step);
    int GetTakeCount(RewardType type) const;
    bool IsTake(RewardType type) const;
    bool IsSpecialRewardBySpecialBuy(RewardType type) const { return IsTake(type); }
    bool IsDone(RewardType type) const;
    const SeasonalEvent::RewardInfo* GetAutoRewardInfo(RewardType type) const;
    void SetTake(int stepNo, bool bSpecial);
    void OnRefreshState(int currStepNo, bool bStepComplete);

    int tID = 0;
    std::vector<SeasonalRewardData> lstData;
};

// The seasonal events' step rewards, by event table id.
class SeasonalRewardTBL : public TableBase<SeasonalRewardTBL> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    KeyedRows<int, SeasonalRewardListData> dicData;

    static SeasonalRewardData ParseRow(TableRow& row);
    void AddData(TableRow&, SeasonalRewardData&& data);
    // Every list in step order.
    void ReadRows(TableReader& reader);
    void Destroy() { dicData.clear(); }
    int count() const { return dicData.size(); }

    static SeasonalRewardListData* GetDataList(int tID);
    static SeasonalRewardData* GetData(int tID, int step);
};
