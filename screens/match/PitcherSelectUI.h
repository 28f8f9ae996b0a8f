#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "match/situation/PitchingPredictionData.h"
#include "ui/Joystick_N.h"
#include "ui/UIBase.h"

class PitcherDetectUI;
class PitcherRerollUI;
class PitcherSelectSlotUI;
class PitcherSlotItemUI;
namespace Match {
class PitchingPredictionList;
}

// The catcher's suggestions as up to eight slots around the stick, two per strike-zone area (slot
// k answers stick direction k): pointing selects one (onSelectPitch), the ready gauge and the
// decision countdown end the ready phase (onSelectNext), the reroll button asks for new ones
// (onReroll), and the detection box shows the catcher's comments.
class PitcherSelectUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    void Init() override;
    void InitItem();
    void Clear() override;
    const std::vector<PitcherSlotItemUI*>& GetDicSlotList(PitchDirectionType area) const;
    PitcherSlotItemUI* GetSlot(StickDirections direction) const;
    // Reset, then the match's suggestions laid out with the catcher's comments and the countdown.
    void Apply(bool isReroll);
    void Reset();
    // Each suggestion on a random free slot of its area.
    void SetSlot(const Match::PitchingPredictionList& list);
    void SetDetect(const Match::PitchingPredictionList& list);
    void SetReroll(bool isReroll);
    // Ready gauge reset, every highlight off.
    void ResetSelect();
    // Highlights the slot the stick points at (the filled one of an area with one suggestion) and
    // reports its suggestion; the dead zone switches every highlight off.
    void SetSelect(StickDirections direction);
    void GetSelectDirection(StickDirections& direction) const;
    void OnSelectPitch(const Match::PitchingPredictionData* data);
    void SetReadyGauge(const Match::PitchingPredictionData* data);
    void OnSelectNext();
    void OnReroll();

    // Shown in Ready2Hit while the user's side fields.
    using UIBase::SetActive;
    void SetActive(GameStateType state);
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType) override {}

    std::function<void(const Match::PitchingPredictionData*)> onSelectPitch;
    std::function<void()> onSelectNext, onReroll;
    std::vector<engine::Handle<PitcherSlotItemUI>> itemUI;
    engine::Handle<PitcherDetectUI> detectUI;
    engine::Handle<PitcherRerollUI> rerollUI;
    engine::Handle<PitcherSelectSlotUI> selectSlotUI;
    std::map<PitchDirectionType, std::vector<PitcherSlotItemUI*>> dicItem;

    void Fields(engine::FieldVisitor& v) override;
};
