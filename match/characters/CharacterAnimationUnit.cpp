/*
 * Reads and writes the clip pairs through a temporary list, since the loaded clips themselves are
 * not authored, only their asset names.
 */
#include "match/characters/CharacterAnimationUnit.h"

#include "engine/FieldVisitor.h"
#include "engine/animation/AnimationClip.h"

void CharacterAnimationUnit::Fields(engine::FieldVisitor& v) {
    v.Field("charName", charName_);
    // Clips added through AddList have no asset name, so the names are padded with empty ones.
    clipNames_.resize(clips.size());
    struct Pair {
        std::string target;
        std::string clip;
    };
    std::vector<Pair> pairs;
    for (size_t i = 0; i < clips.size(); ++i) pairs.push_back({clips[i].targetName, clipNames_[i]});
    v.List("clips", pairs, [](engine::FieldVisitor& item, Pair& pair) {
        item.Field("targetName", pair.target);
        item.Field("clip", pair.clip);
    });
    if (!v.reading()) return;
    clips.clear();
    clipNames_.clear();
    for (Pair& pair : pairs) {
        AddList(pair.target, pair.clip.empty() ? nullptr : engine::AnimationClip::Load(pair.clip));
        // Kept even when the load failed, so both lists stay aligned by index.
        clipNames_.push_back(pair.clip);
    }
}
