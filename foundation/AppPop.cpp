#include "foundation/AppPop.h"
