#pragma once
#include <vector>

#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "match/situation/PitchingPredictionData.h"
#include "ui/UIBase.h"

// The small marker of the chosen pitch's strike-zone area, shown whenever the pitching panel is.
class PitcherSelDirectionSlotUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    // One highlight per area 0 to 3.
    struct SelectDirectionSlotUI {
        std::vector<engine::Handle<engine::GameObject>> sprite_Slots;
        void Init() { Reset(); }
        void Reset();
        void Apply(const Match::PitchingPredictionData* data);
    };

    void Init() override { uiSelDirectionSlot.Init(); }
    void Clear() override { uiSelDirectionSlot.Reset(); }
    // All marks off, then the suggestion's area on.
    void Apply(const Match::PitchingPredictionData* data) { uiSelDirectionSlot.Apply(data); }

    using UIBase::SetActive;
    void SetActive(GameStateType) { SetActive(true); }
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}

    SelectDirectionSlotUI uiSelDirectionSlot;

    void Fields(engine::FieldVisitor& v) override;
};
