#pragma once
#include <memory>

#include "engine/Authored.h"
#include "engine/Object.h"
#include "ui/UIBase.h"

class EmblemBase;
namespace Unit {
class EmblemBaseUI;
}
class PlayerBase;
class PlayerDragZone;
class PlayerLoadUI;

// The roster's group around the 3D viewer: the viewer, its drag zone and the club's emblem, which
// follows the account's worn emblems ("EmblemTakeon" refresh, registered while the group lives).
class PlayerGroupUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Apply(const std::shared_ptr<PlayerBase>& player);
    void Apply(const EmblemBase& emblem);
    // The account's emblem.
    void Adjust();

    PlayerLoadUI* playerLoadUI() const { return playerLoadUI_.get(); }
    PlayerDragZone* dragZone() const { return dragZone_.get(); }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void OnDestroy() override;

  private:
    engine::Handle<PlayerDragZone> dragZone_;
    engine::Handle<PlayerLoadUI> playerLoadUI_;
    engine::Handle<Unit::EmblemBaseUI> unit_EmblemBase;
};
