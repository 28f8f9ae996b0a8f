#include "tables/AppTables.h"

#include "match/presentation/SkillDataManager.h"
#include "model/PlayerDataManager.h"
#include "tables/TableManager.h"
#include "tables/TableRegister.h"

bool AppTables::Initialize() {
    TableRegister::OnMatchTBLs();
    TableRegister::OnCommonTBLs();
    TableRegister::OnAccountTBLs();
    TableRegister::OnEventQuestTBLs();
    TableRegister::OnTeamTBLs();
    TableRegister::OnTutorialTBLs();
    TableRegister::OnItemTBLs();
    TableRegister::OnLeageuTBLs();
    TableManager::Inst().Initialize();
    return true;
}

void AppTables::Destroy() {
    TableManager::Inst().Destroy();
    PlayerDataManager::Inst().Destory();
    SkillDataManager::Inst().Destroy();
}

bool AppTables::isValid() { return TableManager::Inst().isValid(); }
