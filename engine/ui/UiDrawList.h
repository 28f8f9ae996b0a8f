#pragma once
#include <vector>

#include "engine/Rect.h"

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
// The list is kept until the object tree changes (World::hierarchyVersion), so hit tests and
// frames with a still tree cost no walk.
class UiDrawList {
  public:
    static const std::vector<DrawnGraphic>& Current();
    // For each entry of Current(), in its order, a screen rectangle that holds every point the
    // graphic can be hit at (its corners' bounds, a little widened); kept until a transform moves
    // or the tree changes. Hit tests reject on it before the exact test.
    static const std::vector<Rect>& HitBounds();

  private:
    static std::vector<DrawnGraphic> Build();
};

}  // namespace engine
