/*
 * Carries each optional effect as a true or false flag, then the bloom's intensity, which has a
 * place only once the flag has created the bloom.
 */
#include "engine/PostProcessVolume.h"

#include "engine/FieldVisitor.h"

namespace engine {
namespace {

template <typename Effect>
void Held(FieldVisitor& v, std::string_view name, std::optional<Effect>& effect) {
    bool held = effect.has_value();
    v.Field(name, held);
    // An effect already present keeps its settings; a new one starts from its defaults.
    if (held && !effect) effect.emplace();
    if (!held) effect.reset();
}

}  // namespace

void PostProcessVolume::Fields(FieldVisitor& v) {
    Held(v, "depthOfField", profile.depthOfField);
    Held(v, "bloom", profile.bloom);
    if (profile.bloom) v.Field("bloomIntensity", profile.bloom->intensity);
}

}  // namespace engine
