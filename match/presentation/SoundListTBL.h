/*
 * Wraps one SoundList as a process-wide table: Initialize fills it, Destroy empties it, and the
 * static lookup reaches it through Inst().
 */
#pragma once
#include <string>

#include "foundation/Singleton.h"
#include "match/presentation/SoundList.h"
#include "tables/ITable.h"

// The game's sound list, "TBL/Machanism/SoundList"; lookups that miss are silent.
class SoundListTBL : public Singleton<SoundListTBL, SingletonScope::Process>, public ITable {
  public:
    bool Initialize() override { return lstSound.Load("TBL", "SoundList"); }
    void Destroy() override { lstSound.Clear(); }
    std::string ToString() const override { return lstSound.ToString(); }
    std::string assetName() const override { return "TBL/Machanism/SoundList"; }

    // The pointer leads into the list's own map, so it must not be used after Destroy.
    static const SoundData* GetSound(SoundGroupType groupType, int playType) {
        return Inst().lstSound.GetSound(groupType, playType);
    }

    SoundList lstSound{"SoundListTBL", false};

  private:
    friend class Singleton<SoundListTBL, SingletonScope::Process>;
    // Private, so that only the befriended Singleton can create the instance.
    SoundListTBL() = default;
};
