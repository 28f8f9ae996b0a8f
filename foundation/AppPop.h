#pragma once
#include "foundation/Singleton.h"

class AppPop : public Singleton<AppPop> {};
