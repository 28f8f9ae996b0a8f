#include "tables/BasicsTeamTBL.h"

#include "engine/Log.h"
#include "tables/PlayerDefinePositionTBL.h"

void BasicsTeamTBL::AddData(TableRow& row, BasicsTeamData&& data) {
    if (const std::vector<BasicsTeamData>* team = dicData.Find(data.TID);
        team && PlayerDefinePositionTBL::IsBatter(data.position)) {
        for (const BasicsTeamData& other : *team)
            if (other.position == data.position)
                engine::Log::Error("[BasicsTeamTBL] position exists : {0}, {1}", data.playerTID,
                                   other.playerTID);
    }
    GroupedTable::AddData(row, std::move(data));
}

const std::vector<BasicsTeamData>* BasicsTeamTBL::GetData(int tid) {
    const std::vector<BasicsTeamData>* team = Inst().dicData.Find(tid);
    if (!team) engine::Log::Error("[BasicsTeamTBL] {0} : team({1}) is not exists!", Inst().ToString(), tid);
    return team;
}
