#include "foundation/GameSetting.h"

int GameSetting::skinNo() { return 0; }
