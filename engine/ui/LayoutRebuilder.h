#pragma once

namespace engine {

class RectTransform;

// Lays out rectangles: sizes are gathered bottom-up and set top-down, horizontal before vertical.
// Changes mark the nearest layout root (the topmost of a chain of layout groups above the changed
// element); marked roots are rebuilt by the canvases once per frame, after the late updates, or at
// once by ForceRebuildLayoutImmediate. Marks made during a rebuild are ignored.
class LayoutRebuilder {
  public:
    static void MarkLayoutForRebuild(RectTransform* rect);
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Drops the mark of a rectangle being destroyed, so marks never pile up between rebuilds.
    static void Forget(RectTransform* rect);
    // Rebuilds every marked root that is still alive and active.
    static void RebuildPending();
    static bool hasPending();
    static bool isRebuilding();
};

}  // namespace engine
