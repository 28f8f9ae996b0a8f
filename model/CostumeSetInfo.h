#pragma once
#include <memory>

class PlayerBase;

// What the costume screen shows: the player being dressed and the costume on view.
class CostumeSetInfo {
  public:
    // The card, showing the costume it wears now.
    void SetPlayer(std::shared_ptr<PlayerBase> card);
    void SetCostumeNo(int no) { costumeNo = no; }

    std::shared_ptr<PlayerBase> costumePB;
    int costumeNo = 0;
};
