#pragma once
#include "ui/OptionRegister.h"
#include "ui/TweenListPlayer.h"

namespace engine {
class GameObject;
}

namespace Zelt::UI {

// Colour ids of the UI tween lists resolve through the option register.
struct OptionRegisterColors {
    static engine::Color Get(int id) { return OptionRegister::GetColor(id); }
};

// The UI's tween list player. The static forms act on the player of an object, when it has one.
class UITweener : public TweenListPlayer<OptionRegisterColors> {
  public:
    using TweenListPlayer::Play;
    using TweenListPlayer::PlayForward;
    using TweenListPlayer::PlayReverse;
    using TweenListPlayer::Stop;
    static void Play(engine::GameObject* go, bool bForward);
    static void PlayForward(engine::GameObject* go);
    static void PlayReverse(engine::GameObject* go);
    static void Stop(engine::GameObject* go);
};

}  // namespace Zelt::UI
