#pragma once
#include <any>
#include <vector>

#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

class GameFeedbackItemUI;
class GameObjectPool;
struct SkillInfo;

enum class GameFeedbackType { None = 0, Skill = 1 };

// Short notices over the match when the opponent's players use skills: each comes from a pool
// of notices ("GamePlay"/"GameFeedbackItemUI", five at first and five more whenever it runs out)
// and goes back to it once it has faded out.
class GameFeedbackUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    static constexpr int kPoolSize = 5;

    // The notice list, the pool, and the command-surface key "OnSkillEffectUI".
    void Init() override;
    // Every notice goes back to the pool.
    void Clear() override;

    // args[0]: the skill's SkillInfo.
    void ApplySkill(const std::vector<std::any>& args);
    void Apply(GameFeedbackType type, const SkillInfo& info);
    // Only a skill of a team that is not the user's own makes a notice.
    bool IsFeedback(GameFeedbackType type, const SkillInfo& info) const;
    void OnCompleteShow(GameFeedbackItemUI* item);

    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType) override {}
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}

    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::GameObject> go_Feedback;
    engine::Handle<GameObjectPool> goPool;
    std::vector<engine::Handle<GameFeedbackItemUI>> lstItem;
};
