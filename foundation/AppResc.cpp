#include "foundation/AppResc.h"

#include "startup/AssetLoader.h"

engine::GameObject* AppResc::smallCard() { return AssetLoader::LoadObject("UI/Common", "PlayerSmallCard"); }

engine::GameObject* AppResc::largeCard() { return AssetLoader::LoadObject("UI/Common", "PlayerLargeCard"); }
