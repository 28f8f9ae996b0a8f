#pragma once
#include <any>
#include <vector>

#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
enum class CarelessPitchType;

// The mark of a careless pitch (one to the middle of the zone, or a wild pitch) shown on screen
// over the pitcher while the ball flies: full size when the user's team pitches, smaller when the
// opponent does.
class GameErrorUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    enum class ErrorType { None = 0, CenterPitch = 1, WildPitch = 2 };
    enum class ShowType { Pitcher = 0, Defender = 1 };
    static constexpr float kOpponentScale = 0.6f;

    // One hidden instance of each effect under the panel; the key "OnShowError".
    void Init() override;

    bool isActive() const override { return UIBase::isActive(); }
    // Active only in Throw; entering it shows the current pitch's careless mark.
    void OnEnter(GameStateType state) override;
    // In Throw the shown mark follows its anchor on screen.
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType) override {}

    void OnShow(ErrorType errorType, ShowType showType);
    // args: the player, its careless type, the show type.
    void OnShowPittchError(const std::vector<std::any>& args);
    void SetActive(GameStateType state);
    using UIBase::SetActive;
    // Shows only the instance of the type (none for None); the shown one, or null.
    engine::GameObject* SetActiveUI(ErrorType errorType);
    static ErrorType ConvertPitchType(CarelessPitchType type);

    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<engine::GameObject> eff_CenterPitchTemplate;
    engine::Handle<engine::GameObject> eff_WildPitchTemplate;
    engine::Handle<engine::GameObject> eff_CenterPitch;
    engine::Handle<engine::GameObject> eff_WilidPitch;
    engine::Handle<engine::GameObject> eff_Pitch;
    engine::Handle<engine::Transform> parents;

  private:
    void Follow();
};
