#pragma once
#include <array>
#include <string_view>

#include "engine/Authored.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Vector3.h"

namespace engine {

// A drop shadow behind the graphic on the same object: copies of it in the effect colour, offset
// by the distance. The style says how many copies: one (Shadow), three along the distance
// (Shadow3), four around (Outline) or eight around (Outline8). The host keeps the state; the
// screen renderer draws it.
class Shadow : public Component, public Authored {
  public:
    enum class Style { Shadow, Shadow3, Outline, Outline8 };
    static constexpr std::array<std::string_view, 4> StyleNames{"Shadow", "Shadow3", "Outline", "Outline8"};

    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};
    bool useGraphicAlpha = true;
    Style style = Style::Shadow;

    // The shadow on the object that is not an outline (an outline is a shadow too), or null; the
    // Ensure form adds one when missing.
    static Shadow* On(GameObject* go);
    static Shadow* Ensure(GameObject* go);

    // The offsets of the copies, in drawing order.
    std::vector<Vector2> CopyOffsets() const;
    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
