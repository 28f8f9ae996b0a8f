/*
 * Derives level and leftover experience from a total by walking the rows in order, so the rows
 * must ascend by level.
 */
#include "tables/AccountLevelTBL.h"

#include "tables/TableLoading.h"

constexpr TableInfo AccountLevelTBL::info{"AccountLevelTBL", "KQ", "AccountLevel", true};

AccountLevelData AccountLevelTBL::ParseRow(TableRow& row) { return {row.Int(0), row.Text(1), row.Int(2)}; }

namespace {

struct LevelWalk {
    int level = 0;
    int remain = 0;
};

// Takes each level's need from the experience until the rest falls short of it or the cap row.
LevelWalk Walk(int exp) {
    int remain = exp;
    for (const AccountLevelData& data : AccountLevelTBL::GetDataList()) {
        // With needs 100, 200 and 0 for levels 1 to 3, a total of 250 leaves 150 at level 2, and
        // 350 leaves 50 at level 3. An exact 100 already counts as level 2 with 0 left. The cap's
        // need of 0 has to stop the walk itself, as no remainder from 0 up is below it.
        if (remain < data.needAccountExp || data.needAccountExp == 0) return {data.accountLevel, remain};
        remain -= data.needAccountExp;
    }
    return {};
}

}  // namespace

int AccountLevelTBL::GetLevel(int exp) { return Walk(exp).level; }

int AccountLevelTBL::GetRemainExp(int exp) { return Walk(exp).remain; }

int AccountLevelTBL::GetMaxExp(int level) {
    const AccountLevelData* data =
        FindFirst([level](const AccountLevelData& d) { return d.accountLevel == level; });
    return data ? data->needAccountExp : 0;
}

int AccountLevelTBL::GetMaxLevel() {
    const auto& rows = GetDataList();
    return rows.empty() ? 0 : rows.back().accountLevel;
}

template class ListTable<AccountLevelTBL, AccountLevelData>;
