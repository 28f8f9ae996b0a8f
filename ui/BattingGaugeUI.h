#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

class UIRawImageUV;
namespace engine {
class Transform;
}
namespace Match {
class Player;
}

// The batting gauge: set up for the batter at Ready2Hit, it turns the pitch's progress into the
// gauge value the match grades a swing by, and at the swing result shows where the swing stopped.
class BattingGaugeUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    // The timing marker hidden, the batter's gauge areas, the marker on the batter's side.
    void ReadyGauge();
    // The match's gauge areas from the batter's contact.
    void SetAreaData();
    // Every area image cut to its width and placed at the gauge centre; effects hidden.
    void SetGaugeArea();
    void SetGaugeArea(int index, float center, float width);
    void SetAlign();
    // The match's gauge value becomes 1 - value (while the bar is not cut below 0).
    void SetGauge(float value);
    // The swing's progress curve: slow at first, then accelerating.
    static float ACCEL(float ratio);
    // The gauge value of this moment of the pitch.
    void OnUpdateGauge();
    // Freezes the gauge at the swing and shows where it stopped, once per pitch.
    void OnSwingResult();
    // Shown from Ready2Hit to ControlEnd.
    using UIBase::SetActive;
    void SetActive(GameStateType state);

    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType) override {}

    float gaugeValue() const;
    bool updateGauge = false;
    bool bSwing = false;
    std::function<void()> onAutoSwing;

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<engine::GameObject> timingGroup;
    engine::Handle<engine::Transform> pos_Left, pos_Right;
    std::vector<engine::Handle<UIRawImageUV>> imgArea;
    engine::Handle<UIRawImageUV> imgBar;
    engine::Handle<engine::GameObject> efxGroup, excellEfxGroup;
    // The batter of the pitch being gauged; match players live as long as the match's panels.
    const Match::Player* currBatter = nullptr;
};
