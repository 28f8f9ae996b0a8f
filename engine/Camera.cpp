/*
 * Converts points by way of viewport space: world to screen goes through WorldToViewportPoint and
 * ViewportToScreenPoint, and screen to world takes the opposite steps. Both directions share
 * HalfExtent, so they use the same projection and undo each other at the same depth. Render hands
 * the camera to a hook and does nothing until that hook and a target texture are set.
 */
#include "engine/Camera.h"

#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Quaternion.h"
#include "engine/RenderTexture.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

namespace engine {

float Camera::aspect() const {
    return pixelHeight() > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()) : 1.0f;
}

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width(); }

int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height(); }

void Camera::Render() {
    if (targetTexture && renderToTexture) renderToTexture(*this);
}

Vector2 Camera::HalfExtent(float z) const {
    // An orthographic view has the same size at every depth, while a perspective one grows with z:
    // at 60 degrees and depth 10, half the height is 10 * tan(30 degrees), about 5.77.
    const float halfHeight =
        orthographic ? orthographicSize : z * std::tan(fieldOfView * 0.5f * 3.14159265f / 180.0f);
    return {halfHeight * aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    // Only position and rotation are undone; the transform's scale has no part in the view.
    const Vector3 local = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
    const Vector2 half = HalfExtent(local.z);
    // A perspective view has no extent at depth 0, so the centre is returned instead of dividing
    // by zero.
    if (half.x == 0.0f || half.y == 0.0f) return {0.5f, 0.5f, local.z};
    // With a half width of 10, a point 5 to the right of the axis lands at 0.5 + 0.5 * 0.5 = 0.75.
    return {0.5f + local.x / half.x * 0.5f, 0.5f + local.y / half.y * 0.5f, local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Vector2 half = HalfExtent(viewport.z);
    // The reverse mapping: 0.75 at a half width of 10 gives 0.25 * 2 * 10 = 5.
    const Vector3 local{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()),
            viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const float w = static_cast<float>(pixelWidth());
    const float h = static_cast<float>(pixelHeight());
    return {w > 0 ? screen.x / w : 0.0f, h > 0 ? screen.y / h : 0.0f, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

void Camera::Fields(FieldVisitor& v) {
    v.Field("fieldOfView", fieldOfView);
    v.Field("depth", depth);
    v.Field("cullingMask", cullingMask);
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
    v.Field("orthographic", orthographic);
    v.Field("orthographicSize", orthographicSize);
    v.Enum("clearFlags", clearFlags, ClearFlagsNames);
    v.Field("backgroundColor", backgroundColor);
    v.Field("targetTexture", targetTexture);
}

}  // namespace engine
