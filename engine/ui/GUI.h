#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Texture;

// How an immediate-mode control looks: its text's size, colour and alignment, and the fill
// behind it (none when clear).
struct GUIStyle {
    int fontSize = 14;
    Color textColor = Color(1, 1, 1, 1);
    Color background = Color(0, 0, 0, 0);
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool operator==(const GUIStyle&) const = default;
};

// Immediate-mode controls: a component calls them every frame it wants them on screen, with
// rectangles in screen pixels from the top-left corner. What was called in the latest frame is
// drawn over the UI. A button reports true in the frame the pointer is let go over it, after it went
// down over the same button.
class GUI {
  public:
    struct Control {
        enum class Kind { Box, Label, Button };
        Kind kind;
        Rect position;  // from the top-left corner
        std::string text;
        GUIStyle style;
        std::shared_ptr<const Texture> image;
    };

    static void Box(Rect position, std::string_view text, const GUIStyle& style);
    static void Label(Rect position, std::string_view text, const GUIStyle& style);
    static bool Button(Rect position, std::string_view text, const GUIStyle& style);
    static bool Button(Rect position, std::shared_ptr<const Texture> image, const GUIStyle& style);

    // The controls of the latest frame that called any, in call order; empty once a frame has
    // passed without one.
    static std::vector<Control> controls();
    // A control's rectangle in screen coordinates (y up), where pointers and the UI live.
    static Rect ScreenRect(Rect position);
    static void Reset();

  private:
    static Control& Add(Control::Kind kind, Rect position, std::string_view text, const GUIStyle& style);
    static bool Pressed(Rect position);
};

}  // namespace engine
