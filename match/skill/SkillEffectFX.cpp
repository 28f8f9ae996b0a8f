/*
 * Puts a skill effect's template under its holder, plays it and leaves hiding to InactiveTimer.
 * Apply runs once per effect and settles the animation and length that Adjust uses to show the
 * same effect again. The timer's end goes through Rewind, so the next showing starts from the
 * first pose.
 */
#include "match/skill/SkillEffectFX.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/Resources.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/templates/Template.h"
#include "engine/ui/RectTransform.h"
#include "foundation/InactiveTimer.h"
#include "match/skill/SkillData.h"

void SkillEffectFX::StretchOver(engine::GameObject* go) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) rect->Stretch();
    go->transform()->SetLocalRotation(engine::Quaternion::identity());
}

// On failure the holder's active state, ani and length_ stay as they were.
bool SkillEffectFX::Apply(const SkillFXData& row) {
    const std::string name = std::string(path) + "/" + row.fxName;
    if (!engine::Resources::IsBareName(row.fxName) || !engine::Resources::Exists(name)) {
        engine::Log::Error("[FX] Not exist : path({0}), fxName({1})", path, row.fxName);
        return false;
    }
    engine::GameObject* effect = engine::Template::Instantiate(name, transform());
    if (!effect) return false;
    gameObject()->SetActive(true);
    StretchOver(effect);
    ani = effect->GetComponentInChildren<engine::Animation>();
    fxName = row.fxName;
    const auto clip = ani ? ani->defaultClip() : nullptr;
    // A missing clip or one of length 0 falls back to 1 second, so the holder does not vanish the
    // moment it is shown.
    length_ = clip && clip->length() > 0.0f ? clip->length() : kDefaultSeconds;
    if (ani) ani->Play();
    StartTimer();
    return true;
}

void SkillEffectFX::Adjust() {
    gameObject()->SetActive(true);
    if (engine::Animation* animation = ani.get()) animation->Play();
    StartTimer();
}

void SkillEffectFX::Finish() {
    // Break answers false when it had no timer to end, and then the holder is hidden here.
    if (!InactiveTimer::Break(gameObject())) gameObject()->SetActive(false);
}

void SkillEffectFX::StartTimer() {
    InactiveTimer::Active(
        gameObject(), length_, [this] { Rewind(); }, true);
}

void SkillEffectFX::Rewind() {
    engine::Animation* animation = ani.get();
    if (!animation) return;
    animation->Rewind();
    // Sample has to come between Rewind and Stop: it puts the rewound pose on the objects.
    animation->Sample();
    animation->Stop();
}
