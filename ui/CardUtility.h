#pragma once
#include <string>

#include "model/CardTypes.h"

class PlayerBase;
struct PlayerCostumeData;
struct PlayerData;

namespace Zelt::UI {
class UITexture;
}

namespace Card {

// The names of a card's images: the position icon and the kind frame of the card atlas, the kind's
// level icon, and the character picture of a costume under "Texture/Player". A name that cannot
// be made (no kind row, no costume row) is the empty text.
class Utility {
  public:
    // "PITCHER_ICON" or "BATTER_ICON", whatever the size.
    static std::string GetPositionImgName(const PlayerBase& player, CardSize size);
    // The kind row's card background for the size.
    static std::string GetGradeImgName(PlayerBase& player, CardSize size);
    static std::string GetGradeImgName(const PlayerData& data, CardSize size);
    static std::string GetLevelIconName(PlayerBase& player);
    static std::string GetLevelIconName(const PlayerData& data);
    // "PLAYER_{icon}_S", "_L" or "_LIST" by size, from the costume's icon name.
    static std::string GetCharacterImgName(int playerTID, CardSize size, int costumeNo);
    static std::string GetCharacterImgName(const PlayerCostumeData& data, CardSize size);
    // Shows the costume's picture for the size on the texture element; nothing without an element.
    static void SetCharacterImg(Zelt::UI::UITexture* uiTexture, CardSize size, int playerTID, int costumeNo);
};

}  // namespace Card
