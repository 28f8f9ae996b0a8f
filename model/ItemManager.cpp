#include "screens/shop/ItemManager.h"

void ItemManager::Initialize() {}
