#pragma once
#include <vector>

#include "engine/Authored.h"
#include "engine/Vector3.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine
namespace Zelt::Mechanism {
class Actor;
}

// A small map of the infield while a ball in play is run out (Control): a marker and the speed
// stat for the batter-runner (slot 0) and the runners from first, second and third (1 to 3).
// Home plate is at the map's bottom centre, second base at its top centre.
class MinimapUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    static constexpr int kSlots = 4;

    void Init() override {}
    using UIBase::SetActive;
    // Shown in Control unless the ball left the park; ControlEnd keeps it; hidden otherwise and
    // whenever the map's parent is.
    void SetActive(GameStateType state);
    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    void OnUpdate(GameStateType) override { Refresh(); }
    void OnExit(GameStateType) override {}

    // The runners' speed texts, and the sizes the first time.
    void Apply();
    // Every marker placed at its runner's footing, or hidden.
    void Refresh();
    // The infield (first base x less third base x, second base z less home plate z) and the map.
    void ResizeMinimapUI();
    void SetRunnerPosition(int slot, const Zelt::Mechanism::Actor* runner);
    // The map point of a field point: x scaled to the map's width, z to its height, from the bottom.
    engine::Vector2 MapPoint(engine::Vector3 field) const;
    bool IsAvailable() const { return !item_MinimapItem.empty(); }
    bool IsAvailable(int slot) const;
    // A runner who is in the play: running, not out, not home.
    bool IsShowRunner(const Zelt::Mechanism::Actor* runner) const;
    bool IsEnableRunner(int slot, const Zelt::Mechanism::Actor* runner) const;
    void OnFinishHideMiniMap() { SetActive(false); }

    bool isSteal() const;
    bool isHomerun() const;
    bool isHit() const;

    engine::Handle<engine::RectTransform> widget_Minimap;
    std::vector<engine::Handle<engine::GameObject>> item_MinimapItem;
    std::vector<engine::Handle<engine::Text>> txt_speedStat;
    engine::Vector2 stadiumSize, minimapSize, minimapHB;
    bool isInit = false;

    void Fields(engine::FieldVisitor& v) override;
};
