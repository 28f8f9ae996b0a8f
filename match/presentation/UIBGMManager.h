#pragma once
#include "engine/Object.h"
#include "foundation/TSoundManager.h"
#include "match/presentation/BGMSoundType.h"

namespace engine {
class GameObject;
}  // namespace engine

// The lobby's music: the tracks Main_1 to Main_3 of the sound list, taking turns.
class UIBGMManager : public TSoundManager<BGMSoundType> {
  public:
    // Creates "UIBGM" under parent (once), starts the player on it and registers every track with
    // a sound list row whose clip loads; the turn starts after Main_1 or Main_2, chosen at random.
    bool Initialize(engine::GameObject* parent);
    // The next registered track in the turn Main_1, Main_2, Main_3: the one playing now fades out
    // (rate 0.5) when it is another, and the new one fades in over 0.5 s unless it already plays.
    void PlayRandom();
    // Stops all music at once.
    void StopBGM() { StopAll(0.5f); }
    // Destroys the player and the "UIBGM" object.
    void Destroy();

    engine::Handle<engine::GameObject> goUIBGMRoot;
    BGMSoundType eCurPlayType = BGMSoundType::Max;
};
