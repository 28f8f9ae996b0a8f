#pragma once
#include <string>
#include <string_view>

#include "foundation/Singleton.h"
#include "tables/ITable.h"
#include "tables/StringList.h"

// The game's main table of localised texts, "TBL/Machanism/String".
class StringTBL : public Singleton<StringTBL, SingletonScope::Process>, public ITable {
  public:
    // Every name of a match comes from here: an empty file or a bad row fails the load.
    bool Initialize() override { return lstString.Load("TBL", "String") && lstString.Complete(); }
    void Destroy() override { lstString.Clear(); }
    std::string ToString() const override { return lstString.ToString(); }
    std::string assetName() const override { return "TBL/Machanism/String"; }

    // The text of the id in the language number; empty, without a message, when it has none.
    static std::string_view GetString(int stringID, int contryType) {
        return Inst().lstString.GetString(stringID, contryType);
    }

    StringList lstString{"String", false};

  private:
    friend class Singleton<StringTBL, SingletonScope::Process>;
    StringTBL() = default;
};
