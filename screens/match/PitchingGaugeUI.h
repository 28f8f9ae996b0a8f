#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "match/flow/PitchingSetInfo.h"
#include "ui/UIBase.h"

class UIRawImageUV;
namespace engine {
class Transform;
}
namespace Match {
class Player;
}

// The pitching gauge: once the ready phase is over its bar climbs towards the gauge's centre (slowly
// at first, then faster) over the length of the pitcher's throwing motion; the grade areas of the
// pitch's control sit around the centre. When the bar runs full the pitch is thrown (onPitching).
class PitchingGaugeUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    // The throwing motions' lengths: from the wind-up with the bases empty, else from the set.
    static constexpr float kWindUpThrowSeconds = 1.6f;
    static constexpr float kSetPositionThrowSeconds = 1.2f;

    void Init() override;
    void Clear() override;
    void SetPitcher(const Match::Player* player) { currPitcher = player; }
    // On the right of a left-handed pitcher, else on the left.
    void SetAlign();
    // The chosen pitch's control lays the areas out around the centre.
    void SetAreaByContol();
    void SetAreaByContol(int index, float centerPos, float areaPos);
    // The bar at v: its offset is 1 - v, never below 0; at 0 the pitch is thrown.
    void SetGauge(float value);
    void OnUpdateGauge();
    // (L + 0.5) * 0.5 * r with L the blend from 0.5 to 1.5 by r clamped to 0..1.
    static float ACCEL(float ratio);
    void OnStartGauge(Match::Pitching::SetInfo* info);
    // Stops the bar and shows the release effect.
    void SetPitchActive();

    // 1 - the bar's offset.
    float gaugeRate() const;
    float aniTime() const;

    using UIBase::SetActive;
    void SetActive(GameStateType state);
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType) override {}

    std::function<void()> onPitching;
    engine::Handle<engine::GameObject> gaugeGroup, excellEfxGroup;
    engine::Handle<engine::Transform> pos_Left, pos_Right;
    std::vector<engine::Handle<UIRawImageUV>> imgArea;
    engine::Handle<UIRawImageUV> imgBar;
    // The fielding team's pitcher; match players live as long as the match's panels.
    const Match::Player* currPitcher = nullptr;
    float time = 0.0f;
    bool enabledGauge = false;
    Match::Pitching::SetInfo* setInfo = nullptr;

    void Fields(engine::FieldVisitor& v) override;
};
