#pragma once
#include <functional>
#include <memory>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class PlayerBase;
class PlayerGroupUI;
class PlayerListGroupUI;
class RosterSetInfo;
namespace engine {
class GameObject;
}

// The roster screen: the player list on one side, the selected player's area on the other. Every
// touch goes up to the main sub-scene.
class RosterMainSceneUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Apply(const RosterSetInfo& setInfo);
    void Adjust(const RosterSetInfo& setInfo);
    // Shows or hides the selected player's area (it hides behind item boxes).
    void OnActive3D(bool bActive);
    // The 3D viewer's group on the selected player's area, or null.
    PlayerGroupUI* playerGroup() const;

    std::function<void(const std::shared_ptr<PlayerBase>&)> onClickItem, onClickDetailPopup, onClickCostume;
    std::function<void(int)> onClickFilter;
    engine::Handle<PlayerListGroupUI> lstGroupUI;
    engine::Handle<engine::GameObject> playerGroupUi;

    void Fields(engine::FieldVisitor& v) override;

  private:
    // The viewer shows the selected player.
    void ApplyPlayer(const std::shared_ptr<PlayerBase>& pb);
};
