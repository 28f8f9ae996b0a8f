#pragma once
#include <array>
#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "match/characters/PlayerBiped.h"
#include "match/characters/PlayerParts.h"
#include "match/sim/actors/ActorGraphic.h"

namespace engine {
class GameObject;
}

enum class CarelessPitchType;

namespace Match {
class Player;
}
namespace Zelt::Mechanism {
class ActorObject;
}

// The dressing of one match player's character: its equipment parts and costume items, the ground
// shadow (a plane, or a projector for the pitcher), two effect objects, the name card and the
// pitch-error marks. It is the actor's graphic. Children the model lacks stay empty and are
// skipped.
class PlayerObject : public Zelt::Mechanism::ActorGraphic {
  public:
    enum class EffectType { powder_B = 0, powder_P = 1, Max = 2 };

    struct Model {
        std::unique_ptr<PlayerParts> parts;
        std::unique_ptr<PlayerBiped> biped;
    };
    struct Shadow {
        static constexpr std::string_view strShadow = "ShadowPlane";
        static constexpr std::string_view strShadowPJ = "SHProjector";
        engine::Handle<engine::GameObject> shadow;
        engine::Handle<engine::GameObject> shadowPJ;
        bool looked = false;
        // The plane for every role but the pitcher, the projector only for him.
        void Apply(E_PLAYER_POSITION role);
    };
    // The figure the costume colours go on, found once for the character it belongs to.
    struct Dye {
        engine::Handle<engine::GameObject> character;
        engine::Handle<engine::GameObject> figure;
    };
    struct Effect {
        engine::Handle<engine::GameObject> obj;
        // Without attach the effect stays where it is; shown effects are first put back to rest.
        void Active(bool value, engine::GameObject* attach);
    };
    struct Effects {
        std::array<Effect, static_cast<int>(EffectType::Max)> list;
        void Active(EffectType type, bool value, engine::GameObject* attach) {
            list[static_cast<int>(type)].Active(value, attach);
        }
    };
    struct NameMark {
        static constexpr std::string_view strNameCard = "NameCard";
        engine::Handle<engine::GameObject> nameCard;
        engine::GameObject* NameCard() const { return nameCard.get(); }
    };
    struct ErrorMark {
        static constexpr std::string_view strErrorGroup = "Error_Group";
        static constexpr std::string_view strBadPitch = "bad_pitch";
        static constexpr std::string_view strHitPitch = "hit_pitch";
        static constexpr std::string_view strWildPitch = "wild_pitch";
        engine::Handle<engine::GameObject> markRoot;
        engine::Handle<engine::GameObject> badPitchMark;
        engine::Handle<engine::GameObject> hitPitchMark;
        engine::Handle<engine::GameObject> wildPitchMark;
    };

    PlayerObject();
    ~PlayerObject() override;

    // Dresses the player's character; with bTool only the role's parts are switched.
    void Setting(Match::Player* player, bool bTool);
    // Forgets the character and its children and destroys the two effect objects.
    void Remove();
    // Puts shadow, name card and marks under the character's feet (those shown, or all with force),
    // where frames are drawn.
    void RepositionFootStep(bool force) override;
    void SwitchPartsRole(E_PLAYER_POSITION role) override;
    void SwitchBatter2RunnerParts() override;
    // True dresses the catcher; false shows the character's skinned meshes only while the match
    // camera shows the catcher's arm (never, on this host's camera).
    void ActiveCacherParts_Camera(bool active) override;
    // Shows the mark of the type and hides the others; any other value hides all three.
    void ActiveErrorMark(CarelessPitchType type);
    void RefreshShadow(E_PLAYER_POSITION role) { shadow.Apply(role); }

    engine::GameObject* goPlayer() const;
    bool isLeftHand() const;
    PlayerParts* playerParts() const { return model.parts.get(); }
    PlayerBiped* playerBiped() const { return model.biped.get(); }

    Zelt::Mechanism::ActorObject* aObj = nullptr;
    Model model;
    Shadow shadow;
    Dye dye;
    Effects effects;
    NameMark nameMark;
    ErrorMark errorMark;
};
