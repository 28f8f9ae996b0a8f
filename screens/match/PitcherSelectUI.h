#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/templates/Authored.h"
#include "match/core/IGameStateUI.h"
#include "match/core/PitchingPredictionData.h"
#include "ui/StickDirections.h"
#include "ui/UIBase.h"

class PitcherRerollUI;
class PitcherSelectSlotUI;
class PitcherSlotItemUI;
namespace Match {
class PitchingPredictionList;
}

// The pitch selection panel: the catcher's suggestions as up to eight slots around the stick,
// one per stick direction and two per zone area; pointing the stick at a slot chooses its pitch,
// the ready gauge fills while it is held, and the reroll button offers one new set. The pitching
// panel owns it and reacts to its three callbacks.
class PitcherSelectUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    // Slot k answers stick direction k; the reroll and ready panels report to this one.
    void Init() override;
    void InitItem();
    void Clear() override;
    const std::vector<PitcherSlotItemUI*>& GetDicSlotList(PitchDirectionType area);
    PitcherSlotItemUI* GetSlot(StickDirections dir) const;
    // Laid out anew from the match's suggestions.
    void Apply(bool isReroll);
    void Reset();
    // Each suggestion on a slot of its area drawn at random, the other one when that is taken.
    void SetSlot(const Match::PitchingPredictionList& list);
    void SetReroll(bool isReroll);
    void ResetSelect();
    // Highlights the slot the stick points at and reports its pitch; none in the dead zone.
    void SetSelect(StickDirections dir);
    // Pointing at the empty slot of an area with one suggestion selects the filled one.
    void GetSelectDirection(StickDirections& dir);
    void OnSelectPitch(const Match::PitchingPredictionData& data);
    void SetReadyGauge(const Match::PitchingPredictionData& data);
    void OnSelectNext();
    void OnReroll();

    // Shown only in Ready2Hit while the user's side fields.
    using UIBase::SetActive;
    void SetActive(GameStateType state);
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType) override {}

    std::function<void(const Match::PitchingPredictionData&)> onSelectPitch;
    std::function<void()> onSelectNext, onReroll;
    std::vector<engine::Handle<PitcherSlotItemUI>> itemUI;
    engine::Handle<PitcherRerollUI> rerollUI;
    engine::Handle<PitcherSelectSlotUI> selectSlotUI;

    void Fields(engine::FieldVisitor& v) override;

  private:
    std::map<PitchDirectionType, std::vector<PitcherSlotItemUI*>> dicItem;
};
