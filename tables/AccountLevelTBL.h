#pragma once
#include <string>

#include "tables/ListTable.h"

struct AccountLevelData {
    int accountLevel = 0;
    std::string memo;        // for the data authors
    int needAccountExp = 0;  // experience to pass this level; 0 on the last level
};

// The account level curve, in ascending level order. Reports success without its file.
class AccountLevelTBL : public ListTable<AccountLevelTBL, AccountLevelData> {
  public:
    static const TableInfo info;
    static constexpr bool loadsOnFirstUse = true;

    static AccountLevelData ParseRow(TableRow& row);

    // The level reached with the total experience; 0 past every row when no row is the cap.
    static int GetLevel(int exp);
    // The experience gained inside the current level; 0 past every row when no row is the cap.
    static int GetRemainExp(int exp);
    // needAccountExp of the first row of the level, or 0.
    static int GetMaxExp(int level);
    // The last row's level, or 0.
    static int GetMaxLevel();
};
