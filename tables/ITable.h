#pragma once
#include <string>

// A registered data table: loaded by TableManager at start-up (or, for one that waits for its first
// use, then), emptied on Destroy.
class ITable {
  public:
    virtual ~ITable() = default;
    // The table's name with its row count, as in "EmblemTBL(12)"; used in every message.
    virtual std::string ToString() const = 0;
    // The asset the table reads ("TBL/KQ/Emblem"), for the line that says a start failed on it;
    // empty for a table of no one file.
    virtual std::string assetName() const { return {}; }
    // Loads the table; true when it loaded.
    virtual bool Initialize() = 0;
    // Empties the table.
    virtual void Destroy() = 0;
    // For a table that waits for its first use: leaves it to load then (due) or forgets that it
    // was left (not due), and true. False, doing nothing, for a table that loads at start-up.
    virtual bool Defer(bool /*due*/) { return false; }
    // Loads the table now when it was left for its first use and is still waiting.
    virtual void LoadDeferred() {}
};
