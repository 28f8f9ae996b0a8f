/*
 * Keeps the process's tables in registration order and runs their loading and emptying. The
 * pointers are borrowed: no table is deleted here. Initialize loads or defers each table and
 * collects the failures, LoadDeferred catches up on those still waiting, and Destroy empties the
 * tables and then the list.
 */
#include "tables/TableManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "foundation/Singleton.h"

TableManager& TableManager::Inst() {
    return Singleton<TableManager, SingletonScope::Process>::Inst([] { return new TableManager(); });
}

bool TableManager::Register(ITable* table) {
    if (!table) return false;
    if (std::find(lstTable_.begin(), lstTable_.end(), table) != lstTable_.end()) {
        engine::Log::Error("[TBL] Table is exists! : {0}", table->ToString());
        return false;
    }
    lstTable_.push_back(table);
    return true;
}

bool TableManager::Initialize() {
    lstFailed_.clear();
    firstFailedAsset_.clear();
    // By index: a table may register another while it loads.
    for (std::size_t i = 0; i < lstTable_.size(); ++i) {
        ITable* table = lstTable_[i];
        // Defer is asked first: true means the table now waits for its first use, and Load is
        // skipped.
        if (!table || table->Defer(true) || Load(*table)) continue;
        std::string name = table->ToString();
        // Only the first failure sets it, so this has to come before the push_back that makes
        // lstFailed_ non-empty.
        if (lstFailed_.empty()) firstFailedAsset_ = table->assetName().empty() ? name : table->assetName();
        lstFailed_.push_back(std::move(name));
    }
    return lstFailed_.empty();
}

bool TableManager::Load(ITable& table) {
    const bool loaded = table.Initialize();
    if (!loaded)
        engine::Log::Error("[TBL] Table initialize failed! : {0}", table.ToString());
    else if (engine::Log::DebugWanted())
        engine::Log::Debug("[TBL] Table initialize success! : {0}", table.ToString());
    return loaded;
}

void TableManager::LoadDeferred() {
    for (std::size_t i = 0; i < lstTable_.size(); ++i)
        if (lstTable_[i]) lstTable_[i]->LoadDeferred();
}

void TableManager::Destroy() {
    for (ITable*& table : lstTable_) {
        if (!table) continue;
        table->Defer(false);
        table->Destroy();
        table = nullptr;
    }
    lstTable_.clear();
    lstFailed_.clear();
    firstFailedAsset_.clear();
}

std::string TableManager::ToString() const { return fmt::format("TableManager({0})", lstTable_.size()); }
