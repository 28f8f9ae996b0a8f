#pragma once
#include "engine/Authored.h"
#include "ui/UIManager.h"

class LeagueEndSceneUI;
class LeagueMainSceneUI;
class LeagueStartSceneUI;

// The league scene's UI root: a registry of three slots, the start and end panels (made on the
// overlay root at depth 910) and the main panel (made under goParent, else under the root).
class LeagueSceneUI : public UIManager, public engine::Authored {
  public:
    enum class Slot { Start = 0, End = 1, Main = 2, Max = 3 };

    void Init() override;
    // Null, logged "[League] createUI active is failed!", when the panel cannot be made.
    LeagueStartSceneUI* ActiveStartUI();
    void InActiveStartUI() { Remove(static_cast<int>(Slot::Start)); }
    LeagueEndSceneUI* ActiveEndUI();
    void InActiveEndUI() { Remove(static_cast<int>(Slot::End)); }
    LeagueMainSceneUI* ActiveMainUI();
    void InActiveMainUI() { Remove(static_cast<int>(Slot::Main)); }

    engine::Handle<engine::GameObject> goParent;

    void Fields(engine::FieldVisitor& v) override;
};
