#pragma once
#include <optional>
#include <vector>

#include "tables/ListTable.h"
#include "tables/StatUnit.h"

enum class PlayerPosition;

// One step of the automatic lineup wizard.
struct AutoLineupsData {
    int type = 0;   // stage: 1 picking batters, 2 picking pitchers, 3 giving batters their positions
    int step = 0;   // from 1 within the stage
    int count = 0;  // slot the pick fills, from 1 (batting order, or pitching slot)
    PlayerPosition DefencePosition{};           // the position given (stage 3); None before
    PlayerStat stat_1 = PlayerStat::B_Contact;  // first ranking stat, higher first
    std::optional<PlayerStat> stat_2;           // second ranking stat; none when negative
};

// The wizard's steps in file order. Reports success without its file.
class AutoLineupsTBL : public ListTable<AutoLineupsTBL, AutoLineupsData> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    static AutoLineupsData ParseRow(TableRow& row);

    // The first row of the stage and step, or null; no message.
    static const AutoLineupsData* GetData(int type, int step) {
        return FindFirst([=](const AutoLineupsData& d) { return d.type == type && d.step == step; });
    }
    // Every row of the step, in file order (a new list each call).
    static std::vector<const AutoLineupsData*> GetData(int step);
};
