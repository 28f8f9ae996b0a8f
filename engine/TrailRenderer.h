#pragma once
#include <deque>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

// A trail behind a moving object: while the component is enabled on an active object and
// emitting, each frame's world position is kept for `time` seconds. No line is drawn.
class TrailRenderer : public Component, public Authored {
  public:
    float time = 0.3f;
    bool emitting = true;

    // Drops every kept position.
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const { return points_[index].position; }

    void Fields(FieldVisitor& v) override;

  protected:
    void LateUpdate() override;

  private:
    struct Point {
        Vector3 position;
        float born;
    };
    std::deque<Point> points_;
};

}  // namespace engine
