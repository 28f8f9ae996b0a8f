/*
 * Stores a layer's depth and applies it to its canvas.
 */
#include "foundation/DepthUnit.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Canvas.h"

void DepthUnit::SetDepth(int value) {
    // The depth is kept even when there is no canvas to sort.
    depth_ = value;
    if (engine::Canvas* c = canvas_.get()) {
        c->SetOverrideSorting(true);
        c->SetSortingOrder(value);
    }
}

void DepthUnit::Fields(engine::FieldVisitor& v) {
    v.Ref("canvas", canvas_);
    v.Field("depth", depth_);
}
