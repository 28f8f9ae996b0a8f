#pragma once
#include "engine/Authored.h"
#include "engine/Vector3.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

class PitchBallAnimationUI;
namespace engine {
class Image;
class Outline;
class Text;
class Transform;
}  // namespace engine
namespace Match {
struct PitchingPredictionData;
}

// The marker on the batter's screen that follows a pitch from the pitcher's indicator to the plate
// and, after a called ball or strike, stays where the pitch crossed the plate with the pitch's
// name and speed. The batting panel holds it as its child "BallPickerUI".
class MatchBallPickerUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    static constexpr float kPickerScale = 0.4f;

    void Init() override;
    void Clear() override;
    // Shown in Throw unless the pitch made a walk, in ThrowEnd after a called strike or ball; TurnEnd
    // keeps it; hidden otherwise.
    using UIBase::SetActive;
    void SetActive(GameStateType state);
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType) override {}

    // Both markers at the screen point of a field point.
    void SetPosition(float x, float y, float z);
    void SetPitchBall(int pitchTID);
    // The predicted pitch's name and its speed as the release grade scales it.
    void SetBall();
    void SetVelocity(const Match::PitchingPredictionData& data);
    bool IsBallActive(GameStateType state) const;
    void SetPitckerScale();
    // Where the marker is while the pitch flies: along the indicator's start to the aim by the
    // ball's progress to the plate; false before the ball has left the hand.
    bool BallPickingPosition(engine::Vector2& position) const;

    engine::Handle<PitchBallAnimationUI> uiPitchBall;
    engine::Handle<engine::Transform> trans_ResultPicker;
    engine::Handle<engine::Text> label_BallType, label_BallSpeed;
    engine::Handle<engine::Image> sprite_PickerScale;
    engine::Handle<engine::GameObject> goPitchKind;
    engine::Handle<engine::Outline> outline_Velocity;

    void Fields(engine::FieldVisitor& v) override;

  private:
    void MoveTo(engine::Vector2 point) { SetPosition(point.x, point.y, 0.0f); }
    void SetBallActive(bool value);
};
