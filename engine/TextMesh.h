#pragma once
#include <string>

#include "engine/Authored.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/FieldVisitor.h"

namespace engine {

// A text standing in the scene (a sign over a player). This host draws no scene, so the text and
// its look are kept as plain state. Authored as {"type": "TextMesh", "text": "...", "color": [...]}.
class TextMesh : public Component, public Authored {
  public:
    std::string text;
    Color color = Color::white();
    float characterSize = 1.0f;

    void Fields(FieldVisitor& v) override {
        v.Field("text", text);
        v.Field("color", color);
        v.Field("characterSize", characterSize);
    }
};

}  // namespace engine
