#pragma once
#include <vector>

namespace engine {

class Canvas;
class Graphic;

struct DrawnGraphic {
    Graphic* graphic;
    Canvas* sortingCanvas;  // the root or override-sorting canvas it is drawn with
};

// The order in which the UI is drawn: every active, enabled graphic under an enabled canvas,
// first drawn first. Sorting canvases (root canvases and nested ones that override sorting) are
// ordered camera canvases before overlay ones, then by sorting order, then by their place in the
// hierarchy; within one, graphics follow the hierarchy, parents before children.
class UiDrawList {
  public:
    static std::vector<DrawnGraphic> Build();
};

}  // namespace engine
