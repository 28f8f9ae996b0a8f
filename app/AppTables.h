#pragma once

// Start-up facade of the data tables.
class AppTables {
  public:
    // Registers every table group (match tables first, league tables last) and loads them all in
    // that order. Always true: start-up goes on whatever the tables report.
    static bool Initialize();
    // Empties every table and the registry, then the player definition and skill stores that the
    // tables fill.
    static void Destroy();
    // Whether any table is registered.
    static bool isValid();
};
