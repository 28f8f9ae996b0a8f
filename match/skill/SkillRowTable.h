#pragma once
#include <utility>

#include "match/skill/SkillDataManager.h"
#include "tables/TableBase.h"

// The shape of the five skill tables: each parses its rows and puts them into the skill store's
// record of the row's skill, so the order the five load in does not matter. Derived declares,
// besides its info and ParseRow (whose record has `TID`):
//
//     static void Into(SkillData& data, Row&& row);
//     static void Clear(SkillData& data);   // empties what Into fills
//
// A load first empties this table's part of every record, so loading again replaces the rows
// instead of adding them twice. count() is the rows taken by the last load; the store itself is
// emptied with the other tables (SkillDataManager::Destroy).
template <typename Derived>
class SkillRowTable : public TableBase<Derived> {
  public:
    void ReadRows(TableReader& reader) {
        count_ = 0;
        SkillDataManager::Inst().ForEachData(Derived::Clear);
        TableBase<Derived>::ReadRows(reader);
    }
    template <typename Row>
    void AddData(TableRow&, Row&& data) {
        Derived::Into(SkillDataManager::Inst().Edit(data.TID), std::forward<Row>(data));
        ++count_;
    }
    void Destroy() { count_ = 0; }
    int count() const { return count_; }

  private:
    int count_ = 0;
};
