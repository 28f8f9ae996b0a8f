#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

class BatterPredictButtonUI;

// Four zone area buttons for choosing where to swing. The panel stays hidden in play; the
// tutorial swings through OnClickPrediction.
class BatterPredictUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    // Every button passes its area to OnClickPrediction.
    void Init() override;
    void Clear() override;
    // No swing area yet; each of the first four buttons shows the batter's contact value for its
    // area, further buttons 0.
    void Apply();
    void OnClickPrediction(int area);
    using UIBase::SetActive;
    void SetActive(GameStateType) { UIBase::SetActive(false); }

    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType) override {}
    void OnExit(GameStateType) override {}

    BatterPredictButtonUI* button(size_t i) const {
        return i < btnPitchLocation.size() ? btnPitchLocation[i].get() : nullptr;
    }
    std::function<void(int)> onSwing;
    bool isSelect = false;

    void Fields(engine::FieldVisitor& v) override;

  private:
    std::vector<engine::Handle<BatterPredictButtonUI>> btnPitchLocation;
};
