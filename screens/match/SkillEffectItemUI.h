#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Authored.h"
#include "engine/Object.h"
#include "match/skill/SkillInfo.h"
#include "ui/UIBase.h"

namespace engine {
class Image;
class Text;
class TweenAnimation;
}  // namespace engine

// One skill's banner over its owner: the skill's name and icon, then each of its effect lines in
// turn (a boost in the boost colour, a drawback in the drawback colour). The layout's tweens drive
// it: the root's tween shows the first line once it is in, each line's move tween the next; after
// the last line the banner reports itself complete. The line starts hidden.
class SkillEffectItemUI : public UIBase, public engine::Authored {
  public:
    static constexpr int kBuffColor = 101;
    static constexpr int kDebuffColor = 301;

    SkillEffectItemUI();

    // The banner of this skill from its first line; its root tween starts again.
    void Apply(const SkillCommonInfo& info);
    // The current line; with none (a skill without effect lines) the banner is done.
    void ApplySkillEffect();
    // The next line; past the last the line hides, the banner starts over and is reported done.
    void OnSkillEffectComplete();
    // The line's colour id by the skill's kind: 0 for neither.
    static int EffectColor(Skill::FXType type);

    std::int32_t key = 0;
    std::optional<SkillCommonInfo> info;
    int index = 0;
    std::vector<SkillEffectData> datas;
    std::function<void(SkillEffectItemUI&)> onEffectComplete;

    engine::Handle<engine::Text> label_SkillName, label_SkillEffect;
    engine::Handle<engine::Image> sprite_SkillIcon;
    engine::Handle<engine::TweenAnimation> dotRoot, dotEffLabelFade, dotEffLabelMove;

    void Fields(engine::FieldVisitor& v) override;
};
