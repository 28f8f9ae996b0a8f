#pragma once

// The fixed registration list: each group registers its tables' singletons with TableManager, in
// the group's order. Adding a table to a group is one line in its group.
class TableRegister {
  public:
    static void OnCommonTBLs();
    static void OnAccountTBLs();
    static void OnTeamTBLs();
    static void OnItemTBLs();
    static void OnLeageuTBLs();
    static void OnEventQuestTBLs();
    static void OnTutorialTBLs();
    static void OnMatchTBLs();
};
