/*
 * Keeps the name of the clip that plays, where empty means none: Play sets it, Stop clears it, and
 * Start may play the default.
 */
#include "engine/Animation.h"

#include "engine/templates/FieldVisitor.h"

namespace engine {

bool Animation::Play() { return Play(clip); }

bool Animation::Play(std::string_view name) {
    // A refused call leaves the clip already playing as it was.
    if (name.empty()) return false;
    playing_ = name;
    return true;
}

void Animation::Stop() { playing_.clear(); }

void Animation::Fields(FieldVisitor& v) {
    v.Field("clip", clip);
    v.Field("playAutomatically", playAutomatically);
}

void Animation::Start() {
    if (playAutomatically) Play();
}

}  // namespace engine
