#pragma once
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace engine {
class GameObject;
}
namespace Match {
class Player;
}
class SkillEffectFX;
struct SkillFXData;
struct SkillInfo;

// The skill effects of one match on screen: each spawned on its owner (at a point of his model,
// or on the UI's camera or overlay layer), kept per owner and shown again by name when the same
// effect fires for him once more.
class GameEffect {
  public:
    static constexpr std::string_view kHolder = "UI/GamePlay/SkillEffectFX";
    // The UI's layers for effects on the camera (true) and on the overlay (false); set by the UI.
    static inline engine::GameObject* (*uiLayer)(bool camera) = nullptr;

    GameEffect();

    // Every effect row of the record, for its viewing side.
    void OnSkillEffect(const SkillInfo& info);
    // One effect on the owner: the one of that name he has already is shown again; else a holder
    // is made at the row's place (none when the owner has no model, the place is missing or the
    // holder has no template) and the effect put in it. Where no frame is drawn, nothing.
    void OnSkillEffect(const SkillFXData& row, Match::Player* owner, std::int32_t key);
    // Every spawned effect ends at once.
    void OnForceFinish();

    std::map<std::int32_t, std::vector<engine::Handle<SkillEffectFX>>> dicFXs;
    engine::Handle<engine::GameObject> overlayRoot;
    engine::Handle<engine::GameObject> cameraRoot;

  private:
    engine::GameObject* ParentOf(const SkillFXData& row, const Match::Player& owner) const;
};
