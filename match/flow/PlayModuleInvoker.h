#pragma once
#include "engine/Component.h"

namespace Match {

// Hosts a play module's delayed calls by name, so they stop with the module's scene object.
class PlayModuleInvoker : public engine::Component {};

}  // namespace Match
