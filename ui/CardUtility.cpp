/*
 * Builds the image names of a player card from table rows and puts the character picture on a
 * texture element. The overloads for a player object and for plain data differ only in how they
 * reach the kind row, and then read the same fields. Empty text means that no name could be made;
 * it travels up unchanged until SetCharacterImg turns it into a null texture.
 */
#include "ui/CardUtility.h"

#include "engine/Texture.h"
#include "foundation/AssetLoader.h"
#include "model/PlayerBase.h"
#include "model/Utility.h"
#include "tables/PlayerCostumeTBL.h"
#include "tables/PlayerKindTBL.h"
#include "ui/UITexture.h"

namespace Card {

namespace {

// Shared by both GetGradeImgName overloads. A null kind gives empty text, so they can pass the
// result of their lookup without testing it.
std::string GradeFile(const PlayerKindData* kind, CardSize size) {
    if (!kind) return {};
    switch (size) {
        case CardSize::Small:
            return kind->smallCardBGFile;
        case CardSize::Large:
            return kind->largeCardBGFile;
        case CardSize::Bar:
            return kind->barCardGBFile;
    }
    // Reached only by a value outside the three sizes.
    return {};
}

}  // namespace

std::string Utility::GetPositionImgName(const PlayerBase& player, CardSize) {
    return std::string(player.isPitcher() ? "PITCHER" : "BATTER") + "_ICON";
}

std::string Utility::GetGradeImgName(PlayerBase& player, CardSize size) {
    return GradeFile(player.kindData(), size);
}

std::string Utility::GetGradeImgName(const PlayerData& data, CardSize size) {
    return GradeFile(PlayerKindTBL::GetData(data.kind), size);
}

std::string Utility::GetLevelIconName(PlayerBase& player) {
    const PlayerKindData* kind = player.kindData();
    return kind ? kind->levelIconFile : std::string();
}

std::string Utility::GetLevelIconName(const PlayerData& data) {
    const PlayerKindData* kind = PlayerKindTBL::GetData(data.kind);
    return kind ? kind->levelIconFile : std::string();
}

// Finds the costume row and leaves the naming to the overload below: a row whose icon_Name is
// "KIM01" gives "PLAYER_KIM01_LIST" for Bar.
std::string Utility::GetCharacterImgName(int playerTID, CardSize size, int costumeNo) {
    const PlayerCostumeData* data = PlayerCostumeTBL::GetData(playerTID, costumeNo);
    return data ? GetCharacterImgName(*data, size) : std::string();
}

std::string Utility::GetCharacterImgName(const PlayerCostumeData& data, CardSize size) {
    switch (size) {
        case CardSize::Small:
            return "PLAYER_" + data.icon_Name + "_S";
        case CardSize::Large:
            return "PLAYER_" + data.icon_Name + "_L";
        case CardSize::Bar:
            return "PLAYER_" + data.icon_Name + "_LIST";
    }
    return {};
}

void Utility::SetCharacterImg(Zelt::UI::UITexture* uiTexture, CardSize size, int playerTID, int costumeNo) {
    if (!uiTexture) return;
    // A missing picture clears the element, so a reused card never shows the previous player.
    std::string name = GetCharacterImgName(playerTID, size, costumeNo);
    // Only a name that could be made reaches the loader, so a missing costume row causes no asset
    // request.
    uiTexture->SetTexture(name.empty() ? nullptr
                                       : AssetLoader::LoadAsset<engine::Texture>("Texture/Player", name));
}

}  // namespace Card
