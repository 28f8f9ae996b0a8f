#pragma once
#include <string>

// A registered data table: loaded by TableManager at start-up, emptied on Destroy.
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
};
