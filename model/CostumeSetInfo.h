#pragma once
#include <memory>

class CostumeData;
class PlayerBase;
struct PlayerCostumeData;
struct PlayerCostumeList;

// What the costume screen shows: the player being dressed and the costume on view.
class CostumeSetInfo {
  public:
    // The card, showing the costume it wears now.
    void SetPlayer(std::shared_ptr<PlayerBase> card);
    void SetCostumeNo(int no) { costumeNo = no; }
    // Back to the costume the card wears.
    CostumeSetInfo& Adjust();

    int playerTID() const;
    // The row of the costume on view, or null.
    const PlayerCostumeData* costumeTBLData() const;
    // The player's rows in the costume table, or null.
    const PlayerCostumeList* lstCostume() const;
    // The account's entry for the costume on view, or null when it is not owned.
    std::shared_ptr<CostumeData> cotumeData() const;
    int costumeMaxCount() const;
    // Whether the table has the costume before (after) the one on view.
    bool IsPriveBase() const;
    bool IsNextPBase() const;
    // The row before (isPrev) or after the costume on view, or null.
    const PlayerCostumeData* GetCostumeData(bool isPrev) const;

    std::shared_ptr<PlayerBase> costumePB;
    int costumeNo = 0;
};
