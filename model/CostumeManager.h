#pragma once
#include <map>
#include <memory>
#include <vector>

#include "foundation/SceneType.h"
#include "foundation/Singleton.h"
#include "model/CostumeData.h"
#include "model/CostumeSetInfo.h"

// The account's costumes, per player.
class CostumeManager : public Singleton<CostumeManager> {
  public:
    // Leaves the manager fresh (an empty selection): every player definition owns its first basic
    // costume for good.
    void Initialize();
    void Destroy();

    // Stores the costume unless the player owns that costume number already.
    void AddData(std::shared_ptr<CostumeData> data, int playerTID);
    // The player's owned costume of that number, or null.
    std::shared_ptr<CostumeData> FindDic(int tID, int costumeNo) const;

    // The scene the costume screen returns to.
    void SetPrevScene(SceneType scene) { prevScene = scene; }

    CostumeSetInfo setInfo;
    SceneType prevScene = SceneType::None;

  private:
    friend class Singleton<CostumeManager>;
    CostumeManager() = default;

    std::map<int, std::vector<std::shared_ptr<CostumeData>>> dicData_;
};
