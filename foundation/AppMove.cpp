#include "foundation/AppMove.h"

void AppMove::Clear() {}
