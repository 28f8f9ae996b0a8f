#include "engine/TrailRenderer.h"

#include "engine/FieldVisitor.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace engine {

void TrailRenderer::Fields(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("emitting", emitting);
}

void TrailRenderer::LateUpdate() {
    // Only a drawn frame shows the trail: until frames are drawn it keeps no position.
    if (!Screen::framesDrawn()) return Screen::LateUpdateOnceDrawn(*this);
    float now = Time::time();
    while (!points_.empty() && now - points_.front().born > time) points_.pop_front();
    if (emitting) points_.push_back({transform()->position(), now});
}

}  // namespace engine
