#pragma once
#include "foundation/Singleton.h"

// The store of every skill's data, filled by the skill tables as they load and shared by every
// thread.
class SkillDataManager : public Singleton<SkillDataManager, SingletonScope::Process> {
  public:
    // Empties the store.
    void Destroy();

  private:
    friend class Singleton<SkillDataManager, SingletonScope::Process>;
    SkillDataManager() = default;
};
