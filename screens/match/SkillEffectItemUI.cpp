/*
 * Plays one skill banner: the name and icon first, then one line of text for each of the skill's
 * effects. Apply stores the record and restarts the root tween; ApplySkillEffect shows the line at
 * index, and OnSkillEffectComplete moves to the next line or ends the banner. These two call each
 * other, with index as their shared position in datas. The end is reported through
 * onEffectComplete.
 */
#include "screens/match/SkillEffectItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "ui/UIUtil.h"

namespace {

void Restart(engine::TweenAnimation* tween) {
    if (tween) tween->Restart();
}

}  // namespace

SkillEffectItemUI::SkillEffectItemUI() {
    // The names are how these steps can be called from outside the class, so they must match the
    // callers' spelling.
    RegisterMethod("ApplySkillEffect", [this] { ApplySkillEffect(); });
    RegisterMethod("OnSkillEffectComplete", [this] { OnSkillEffectComplete(); });
}

void SkillEffectItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("label_SkillName", label_SkillName);
    v.Ref("label_SkillEffect", label_SkillEffect);
    v.Ref("sprite_SkillIcon", sprite_SkillIcon);
    v.Ref("dotRoot", dotRoot);
    v.Ref("dotEffLabelFade", dotEffLabelFade);
    v.Ref("dotEffLabelMove", dotEffLabelMove);
}

// Types other than Buff and Debuff, None included, give color 0.
int SkillEffectItemUI::EffectColor(Skill::FXType type) {
    switch (type) {
        case Skill::FXType::Buff:
            return kBuffColor;
        case Skill::FXType::Debuff:
            return kDebuffColor;
        default:
            return 0;
    }
}

void SkillEffectItemUI::Apply(const SkillCommonInfo& record) {
    key = record.key();
    info = record;
    index = 0;
    datas = record.effectDatas();
    const SkillListData* list = record.skillData ? &record.skillData->listData : nullptr;
    if (list) {
        UIUtil::SetText(label_SkillName.get(), list->nameTID);
        if (auto icon = Manage::Utility::GetSkillIcon(list->iconName); icon && sprite_SkillIcon)
            sprite_SkillIcon->SetSprite(std::move(icon));
    }
    // Started last, when the record, its effect lines and index 0 are in place for the steps that
    // follow.
    Restart(dotRoot.get());
}

void SkillEffectItemUI::ApplySkillEffect() {
    engine::Text* line = label_SkillEffect.get();
    // No line to show leaves no line tween to move the banner on: it is done at once.
    if (index >= static_cast<int>(datas.size()) || !line) return OnSkillEffectComplete();
    line->gameObject()->SetActive(true);
    UIUtil::SetText(line, datas[static_cast<size_t>(index)].stringTID);
    UIUtil::SetColor(line, EffectColor(info ? info->fxType() : Skill::FXType::None));
    Restart(dotEffLabelFade.get());
    Restart(dotEffLabelMove.get());
}

// With two effects, the first call raises index to 1 and shows the second line; the next raises it
// to 2 and ends the banner. With no effects, the first call already ends it.
void SkillEffectItemUI::OnSkillEffectComplete() {
    ++index;
    if (index < static_cast<int>(datas.size())) return ApplySkillEffect();
    index = 0;
    if (engine::Text* line = label_SkillEffect.get()) line->gameObject()->SetActive(false);
    // Called last, with index reset and the line hidden, so the listener may Apply the next record
    // to this same banner at once.
    if (onEffectComplete) onEffectComplete(*this);
}
