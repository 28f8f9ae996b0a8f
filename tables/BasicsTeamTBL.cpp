/*
 * Loads the ready-made teams, grouped by team id, and looks a team up. ParseRow turns the file's
 * lineup number into an index from 0, then AddData looks for a batter position already taken
 * before the row joins its team.
 */
#include "tables/BasicsTeamTBL.h"

#include <algorithm>

#include "engine/Log.h"
#include "tables/KeyedTableLoading.h"
#include "tables/PlayerDefinePositionTBL.h"

constexpr TableInfo BasicsTeamTBL::info{"BasicsTeamTBL", "KQ", "BasicsTeam"};

BasicsTeamData BasicsTeamTBL::ParseRow(TableRow& row) {
    BasicsTeamData data{row.Int(0), row.Text(1), row.Int(2), row.Enum<PlayerPosition>(3), 0};
    int lineup = row.Int(4);
    // row.ok() is tested first so that a cell that failed to read is not reported again as a bad
    // lineup number. A 1 becomes index 0 and a 9 index 8; a 0 fails the row.
    if (row.ok() && lineup < 1)
        row.Fail(4, fmt::format("lineup number {0} is not 1 or more", lineup));
    else
        data.lineupIndex = lineup - 1;
    return data;
}

void BasicsTeamTBL::AddData(TableRow& row, BasicsTeamData&& data) {
    // This runs before the row is added, or the row would find itself. A team's first row finds no
    // list and skips the check.
    if (const std::vector<BasicsTeamData>* team = dicData.Find(data.TID);
        team && PlayerDefinePositionTBL::IsBatter(data.position)) {
        // Against the first holder only: a line per earlier row grows with the square of the team.
        auto other = std::find_if(team->begin(), team->end(),
                                  [&](const BasicsTeamData& d) { return d.position == data.position; });
        // With players A, B and C on one position, B and C are each reported against A.
        if (other != team->end())
            engine::Log::Error("[BasicsTeamTBL] position exists : {0}, {1}", data.playerTID,
                               other->playerTID);
    }
    // The base name is required: a plain AddData here would call this same method again.
    GroupedTable::AddData(row, std::move(data));
}

const std::vector<BasicsTeamData>* BasicsTeamTBL::GetData(int tid) {
    const std::vector<BasicsTeamData>* team = Inst().dicData.Find(tid);
    if (!team) engine::Log::Error("[BasicsTeamTBL] {0} : team({1}) is not exists!", Inst().ToString(), tid);
    return team;
}

template class GroupedTable<BasicsTeamTBL, BasicsTeamData, &BasicsTeamData::TID>;
