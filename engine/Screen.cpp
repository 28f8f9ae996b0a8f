#include "engine/Screen.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 320.0f;
    Rect safeArea{0, 0, 1280, 720};
};
ScreenState g_screen;

}  // namespace

int Screen::width() { return g_screen.width; }
int Screen::height() { return g_screen.height; }
float Screen::dpi() { return g_screen.dpi; }
Rect Screen::safeArea() { return g_screen.safeArea; }

void Screen::SetResolution(int width, int height) {
    g_screen.width = width > 0 ? width : 1;
    g_screen.height = height > 0 ? height : 1;
    g_screen.safeArea = Rect(0, 0, static_cast<float>(g_screen.width), static_cast<float>(g_screen.height));
}

void Screen::SetSafeArea(Rect area) { g_screen.safeArea = area; }
void Screen::SetDpi(float dpi) { g_screen.dpi = dpi; }
void Screen::Reset() { g_screen = ScreenState{}; }

}  // namespace engine
