#pragma once
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class PlayerBase;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One small card of a section's position summary: the grade's background and the level.
class LineupPositionCardItemUI : public UIBase, public engine::Authored {
  public:
    void Apply(const PlayerBase& player);

    engine::Handle<engine::GameObject> img_Card;
    engine::Handle<engine::Text> label_Text;

    void Fields(engine::FieldVisitor& v) override;
};
