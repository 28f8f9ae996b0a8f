#include "model/CardManager.h"

void CardManager::Initialize(int) {}

void CardManager::Destroy() {}
