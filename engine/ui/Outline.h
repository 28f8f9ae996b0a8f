#pragma once
#include "engine/ui/Shadow.h"

namespace engine {

// An outline: a shadow of four copies around the graphic.
class Outline : public Shadow {
  public:
    Outline() { style = Style::Outline; }
};

}  // namespace engine
