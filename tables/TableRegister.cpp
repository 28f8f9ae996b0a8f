#include "tables/TableRegister.h"

#include "match/ball/BallDataTBL.h"
#include "match/ball/BallPhysicsConstantsTBL.h"
#include "match/ball/SliceBattedBallTBL.h"
#include "tables/AIDefenseConstTBL.h"
#include "tables/AIPlayTBL.h"
#include "tables/AddDefenderTBL.h"
#include "tables/CountryTBL.h"
#include "tables/DefaultDefenderTBL.h"
#include "tables/TableManager.h"

namespace {

void Register(ITable& table) { TableManager::Inst().Register(&table); }

}  // namespace

void TableRegister::OnCommonTBLs() { Register(CountryTBL::Inst()); }

void TableRegister::OnAccountTBLs() {}

void TableRegister::OnTeamTBLs() {}

void TableRegister::OnItemTBLs() {}

void TableRegister::OnLeageuTBLs() {}

void TableRegister::OnEventQuestTBLs() {}

void TableRegister::OnTutorialTBLs() {}

void TableRegister::OnMatchTBLs() {
    Register(BallDataTBL::Inst());
    Register(DefaultDefenderTBL::Inst());
    Register(AddDefenderTBL::Inst());
    Register(AIPlayTBL::Inst());
    Register(AIDefenseConstTBL::Inst());
    Register(SliceBattedBallTBL::Inst());
    Register(BallPhysicsConstantsTBL::Inst());
}
