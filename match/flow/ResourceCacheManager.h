#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "foundation/EnumName.h"
#include "match/flow/CurrentGameManager.h"
#include "tables/E_PLAYER_POSITION.h"

class GameManager;
class PlayerBase;
class RenderTextureManager;
struct PlayerCostumeData;

namespace engine {
class AnimatorController;
class GameObject;
class Material;
class Texture;
}  // namespace engine

namespace Zelt::Mechanism {
class Actor;
}

// Fills the match's named caches before play: every costume model, special-motion set and costume
// item of both sides' batters and pitchers, the offence and defence controllers, the name-tag and
// projector materials and the name-tag grade textures. The match's characters, name tags and
// projectors then find them by name. One per match; the tables it fills are the current match's
// (the thread's own outside a match) and are cleared by Initialize and Destroy.
class ResourceCacheManager {
  public:
    enum class res_animator {
        offense = 0,
        defense = 1,
        overweightOffense = 2,
        overweightDefense = 3,
        total = 4
    };

    static constexpr std::string_view path_PlayerModel = "Player/Model";
    static constexpr std::string_view path_Animator = "Player/Animator/SpecialMotion";
    static constexpr std::string_view path_SkillFx = "Effect/Skill";
    static constexpr std::string_view path_CameraClip = "Camera";
    static constexpr std::string_view path_Material_Projector = "InGameMaterial/Projector";
    static constexpr std::string_view path_Material_NameTag = "InGameMaterial/NameTag";

    // The manager of the thread's current match.
    static constexpr CurrentGameManager gameMgr{};

    // Clears every table; a tool loads the controllers at once, a match registers its load steps.
    void Initialize(bool bTool);
    void Destroy();
    // The match's load steps, in order: the park, characters, controllers, skill effects, camera
    // clips, materials, textures.
    bool Load_InGameResources();
    // The park's step, run once the stadium scene is loaded: the match's stadium manager picks the
    // park and indexes its model. A headless match has no park to index.
    bool InitializeStadium();
    // Every present batter, then pitcher, of the home side, then of the away side.
    bool Load_Character();
    // The model, special-motion set and costume items of a card with a costume row.
    void Load_Character(PlayerBase& player);
    void AddCharacterModel(const PlayerCostumeData& data);
    void AddSpecialMotion(const PlayerCostumeData& data);
    void AddCostumePartsItem(PlayerBase& player);
    bool Load_Animator();
    bool LoadPlayerForce() { return Load_Animator(); }
    bool Load_SkillFX() { return true; }
    bool Load_CameraAniClip() { return true; }
    // The name-tag materials ("FX_Grade_{n}" for every player kind, then "FX_NameBG") and the two
    // projector materials, each keyed by its file name.
    bool Load_Material();
    void AddNameTag();
    void AddPlayerProjector();
    // The name-tag grade textures, "FX_Grade_{n}" for every player kind.
    bool Load_Texture();
    void AddNameTagTexture();

    static constexpr std::string_view path_Texture_NameTag = "Texture/InGameTexture/NameTag";

    // The text-texture managers of names and numbers, each from its template under "InGame",
    // hidden until a texture is asked of it; a missing template is logged and leaves its manager
    // absent. Only a match that is shown makes them; Destroy removes them.
    void AddTextTextureManager();
    static constexpr std::string_view name_NameTexture = "NameTexture";
    static constexpr std::string_view name_NumberTexture = "NumberTexture";

    static engine::GameObject* FindModel(std::string_view name);
    static std::shared_ptr<engine::Material> FindMaterial(std::string_view name);
    static std::shared_ptr<const engine::Texture> FindTexture(std::string_view name);
    // The cached special-motion set (a template object carrying its clip list), by its key: the
    // costume's character folder and set name, as every costume names the same few sets.
    static engine::GameObject* FindSpecialMotion(std::string_view name);
    static std::string SpecialMotionKey(const PlayerCostumeData& data);
    // After the in-match resources loaded: why a match cannot be played on them, as one line
    // naming the file, or empty. Both role controllers must have loaded, and every clip a loaded
    // costume set swaps in must have loaded and name a clip slot of one of them, and every player's
    // name must be a text of the string tables.
    static std::string ContentFault();
    // Offence for the batter and runners, none for the base coaches, defence for everyone else.
    static std::shared_ptr<const engine::AnimatorController> FindSrcAnimator(E_PLAYER_POSITION role);
    // The same choice by body type: 1 to 3 the plain controllers, 4 and 104 the overweight ones,
    // any other none.
    static std::shared_ptr<const engine::AnimatorController> FindSrcAnimator(int bodyType,
                                                                             E_PLAYER_POSITION role);

    bool isTool = false;
    bool isViewer = false;
    std::vector<int> listUseItem;
    std::vector<int> listRaceItem;
    std::vector<int> listForceItem;
    int loadIndex = 0;
    engine::Handle<RenderTextureManager> nameTextureMgr;
    engine::Handle<RenderTextureManager> numberTextureMgr;
};

template <>
struct EnumNames<ResourceCacheManager::res_animator> {
    using T = ResourceCacheManager::res_animator;
    static constexpr EnumName<T> entries[] = {{T::offense, "offense"},
                                              {T::defense, "defense"},
                                              {T::overweightOffense, "overweightOffense"},
                                              {T::overweightDefense, "overweightDefense"},
                                              {T::total, "total"}};
};
