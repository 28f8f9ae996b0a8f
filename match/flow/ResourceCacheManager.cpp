/*
 * Fills the shared resource tables with what a match shows and checks that the content fits
 * together. Initialize empties the cache and then either takes the tool's path or queues steps
 * with RescLoader, so in a match these assets wait until that loader runs. The steps defined here
 * walk both teams for models, motions and costume items, add controllers, materials and textures,
 * and return true even where an asset is missing; ContentFault looks for such gaps. The two text
 * texture managers are scene objects apart from the cache and are destroyed separately.
 */
#include "match/flow/ResourceCacheManager.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/animation/AnimatorController.h"
#include "engine/templates/ComponentTypes.h"
#include "engine/templates/Template.h"
#include "foundation/EnumName.h"
#include "match/characters/CharacterAnimationUnit.h"
#include "match/characters/CharacterComponentTypes.h"
#include "match/characters/Player.h"
#include "match/characters/Team.h"
#include "match/flow/GameManager.h"
#include "match/flow/RescLoader.h"
#include "match/flow/StadiumManager.h"
#include "match/presentation/RenderTextureManager.h"
#include "model/PlayerBase.h"
#include "startup/Resource.h"
#include "tables/AppString.h"
#include "tables/PlayerCostumePartsItemTBL.h"
#include "tables/PlayerData.h"
#include "tables/PlayerKindTBL.h"
#include "tables/StringTBL.h"

namespace {

using Zelt::Models::Resource;
using A = ResourceCacheManager::res_animator;

constexpr std::string_view kOffensePath = "Player/Animator/InGame/Offense";
constexpr std::string_view kOffenseFile = "Animator_OFF";
constexpr std::string_view kDefensePath = "Player/Animator/InGame/Defence";
constexpr std::string_view kDefenseFile = "Animator_DEF";

RenderTextureManager* MakeTextTextureManager(std::string_view name) {
    engine::GameObject* go = engine::Template::Instantiate(fmt::format("InGame/{0}", name));
    auto* mgr = go ? go->GetComponent<RenderTextureManager>() : nullptr;
    // A template without the component is of no use to the caller, so its object is destroyed here
    // rather than left in the scene, and the caller gets null.
    if (!mgr) {
        engine::Log::Error("[Item] Not exist : InGame, {0}", name);
        if (go) engine::GameObject::Destroy(go);
        return nullptr;
    }
    go->SetActive(false);
    return mgr;
}

void DestroyObjectOf(engine::Handle<RenderTextureManager>& mgr) {
    // Destroying the component's object takes the whole instantiated template away; the handle is
    // cleared even when the object had already gone.
    if (RenderTextureManager* m = mgr.get()) engine::GameObject::Destroy(m->gameObject());
    mgr = nullptr;
}

}  // namespace

void ResourceCacheManager::Initialize(bool bTool) {
    CharacterComponentTypes::Register();
    // Must come before the loading below, which would otherwise lose what it had just cached.
    Resource::cacheMgr().Clear();
    isTool = isViewer = bTool;
    listUseItem.clear();
    listRaceItem.clear();
    listForceItem.clear();
    loadIndex = 0;
    if (bTool)
        LoadPlayerForce();
    else
        Load_InGameResources();
}

void ResourceCacheManager::Destroy() {
    DestroyObjectOf(nameTextureMgr);
    DestroyObjectOf(numberTextureMgr);
    listUseItem.clear();
    listRaceItem.clear();
    listForceItem.clear();
    Resource::cacheMgr().Clear();
}

bool ResourceCacheManager::Load_InGameResources() {
    // The steps run later and hold this pointer, so the manager has to outlive the loader's pass.
    // With no running loader ADD drops them, and the result is still true.
    RescLoader::ADD(RescType::Stadium, [this] { return InitializeStadium(); });
    RescLoader::ADD(RescType::Player, [this] { return Load_Character(); });
    RescLoader::ADD(RescType::Player, [this] { return Load_Animator(); });
    RescLoader::ADD(RescType::Player, [this] { return Load_SkillFX(); });
    RescLoader::ADD(RescType::Camera, [this] { return Load_CameraAniClip(); });
    RescLoader::ADD(RescType::Material, [this] { return Load_Material(); });
    RescLoader::ADD(RescType::Texture, [this] { return Load_Texture(); });
    return true;
}

bool ResourceCacheManager::InitializeStadium() {
    if (gameMgr && gameMgr->stadiumMgr) gameMgr->stadiumMgr->Initialize(false);
    return true;
}

bool ResourceCacheManager::Load_Character() {
    if (!gameMgr) return true;
    for (Match::Team* team : {gameMgr->homeTeam.get(), gameMgr->awayTeam.get()}) {
        if (!team) continue;
        for (Match::Player* player : team->batters)
            if (player && player->playerBase) Load_Character(*player->playerBase);
        for (Match::Player* player : team->pitchers)
            if (player && player->playerBase) Load_Character(*player->playerBase);
    }
    return true;
}

void ResourceCacheManager::Load_Character(PlayerBase& player) {
    const PlayerCostumeData* data = player.partsData();
    // Without costume data there are no names to load by, so the player gets no model, motion or
    // costume items.
    if (!data) return;
    AddCharacterModel(*data);
    AddSpecialMotion(*data);
    AddCostumePartsItem(player);
}

void ResourceCacheManager::AddCharacterModel(const PlayerCostumeData& data) {
    // The match only copies a player's model.
    Resource::ModelTable().LoadCopied(
        data.model_name, fmt::format("{0}/{1}", path_PlayerModel, data.charName), data.model_name, true);
}

std::string ResourceCacheManager::SpecialMotionKey(const PlayerCostumeData& data) {
    // AddSpecialMotion and ContentFault both build the key here and have to agree on it. The
    // character name in front keeps equal motion names of two characters apart.
    return fmt::format("{0}/{1}", data.charName, data.aniPlayMotionName);
}

void ResourceCacheManager::AddSpecialMotion(const PlayerCostumeData& data) {
    Resource::AnimationTable().Load<engine::GameObject>(SpecialMotionKey(data),
                                                        fmt::format("{0}/{1}", path_Animator, data.charName),
                                                        data.aniPlayMotionName, true);
}

void ResourceCacheManager::AddCostumePartsItem(PlayerBase& player) {
    // The items are skinned meshes bound to the model's bones (PlayerParts): only the picture
    // shows them, so a host that draws no frames neither loads nor binds them.
    if (!engine::Screen::framesDrawn()) return;
    // Looked up by card id, costume number and level together, so the same player can have other
    // items at another level; no entry means no extra items.
    std::optional<PlayerCostumePartsItemList> items =
        PlayerCostumePartsItemTBL::GetData(player.playerTID(), player.costumeNo, player.level);
    if (!items) return;
    for (const PlayerCostumePartsItemData& item : items->lstData)
        Resource::ModelTable().Load<engine::GameObject>(
            item.modelName, fmt::format("{0}/{1}", path_PlayerModel, item.folderName), item.modelName, true);
}

bool ResourceCacheManager::Load_Animator() {
    Resource::CacheTable& table = Resource::AnimationTable();
    // Normal and overweight are separate keys over the same file: offense and overweightOffense
    // both load Animator_OFF, and the defence pair below shares Animator_DEF.
    for (A key : {A::offense, A::overweightOffense})
        table.Load<engine::AnimatorController>(EnumToName(key), kOffensePath, kOffenseFile, true);
    for (A key : {A::defense, A::overweightDefense})
        table.Load<engine::AnimatorController>(EnumToName(key), kDefensePath, kDefenseFile, true);
    return true;
}

bool ResourceCacheManager::Load_Material() {
    AddNameTag();
    AddPlayerProjector();
    return true;
}

void ResourceCacheManager::AddNameTag() {
    Resource::CacheTable& table = Resource::MaterialTable();
    // Kinds count from 1 and the last is included: a count of 5 loads FX_Grade_1 to FX_Grade_5.
    for (int kind = 1; kind <= PlayerKindTBL::GetCount(); ++kind)
        table.Load<engine::Material>(path_Material_NameTag, fmt::format("FX_Grade_{0}", kind), true);
    table.Load<engine::Material>(path_Material_NameTag, "FX_NameBG", true);
}

void ResourceCacheManager::AddPlayerProjector() {
    for (std::string_view file : {"Projector_My", "Projector_Order"})
        Resource::MaterialTable().Load<engine::Material>(path_Material_Projector, file, true);
}

bool ResourceCacheManager::Load_Texture() {
    AddNameTagTexture();
    return true;
}

void ResourceCacheManager::AddNameTagTexture() {
    // The textures carry the same file names as the grade materials; their own table keeps the two
    // sets apart.
    for (int kind = 1; kind <= PlayerKindTBL::GetCount(); ++kind)
        Resource::TextureTable().Load<engine::Texture>(path_Texture_NameTag,
                                                       fmt::format("FX_Grade_{0}", kind), true);
}

void ResourceCacheManager::AddTextTextureManager() {
    // Registered before the templates are instantiated, because MakeTextTextureManager then looks
    // for this component on the new objects.
    engine::ComponentTypes::Register<RenderTextureManager>("RenderTextureManager");
    // A repeated call would otherwise leave the earlier scene objects behind when the handles are
    // overwritten.
    DestroyObjectOf(nameTextureMgr);
    DestroyObjectOf(numberTextureMgr);
    nameTextureMgr = MakeTextTextureManager(name_NameTexture);
    numberTextureMgr = MakeTextTextureManager(name_NumberTexture);
}

// Returns the first fault as text, or an empty string when none is found. The controllers come
// first because overrideFault dereferences both; then each team's batters are checked ahead of its
// pitchers, home before away.
std::string ResourceCacheManager::ContentFault() {
    const auto offense = FindAnimator(A::offense);
    const auto defense = FindAnimator(A::defense);
    if (!offense)
        return fmt::format("{0}/{1}: the offence role controller does not load", kOffensePath, kOffenseFile);
    if (!defense)
        return fmt::format("{0}/{1}: the defence role controller does not load", kDefensePath, kDefenseFile);
    auto overrideFault = [&](const Match::Player* player) -> std::string {
        const PlayerCostumeData* data =
            player && player->playerBase ? player->playerBase->partsData() : nullptr;
        // A player without costume data, motion set or animation unit has no overrides to check
        // and passes.
        engine::GameObject* set = data ? FindSpecialMotion(SpecialMotionKey(*data)) : nullptr;
        const auto* unit = set ? set->GetComponent<CharacterAnimationUnit>() : nullptr;
        if (!unit) return {};
        for (const AnimationClipSwapInfo& pair : unit->GetList()) {
            // One controller with the slot is enough: a name known only to the defence passes. An
            // absent clip is reported as such even if the name is unknown too.
            const bool known = offense->FindClipSlot(pair.targetName) != engine::AnimatorController::kNone ||
                               defense->FindClipSlot(pair.targetName) != engine::AnimatorController::kNone;
            if (pair.clip && known) continue;
            return fmt::format(
                "{0}/{1}/{2}: the override of \"{3}\" {4}", path_Animator, data->charName,
                data->aniPlayMotionName, pair.targetName,
                pair.clip ? "names a clip neither role controller has" : "has no clip that loads");
        }
        return {};
    };
    // A name with no text would show as its magenta id in every box score.
    auto nameFault = [](const Match::Player* player) -> std::string {
        const PlayerData* data =
            player && player->playerBase ? player->playerBase->playerData.get() : nullptr;
        // Either table may hold the text; a player without data passes, as there is no id to
        // check.
        if (!data || StringTBL::Inst().lstString.GetData(data->name_string) ||
            AppString::Inst().lstString.GetData(data->name_string))
            return {};
        return fmt::format("TBL/KQ/Player: player {0} is named by the text {1}, which no string table has",
                           data->TID, data->name_string);
    };
    auto playerFault = [&](const Match::Player* player) {
        // The name is looked at only when the animations show no fault, so a player yields one
        // message at most.
        std::string fault = overrideFault(player);
        return fault.empty() ? nameFault(player) : fault;
    };
    // Without a match only the two controllers can be judged.
    if (!gameMgr) return {};
    for (Match::Team* team : {gameMgr->homeTeam.get(), gameMgr->awayTeam.get()}) {
        if (!team) continue;
        for (const Match::Player* player : team->batters)
            if (std::string fault = playerFault(player); !fault.empty()) return fault;
        for (const Match::Player* player : team->pitchers)
            if (std::string fault = playerFault(player); !fault.empty()) return fault;
    }
    return {};
}
