/*
 * Reports success from Initialize and keeps no state of its own.
 */
#include "foundation/AppString.h"

bool AppString::Initialize() { return true; }

void AppString::Destroy() {}
