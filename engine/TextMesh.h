#pragma once
#include <string>

#include "engine/Authored.h"
#include "engine/Color.h"
#include "engine/Component.h"

namespace engine {

// A text standing in the scene (a sign over a player): where frames are drawn, its line faces the
// camera centred on its object, `characterSize` setting its height (engine::render::SignLayer).
// Authored as {"type": "TextMesh", "text": "...", "color": [...], "characterSize": 0.1}.
class TextMesh : public Component, public Authored {
  public:
    std::string text;
    Color color = Color::white();
    float characterSize = 1.0f;

    void Fields(FieldVisitor& v) override;
};

}  // namespace engine
