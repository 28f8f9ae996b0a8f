/*
 * Forwards to the table register, the table manager and the two stores, and holds no state of its
 * own.
 */
#include "app/AppTables.h"

#include "app/TableRegister.h"
#include "match/skill/SkillDataManager.h"
#include "tables/PlayerDataManager.h"
#include "tables/TableManager.h"

bool AppTables::Initialize() {
    TableRegister::OnMatchTBLs();
    TableRegister::OnCommonTBLs();
    TableRegister::OnAccountTBLs();
    TableRegister::OnEventQuestTBLs();
    TableRegister::OnTeamTBLs();
    TableRegister::OnTutorialTBLs();
    TableRegister::OnItemTBLs();
    TableRegister::OnLeageuTBLs();
    // Has to follow the register calls, because it loads the groups they have just registered.
    TableManager::Inst().Initialize();
    return true;
}

void AppTables::Destroy() {
    TableManager::Inst().Destroy();
    PlayerDataManager::Inst().Destory();
    SkillDataManager::Inst().Destroy();
}

bool AppTables::isValid() { return TableManager::Inst().isValid(); }
