#pragma once
#include <map>
#include <string>

#include "engine/Authored.h"
#include "match/flow/IGameStateUI.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}
namespace Zelt::UI {
class UITweener;
}

// The in-match option panel: a quality switch (stored at once), a frame-time log line with the
// match's real frame times, and an exit to the league scene; it slides in and out by its arrow.
class GameOptionUI : public UIBase, public IGameStateUI, public engine::Authored {
  public:
    void Awake() override;
    void Init() override;

    bool isActive() const override { return UIBase::isActive(); }
    void OnEnter(GameStateType state) override;
    // Every frame: counts frames and unscaled time; once more than a second has passed, the last
    // second's frame rate and milliseconds per frame; the log line shows them.
    void OnUpdate(GameStateType state) override;
    void OnExit(GameStateType) override {}
    void SetActive(GameStateType) { SetActive(true); }
    using UIBase::SetActive;

    // "Low", "Medium" or "High" for the stored quality; "ON"/"OFF"; the log line only with bLog.
    void Refresh();
    void Apply() { Refresh(); }
    // 0 → 1 → 2 → 0.
    void OnClickQuality();
    void OnClickLogOn();
    void OnClickArrow();
    void OnClickExit();

    void Fields(engine::FieldVisitor& v) override;

    bool bLog = false;
    bool bShow = false;
    float timeA = 0.0f;
    int fps = 0;
    int lastFPS = 0;
    float lastTime = 0.0f;
    float deltaTime = 0.0f;
    engine::Handle<engine::Text> txt_Quality;
    engine::Handle<engine::Text> txt_LogOn;
    engine::Handle<engine::Text> txt_Log;
    engine::Handle<Zelt::UI::UITweener> dOTween;
    std::map<std::string, float> updateTime;
    std::map<std::string, float> time;
};
