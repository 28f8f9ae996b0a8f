#pragma once
#include <string>
#include <vector>

#include "tables/ITable.h"

// The registry of every loaded table, in registration order (which is load order).
class TableManager : public ITable {
  public:
    // The process's one instance, shared by every thread (see Singleton).
    static TableManager& Inst();

    // Adds a table. False for no table; false with "[TBL] Table is exists! : {0}" when that table
    // is registered already.
    bool Register(ITable* table);
    // Loads every registered table in order (leaving those that wait for their first use), logging
    // what Load logs for each, and goes on whatever happens. False when any table failed;
    // lstFailed names them.
    bool Initialize() override;
    // Loads every table still waiting for its first use, so that a check of the whole content
    // sees each bad row at once.
    void LoadDeferred() override;
    // Loads one table, logging "[TBL] Table initialize success! : {0}" or the error
    // "[TBL] Table initialize failed! : {0}"; true when it loaded.
    static bool Load(ITable& table);
    // Empties every registered table and then the registry.
    void Destroy() override;
    // "TableManager({0})" with the number of registered tables.
    std::string ToString() const override;
    // At least one table registered.
    bool isValid() const { return !lstTable_.empty(); }

    const std::vector<ITable*>& lstTable() const { return lstTable_; }
    // The tables whose last Initialize failed, by ToString.
    const std::vector<std::string>& lstFailed() const { return lstFailed_; }
    // The asset of the first table that failed (its ToString when it names none); empty when
    // none failed.
    const std::string& firstFailedAsset() const { return firstFailedAsset_; }

  private:
    std::vector<ITable*> lstTable_;
    std::vector<std::string> lstFailed_;
    std::string firstFailedAsset_;
};
