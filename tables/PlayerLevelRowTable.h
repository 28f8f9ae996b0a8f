#pragma once
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "tables/PlayerDataManager.h"
#include "tables/TableBase.h"

// The shape of the tables that fill columns of the definition store's level rows, one file row
// per (player, level). Derived declares, besides its info and ParseRow (whose record has
// `playerTID` and `level`):
//
//     static constexpr bool uniqueLevelRows = true;    // a (player, level) pair may appear once
//     void Fill(TableRow& row, PlayerLevelData& levelData, Row&& data);  // may row.Fail
//     void OnLoadStart();                              // optional: reset per-load state
//     static void Clear(PlayerLevelData& levelData);   // empties the columns Fill writes
//
// A row naming a level below 1, or repeating a pair in a file whose pairs are unique, is skipped
// with a line naming the row. ToString counts the rows applied by the last load; Destroy empties
// this table's columns of every level row in the store, so a reload starts from nothing.
template <typename Derived>
class PlayerLevelRowTable : public TableBase<Derived> {
  public:
    void ReadRows(TableReader& reader) {
        count_ = 0;
        seen_.clear();
        this->self().OnLoadStart();
        TableBase<Derived>::ReadRows(reader);
    }
    void OnLoadStart() {}

    template <typename Row>
    void AddData(TableRow& row, Row&& data);
    void Destroy() {
        PlayerDataManager::Inst().ForEachLevelData(&Derived::Clear);
        count_ = 0;
        seen_.clear();
    }
    int count() const { return count_; }

    static constexpr int levelColumn = 1;

  protected:
    // Every file names a (player, level) alike: the level's memo is copied only when it changes,
    // so that the rows after a level's first cost no string.
    static void SetMemo(PlayerLevelData& levelData, std::string_view memo) {
        if (levelData.memo != memo) levelData.memo = memo;
    }

  private:
    // Whether the (player, level) pair is new to this load, remembering it. The files run in
    // player and level order, so a new pair is nearly always above every pair seen.
    bool Unseen(std::pair<int, int> pair) {
        if (seen_.empty() || seen_.back() < pair) {
            seen_.push_back(pair);
            return true;
        }
        auto at = std::lower_bound(seen_.begin(), seen_.end(), pair);
        if (at != seen_.end() && *at == pair) return false;
        seen_.insert(at, pair);
        return true;
    }

    int count_ = 0;
    std::vector<std::pair<int, int>> seen_;  // sorted
};
