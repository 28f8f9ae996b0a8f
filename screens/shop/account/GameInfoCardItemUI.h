#pragma once
#include "engine/templates/Authored.h"
#include "ui/UIBase.h"

class PlayerBase;
namespace engine {
class Text;
}

// One lineup card of the game-info tab: position, name and (for the own account) level.
class GameInfoCardItemUI : public UIBase, public engine::Authored {
  public:
    void Apply(const PlayerBase& player, bool own);

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<engine::Text> label_Position, label_Name, label_Level;
};
