#pragma once
#include <functional>

#include "engine/Authored.h"
#include "engine/Object.h"
#include "ui/UIBase.h"

class Costume3DLoadUI;
class CostumeBottomGroupUI;
class CostumeCenterGroupUI;
class CostumeSetInfo;
class CostumeTopGroupUI;
class PlayerDragZone;

// The costume screen's panel: the preview with its drag zone, the costume money and the exit at
// the top, the arrows in the centre, the dots, texts, remaining time and state button at the
// bottom. Its clicks go up to the bound callbacks; the back key leaves for the scene the costume
// screen came from.
class CostumeMainSceneUI : public UIBase, public engine::Authored {
  public:
    void Init() override;
    void Apply(const CostumeSetInfo* info);
    // Apply without the drag zone.
    void Adjust(const CostumeSetInfo* info);
    // The three groups only: the preview stays.
    void AdjustUI(const CostumeSetInfo* info);
    bool Shuts() override;

    std::function<void()> onClickExit, onClickLeft, onClickRight, onClickChange, onClickBuy, onTimeEnd;

    Costume3DLoadUI* ui3DLoad() const { return ui3DLoad_.get(); }
    PlayerDragZone* dragZone() const { return dragZone_.get(); }
    CostumeTopGroupUI* uiTopGroup() const { return uiTopGroup_.get(); }
    CostumeCenterGroupUI* uiCenterGroup() const { return uiCenterGroup_.get(); }
    CostumeBottomGroupUI* uiBottomGroup() const { return uiBottomGroup_.get(); }

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<Costume3DLoadUI> ui3DLoad_;
    engine::Handle<PlayerDragZone> dragZone_;
    engine::Handle<CostumeTopGroupUI> uiTopGroup_;
    engine::Handle<CostumeCenterGroupUI> uiCenterGroup_;
    engine::Handle<CostumeBottomGroupUI> uiBottomGroup_;
};
