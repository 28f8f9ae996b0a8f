#pragma once
#include "foundation/Singleton.h"

// The store of every skill's data, filled by the skill tables as they load.
class SkillDataManager : public Singleton<SkillDataManager> {
  public:
    // Empties the store.
    void Destroy();

  private:
    friend class Singleton<SkillDataManager>;
    SkillDataManager() = default;
};
