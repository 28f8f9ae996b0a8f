#include "screens/common/LobbyCharacterParts.h"

#include <fmt/format.h>

#include <optional>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/GameObjectUtil.h"
#include "match/characters/CharacterControllerUnits.h"
#include "match/characters/ETCActiveUnits.h"
#include "match/characters/PartsActiveUnits.h"
#include "tables/PlayerContentsPartsActiveTBL.h"
#include "tables/PlayerCostumePartsItemTBL.h"

Unit::CharacterControllerUnits* LobbyCharacterParts::Apply(engine::GameObject* model, int playerTID,
                                                           int costumeNo, int playerLevel, AsyncAsset& loader,
                                                           int assetIndex,
                                                           AsyncAssetData::dgOnAsyncLoadResult onPart) {
    auto* units =
        model ? GameObjectUtil::FindChildInComponent<Unit::CharacterControllerUnits>(model->transform())
              : nullptr;
    if (!units) return nullptr;
    if (Unit::Character::PartsActiveUnits* parts = units->unit_PartsActives.get())
        parts->Apply(ContentsType::Lobby, playerTID);
    if (Unit::Character::ETCActiveUnits* etc = units->unit_ETCActives.get())
        etc->shadowPlan.Apply(ContentsType::Lobby);
    const PartsActiveData* active = PlayerContentsPartsActiveTBL::GetData(ContentsType::Lobby, playerTID);
    std::optional<PlayerCostumePartsItemList> items =
        PlayerCostumePartsItemTBL::GetData(playerTID, costumeNo, playerLevel);
    if (!active || !items) return units;
    loader.Reset();
    for (const PlayerCostumePartsItemData& item : items->lstData)
        if (active->IsActive(item.partsType()))
            // The parts live in their own folders beside the models, as the match loads them.
            loader.RequestAssetType<engine::GameObject>(assetIndex,
                                                        fmt::format("Player/Model/{0}", item.folderName),
                                                        item.modelName, item.partsType(), onPart);
    loader.StartAsyncLoad();
    return units;
}

engine::GameObject* LobbyCharacterParts::Attach(engine::GameObject* model, AsyncAssetData& data) {
    auto* units =
        model ? GameObjectUtil::FindChildInComponent<Unit::CharacterControllerUnits>(model->transform())
              : nullptr;
    Unit::Character::PartsActiveUnits* parts = units ? units->unit_PartsActives.get() : nullptr;
    engine::GameObject* copy = data.LoadAssetInstance();
    if (!copy) return nullptr;
    engine::GameObject* bound = nullptr;
    if (parts)
        if (Unit::Character::PartsActiveUnit* unit = parts->Find(static_cast<PartsTypes>(data.assetType)))
            if (engine::GameObject* slot = unit->goParts.get()) {
                for (int i = slot->transform()->childCount() - 1; i >= 0; --i)
                    engine::GameObject::Destroy(slot->transform()->GetChild(i)->gameObject());
                bound = GameObjectUtil::AttachPlayerBone(model, slot, copy);
            }
    engine::GameObject::Destroy(copy);
    return bound;
}
