#pragma once
#include <map>
#include <memory>
#include <vector>

#include "foundation/SceneType.h"
#include "model/CostumeData.h"
#include "model/CostumeSetInfo.h"

// The account's costumes, per player.
class CostumeManager {
  public:
    // This thread's one instance (see Singleton).
    static CostumeManager& Inst();

    using CostumeList = std::vector<std::shared_ptr<CostumeData>>;

    // Leaves the manager fresh (an empty selection): every player definition owns its first basic
    // costume for good.
    void Initialize();
    void Destroy();

    // Stores the costume unless the player owns that costume number already.
    void AddData(std::shared_ptr<CostumeData> data, int playerTID);
    // A rental the server granted: a costume owned already takes the new permanence and timer (an
    // extension or an upgrade to good), any other is stored as AddData does.
    void UpdateData(std::shared_ptr<CostumeData> data, int playerTID);
    // The player's owned costume of that number, or null.
    std::shared_ptr<CostumeData> FindDic(int tID, int costumeNo) const;
    // The player's owned costumes in the order they came, or null when the player owns none.
    const CostumeList* GetDataList(int tID) const;
    void RemoveData(int tID, int costumeNo);
    // Drops the player's rentals that have run out; returns their costume numbers.
    std::vector<int> RemoveExpired(int tID);
    // The price of plan `day` (1 a day, 2 a week, 3 for good) of the costume; 0 for a costume or a
    // plan that does not exist.
    static int GetBuyValue(int tID, int costumeID, int day);

    // The scene the costume screen returns to.
    void SetPrevScene(SceneType scene) { prevScene = scene; }

    CostumeSetInfo setInfo;
    SceneType prevScene = SceneType::None;

  private:
    CostumeManager() = default;

    std::map<int, CostumeList> dicData_;
};
