#pragma once
#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "tables/PartsTypes.h"

enum class E_PLAYER_POSITION;

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Unit::Character {

// The character's other dressing anchors: the head-up name tag's anchor and the ground shadow
// plane. Authored as {"type": "ETCActiveUnits", "plan_hud": "HUD", "shadowPlan": {"plan_shadow":
// "ShadowPlane"}}.
class ETCActiveUnits : public engine::Component, public engine::Authored {
  public:
    // The flat shadow under a character: shown for the catcher, fielders, runners, umpires and
    // coaches, never for the pitcher or the batter.
    struct ShadowPlanUnit {
        engine::Handle<engine::GameObject> plan_shadow;

        void Init() { SetActive(true); }
        void Apply(E_PLAYER_POSITION role) { SetActive(IsActive(role)); }
        static bool IsActive(E_PLAYER_POSITION role);
        // Shown only on the level-up screen.
        void Apply(ContentsType type) { SetActive(IsActive(type)); }
        static bool IsActive(ContentsType type) { return type == ContentsType::LevelUp; }
        void SetActive(bool active);
        engine::Transform* trasform_shadow() const;
    };

    engine::Handle<engine::GameObject> plan_hud;
    ShadowPlanUnit shadowPlan;

    void Init() { shadowPlan.Init(); }
    engine::Transform* transform_hud() const;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Unit::Character
