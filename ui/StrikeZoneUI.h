#pragma once
#include <vector>

#include "engine/Authored.h"
#include "engine/Rect.h"
#include "engine/Vector3.h"
#include "match/flow/IGameStateUI.h"
#include "match/situation/HitResult.h"
#include "ui/UIBase.h"

class AtlasImage;
namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The strike zone's frame laid over the camera's view of the zone, with the log of the last ten
// pitches as markers (strike, ball, hit) where each went.
class StrikeZoneUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    static constexpr int def_Max_Pitch_History = 10;

    // Ten markers cloned from the hidden marker template.
    void Init() override;
    void Clear() override;
    // Fits the frame to the zone's screen rectangle.
    void Refresh();
    void Resize(engine::Rect rect);
    void Reposition(engine::Vector2 point);
    // The last ten pitches of the match as markers; the log group is hidden again afterwards.
    void Refresh_Log(bool show);
    // The frame's position, and its scaled size.
    engine::Vector3 GetStrike2PitchPoint(engine::Vector3& imgScale) const;
    engine::Vector3 GetStrikeZoneScale() const;
    bool InRect(engine::Vector2 point) const;
    // Moves the point into the frame.
    void LimitPos(engine::Vector2& point) const;

    // Hidden but in Hit and ThrowEnd; TurnEnd keeps it as it is.
    using UIBase::SetActive;
    void SetActive(GameStateType state);
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType) override {}

    // The sprite of a pitch's result in the log.
    static const char* ResultSprite(HitResult result);

    engine::Handle<engine::GameObject> pitchLog;
    engine::Handle<engine::Image> img_StrikeZone, img_PitchResult;
    engine::Handle<AtlasImage> atlas;
    std::vector<engine::Handle<engine::Image>> img_ball;

    void Fields(engine::FieldVisitor& v) override;

  private:
    // The point in the frame's own rectangle, measured from the frame's position.
    engine::Vector2 ToFrame(engine::Vector2 point) const;
};
