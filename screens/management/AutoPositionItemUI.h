#pragma once
#include <memory>
#include <string>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class PlayerBase;
enum class PlayerPosition;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// One starter on the wizard's result page: card, batting slot, name and fielding position.
class AutoPositionItemUI : public UIBase, public engine::Authored {
  public:
    void Apply(std::shared_ptr<PlayerBase> pb);
    // The position's common string; empty without a position row.
    static std::string GetPositionString(PlayerPosition position);

    std::shared_ptr<PlayerBase> playerBase;
    engine::Handle<engine::GameObject> cardRoot;
    engine::Handle<engine::Text> label_Index, label_Position, label_Name;

    void Fields(engine::FieldVisitor& v) override;
};
