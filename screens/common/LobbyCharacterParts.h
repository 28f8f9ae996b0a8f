#pragma once
#include "foundation/AsyncAsset.h"

namespace engine {
class GameObject;
}
namespace Unit {
class CharacterControllerUnits;
}

// Dresses a character outside the match: its parts shown as the lobby shows them, then each
// costume part of the card's level loaded and put on the model's bones. The lobby's viewers, the
// level-up presentation and the new-player scene dress theirs this one way.
class LobbyCharacterParts {
  public:
    // The model's character units, null without them. The part loads go to `loader` under
    // `assetIndex`, each answering `onPart` (which calls Attach; a load may answer at once).
    static Unit::CharacterControllerUnits* Apply(engine::GameObject* model, int playerTID, int costumeNo,
                                                 int playerLevel, AsyncAsset& loader, int assetIndex,
                                                 AsyncAssetData::dgOnAsyncLoadResult onPart);
    // The loaded part on its slot in place of what the slot held, bound to the model's bones; null
    // when the model has no slot for it. The loaded copy is destroyed either way.
    static engine::GameObject* Attach(engine::GameObject* model, AsyncAssetData& data);
};
