#pragma once
#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/ui/Canvas.h"

// One depth layer of a UI root: its canvas sorts by the layer's depth.
class DepthUnit : public engine::Component, public engine::Authored {
  public:
    // Makes the canvas override the inherited sorting with the depth as its sorting order.
    void SetDepth(int value);
    int depth() const { return depth_; }
    engine::Canvas* canvas() const { return canvas_.get(); }

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<engine::Canvas> canvas_;
    int depth_ = 0;
};
