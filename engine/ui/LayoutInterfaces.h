#pragma once

namespace engine {

// What the layout system asks of components. A component takes part while it is active and enabled.
//
// A layout element reports sizes along both axes; negative values mean "no opinion". Of several
// elements on one object, the one with the highest priority decides each size; among equals the
// largest value wins.
class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    // Called bottom-up (children first) before the sizes are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1.0f; }
    virtual float preferredWidth() const { return -1.0f; }
    virtual float flexibleWidth() const { return -1.0f; }
    virtual float minHeight() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    virtual float flexibleHeight() const { return -1.0f; }
    virtual int layoutPriority() const { return 0; }
};

// Sets rectangles, top-down: all horizontal values first, then all vertical ones.
class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its children's rectangles (layout groups).
class ILayoutGroup : public ILayoutController {};

// A controller of its own rectangle (size fitters); it runs before the groups of its object.
class ILayoutSelfController : public ILayoutController {};

// An object that layout groups leave alone.
class ILayoutIgnorer {
  public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
