/*
 * Passes the shared table instances to TableManager by group, one method a group, so a caller can
 * register the common tables apart from the match tables.
 */
#include "tables/TableRegister.h"

#include "match/presentation/SoundGroupTBL.h"
#include "match/presentation/SoundListTBL.h"
#include "tables/CountryTBL.h"
#include "tables/LanguageTBL.h"
#include "tables/StringTBL.h"
#include "tables/TableManager.h"

namespace {

// Hands over the table's address, not a copy, so callers pass the long-lived Inst() objects.
void Register(ITable& table) { TableManager::Inst().Register(&table); }

}  // namespace

void TableRegister::OnCommonTBLs() {
    Register(StringTBL::Inst());
    Register(CountryTBL::Inst());
    Register(LanguageTBL::Inst());
}

void TableRegister::OnAccountTBLs() {}

void TableRegister::OnTeamTBLs() {}

void TableRegister::OnItemTBLs() {}

void TableRegister::OnLeageuTBLs() {}

void TableRegister::OnEventQuestTBLs() {}

void TableRegister::OnTutorialTBLs() {}

void TableRegister::OnMatchTBLs() {
    Register(SoundGroupTBL::Inst());
    Register(SoundListTBL::Inst());
}
