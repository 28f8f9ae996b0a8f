#pragma once
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class AbilityGroupUI;
class PlayerBase;
namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The selected player's strengths and weaknesses in the lineup's information area.
class LineupAbilityGroupUI : public UIBase, public engine::Authored {
  public:
    // Makes the ability widget under its root.
    void Init() override;
    // A player without an ability record leaves the widget as it was.
    void Apply(const PlayerBase& pb);

    engine::Handle<engine::Text> label_Ability;
    engine::Handle<engine::GameObject> go_AbilityRoot;
    engine::Handle<AbilityGroupUI> abilityGroupUI;

    void Fields(engine::FieldVisitor& v) override;
};
