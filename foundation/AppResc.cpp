/*
 * Asks AssetLoader on each call, leaving caching to it; a failed load gives null.
 */
#include "foundation/AppResc.h"

#include "foundation/AssetLoader.h"

engine::GameObject* AppResc::smallCard() {
    return AssetLoader::LoadAsset<engine::GameObject>("UI/Common", "PlayerSmallCard");
}

engine::GameObject* AppResc::largeCard() {
    return AssetLoader::LoadAsset<engine::GameObject>("UI/Common", "PlayerLargeCard");
}
