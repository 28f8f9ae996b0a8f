/*
 * Initialize has nothing to reset, as the manager holds no fields.
 */
#include "screens/shop/CostumeManager.h"

void CostumeManager::Initialize() {}
