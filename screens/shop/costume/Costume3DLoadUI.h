#pragma once
#include <memory>

#include "engine/Authored.h"
#include "screens/common/IPlayerDragView.h"
#include "ui/UIBase.h"

class CostumeSetInfo;
class PlayerModelViewer;
namespace engine {
struct PointerEventData;
}

// The costume screen's preview: the shown player in the shown costume before the lobby backdrop,
// dressed for the card's level; the screen's drag zone turns it and touches it.
class Costume3DLoadUI : public UIBase, public engine::Authored, public IPlayerDragView {
  public:
    Costume3DLoadUI();
    ~Costume3DLoadUI() override;

    void Init() override;
    void Clear3D();
    // The shown player, the shown costume and the card's level; nothing without info.
    void Apply(const CostumeSetInfo* info);
    void Apply(int TID, int costume, int level);
    void ApplyTouch() override;
    void OnDragRotate(const engine::PointerEventData& eventData) override;

    PlayerModelViewer* viewer() const { return viewer_.get(); }

    void Fields(engine::FieldVisitor&) override {}

  private:
    std::unique_ptr<PlayerModelViewer> viewer_;
};
