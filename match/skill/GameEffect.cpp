/*
 * Spawns the visual effects of skills and remembers them by skill key, so that a repeated trigger
 * adjusts a running effect instead of stacking a second one. Each effect hangs under a camera
 * layer, an overlay layer or a point on the player's model, and can disappear with that parent;
 * the lists therefore hold handles that are tested before use.
 */
#include "match/skill/GameEffect.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/templates/Template.h"
#include "match/characters/MatchUtility.h"
#include "match/characters/Player.h"
#include "match/sim/actors/Actor.h"
#include "match/skill/SkillEffectFX.h"
#include "match/skill/SkillInfo.h"

GameEffect::GameEffect() {
    // Without a layer maker both roots stay empty, and effects meant for them are dropped for want
    // of a parent.
    if (!uiLayer) return;
    overlayRoot = uiLayer(false);
    cameraRoot = uiLayer(true);
}

void GameEffect::OnSkillEffect(const SkillInfo& info) {
    for (const SkillFXData& row : info.fxDatas) OnSkillEffect(row, info.player, info.key());
}

engine::GameObject* GameEffect::ParentOf(const SkillFXData& row, const Match::Player& owner) const {
    switch (row.fxPosition) {
        case Skill::FXPosition::Camera:
            return cameraRoot.get();
        case Skill::FXPosition::Overlay:
            return overlayRoot.get();
        default: {
            engine::Transform* point =
                MatchUtility::GetFXTransform(static_cast<FXPosition>(row.fxPosition), &owner);
            return point ? point->gameObject() : nullptr;
        }
    }
}

void GameEffect::OnSkillEffect(const SkillFXData& row, Match::Player* owner, std::int32_t key) {
    // An effect is only ever looked at: where no frame is drawn none is made.
    if (!engine::Screen::framesDrawn()) return;
    std::vector<engine::Handle<SkillEffectFX>>& spawned = dicFXs[key];
    // An effect goes with the model it was put on.
    std::erase_if(spawned, [](const engine::Handle<SkillEffectFX>& fx) { return !fx; });
    const auto same = std::find_if(spawned.begin(), spawned.end(),
                                   [&row](const auto& fx) { return fx->fxName == row.fxName; });
    // Precedes the owner checks, so a running effect is adjusted even when no owner is given.
    if (same != spawned.end()) return (*same)->Adjust();
    if (!owner || !owner->actor || !owner->actor->model) return;
    engine::GameObject* parent = ParentOf(row, *owner);
    if (!parent || !engine::Resources::Exists(kHolder)) return;
    engine::GameObject* holder = engine::Template::Instantiate(kHolder, parent->transform());
    if (!holder) return;
    SkillEffectFX::StretchOver(holder);
    auto* fx = holder->GetComponent<SkillEffectFX>();
    if (!fx) fx = holder->AddComponent<SkillEffectFX>();
    // A holder whose effect can't be applied is destroyed and never recorded, so a later trigger
    // tries anew.
    if (!fx->Apply(row)) {
        engine::GameObject::Destroy(holder);
        return;
    }
    spawned.emplace_back(fx);
}

// Handles stay in the lists; dead ones are dropped at the next trigger of their key.
void GameEffect::OnForceFinish() {
    for (auto& [key, spawned] : dicFXs)
        for (const engine::Handle<SkillEffectFX>& fx : spawned)
            if (SkillEffectFX* effect = fx.get()) effect->Finish();
}
