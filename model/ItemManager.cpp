#include "model/ItemManager.h"

void ItemManager::Initialize() {}
