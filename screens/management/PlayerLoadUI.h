#pragma once
#include <memory>

#include "engine/Authored.h"
#include "engine/Object.h"
#include "screens/common/IPlayerDragView.h"
#include "ui/UIBase.h"

class PlayerBase;
class PlayerModelViewer;
class headIK;
namespace engine {
class GameObject;
struct PointerEventData;
}  // namespace engine

// The roster's 3D viewer: the selected player, dressed, before the lobby backdrop. Once the model
// idles ("IDEL") its head follows goLook; a drag turns it and a touch makes it react, both only
// after its entrance.
class PlayerLoadUI : public UIBase, public engine::Authored, public IPlayerDragView {
  public:
    PlayerLoadUI();
    ~PlayerLoadUI() override;

    void Init() override;
    void Clear() override;
    // The card's player, effective costume and level; none does nothing.
    void Apply(const std::shared_ptr<PlayerBase>& player);
    void Apply(int tid, int costume, int level);
    void ApplyTouch() override;
    // Turns by the drag's horizontal movement; the head look stays only while the model faces
    // within 80 degrees of the look target.
    void OnDragRotate(const engine::PointerEventData& eventData) override;
    // Forgets the head look and destroys the model; the backdrop stays.
    void Clear3D();

    PlayerModelViewer* viewer() const { return viewer_.get(); }
    headIK* ik() const { return ik_.get(); }

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void LateUpdate() override;

  private:
    engine::Handle<engine::GameObject> goLook;
    engine::Handle<headIK> ik_;
    std::unique_ptr<PlayerModelViewer> viewer_;
};
