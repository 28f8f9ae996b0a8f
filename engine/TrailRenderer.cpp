#include "engine/TrailRenderer.h"

#include "engine/FieldVisitor.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void TrailRenderer::Fields(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("emitting", emitting);
}

void TrailRenderer::LateUpdate() {
    float now = Time::time();
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
    if (emitting) points_.push_back({transform()->position(), now});
}

}  // namespace engine
