#pragma once
#include <string>
#include <vector>

#include "tables/GroupedTable.h"

enum class PlayerPosition;

// One player of a ready-made team.
struct BasicsTeamData {
    int TID = 0;                // the team
    std::string memo;           // for the data authors
    int playerTID = 0;          // player template
    PlayerPosition position{};  // None
    int lineupIndex = 0;        // batting order (or pitching slot) from 0; the file counts from 1
};

// The ready-made teams (a new account's first team, the computer's practice and tutorial teams):
// each team's players in file order. A second batter on one position is logged
// "[BasicsTeamTBL] position exists : {0}, {1}" (with the position's first holder) and kept.
class BasicsTeamTBL : public GroupedTable<BasicsTeamTBL, BasicsTeamData, &BasicsTeamData::TID> {
  public:
    static const TableInfo info;
    static constexpr bool matchNeeds = true;

    // A lineup number below 1 fails the row.
    static BasicsTeamData ParseRow(TableRow& row);
    void AddData(TableRow& row, BasicsTeamData&& data);

    // The team's players, or null with "[BasicsTeamTBL] {0} : team({1}) is not exists!".
    static const std::vector<BasicsTeamData>* GetData(int tid);
};
