#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "tables/KeyedRows.h"
#include "tables/TableBase.h"
#include "ui/UIColor.h"

// One named UI colour of a skin group.
struct ContentsColorData {
    int TID = 0;           // unique within its group
    int skinGroupTID = 0;  // 0: the default group shared by every skin
    std::string name;      // for the data authors
    engine::Color color;   // alpha is always 1
    std::string haxColor;  // the colour as "RRGGBB" in upper-case hexadecimal
};

// The named UI colours grouped by skin. A colour is looked up in the default group first, then in
// the current skin's group; ToString counts groups. A TID repeated within a group is a data error.
class ContentsColorTBL : public TableBase<ContentsColorTBL> {
  public:
    using ColorGroup = KeyedRows<int, ContentsColorData>;

    static const TableInfo info;

    KeyedRows<int, std::shared_ptr<ColorGroup>> dicData;
    // Group 0 and the current group; both outlive Destroy until the next load or SetCurrent.
    std::shared_ptr<ColorGroup> dicDefault;
    std::shared_ptr<ColorGroup> dicCurr;

    static ContentsColorData ParseRow(TableRow& row);
    void AddData(TableRow& row, ContentsColorData&& data);
    void Destroy() { dicData.clear(); }
    int count() const { return dicData.size(); }

    // The group, or null with "[TBL] {0} : ContentsColorData({1}) is not exists!".
    static const ColorGroup* GetDicData(int skinGroupTID);
    // The current group, or null before SetCurrent.
    static const ColorGroup* GetDicData() { return Inst().dicCurr.get(); }
    // Makes the group current (none, with GetDicData's message, when it is missing).
    static void SetCurrent(int skinColorID);

    // The default group's colour, else the current group's. Null without a message for tid 0 or
    // below or with no current group; a miss in the current group logs
    // "[TBL] {0} : ContentsColorData({1}) is not exists!".
    static const ContentsColorData* GetData(int tid);
    // The default group's colour only; false when it has none.
    static bool GetDataDefault(int tid, const ContentsColorData*& row);
    // The colour, or opaque white.
    static engine::Color GetColor(int tid);
    static UIColor GetUIColor(int tid);
    // "RRGGBB", or "ffffff" without a colour.
    static std::string GetHaxColor(int tid);
    // The text in the colour's tag: "[RRGGBB]text[-]".
    static std::string GetString(int tid, std::string_view text);

  private:
    static std::shared_ptr<ColorGroup> FindGroup(int skinGroupTID);
};
