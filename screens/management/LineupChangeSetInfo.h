#pragma once
#include "engine/Component.h"

// A marker the lineup scene's templates may carry: it has no state and does nothing.
class LineupChangeSetInfo : public engine::Component {};
