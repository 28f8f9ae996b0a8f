#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "match/characters/CurrentGameManager.h"
#include "match/characters/ResourceCache.h"

class GameManager;
class PlayerBase;
class RenderTextureManager;
struct PlayerCostumeData;

namespace Zelt::Mechanism {
class Actor;
}

// Fills the match's named caches before play: every costume model, special-motion set and costume
// item of both sides' batters and pitchers, the offence and defence controllers, the name-tag and
// projector materials and the name-tag grade textures. The match's characters, name tags and
// projectors then find them by name. One per match; the tables it fills are the current match's
// (the thread's own outside a match) and are cleared by Initialize and Destroy.
class ResourceCacheManager : public ResourceCache {
  public:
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

    static std::string SpecialMotionKey(const PlayerCostumeData& data);
    // After the in-match resources loaded: why a match cannot be played on them, as one line
    // naming the file, or empty. Both role controllers must have loaded, and every clip a loaded
    // costume set swaps in must have loaded and name a clip slot of one of them, and every player's
    // name must be a text of the string tables.
    static std::string ContentFault();

    bool isTool = false;
    bool isViewer = false;
    std::vector<int> listUseItem;
    std::vector<int> listRaceItem;
    std::vector<int> listForceItem;
    int loadIndex = 0;
    engine::Handle<RenderTextureManager> nameTextureMgr;
    engine::Handle<RenderTextureManager> numberTextureMgr;
};
