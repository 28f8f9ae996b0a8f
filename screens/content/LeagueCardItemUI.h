#pragma once
#include <memory>

#include "engine/Authored.h"
#include "tables/PlayerTypes.h"
#include "ui/UIBase.h"

class PlayerBase;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One card of a stored lineup: the small card with its level, the position, the name and the
// slot number.
class LeagueCardItemUI : public UIBase, public engine::Authored {
  public:
    // Nothing for no card.
    void Apply(const std::shared_ptr<PlayerBase>& playerBase);
    void SetPosition(PlayerPosition type);

    engine::Handle<engine::Text> label_SlotIndex, label_Position, label_Name;
    engine::Handle<engine::GameObject> cardRoot;

    void Fields(engine::FieldVisitor& v) override;
};
