/*
 * Both calls are empty, as the manager holds no fields.
 */
#include "screens/shop/InvenManager.h"

void InvenManager::Initialize() {}

void InvenManager::Destroy() {}
