#include "engine/Animation.h"

namespace engine {

bool Animation::Play() { return Play(clip); }

bool Animation::Play(std::string_view name) {
    if (name.empty()) return false;
    playing_ = name;
    return true;
}

void Animation::Stop() { playing_.clear(); }

void Animation::Start() {
    if (playAutomatically) Play();
}

}  // namespace engine
