/*
 * Turns the device's safe area into anchors for a RectTransform. Start applies them once; later
 * changes need another call of Apply.
 */
#include "foundation/SafeArea.h"

#include "engine/Screen.h"

SafeArea::SafeArea()
    : screen(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())) {}

void SafeArea::Start() {
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    Apply();
}

void SafeArea::Apply() {
    if (!rectTransform) return;
    SafeAreaAnchor anchor = GetAnchor(isSafeArea);
    rectTransform->SetAnchors(anchor.anchorMin, anchor.anchorMax);
}

SafeArea::SafeAreaAnchor SafeArea::GetAnchor(bool safe) const {
    const engine::Rect area = engine::Screen::safeArea();
    const float w = screen.x, h = screen.y;
    // Fractions of the screen: on a height of 2000, an area from 100 with height 1800 gives 0.05
    // and 0.95.
    if (safe) return {{area.x / w, area.y / h}, {(area.x + area.width) / w, (area.y + area.height) / h}};
    return {{-area.x / w, -area.y / h}, {w / (area.x + area.width), h / (area.y + area.height)}};
}
