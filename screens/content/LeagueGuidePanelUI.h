#pragma once
#include <string>

#include "engine/Authored.h"
#include "engine/Routine.h"
#include "ui/UIBase.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The season panels' guide: once shown it types out its speech; when the speech is complete a
// touch sends the guide away, and once it has gone the panel's own touch action may run.
class LeagueGuidePanelUI : public UIBase, public engine::Authored {
  public:
    // Characters typed per second, and the guide's leave, s.
    static constexpr float kTypeRate = 40.0f;
    static constexpr float kLeaveSeconds = 0.3f;

    void Init() override;
    // Types out the speech of the string id.
    void BossText(int stringID);
    void OnBossTextComplete();
    // Only once the speech is complete.
    void OnClickBossOut();
    virtual void OnBossOut();
    // A touch on the panel.
    virtual void OnClickPanel() = 0;

    bool bBossout = false;
    bool bGone = false;
    engine::Handle<engine::GameObject> goModel, goModelRoot;
    engine::Handle<engine::Text> label_BossText;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Coroutine speech_, leave_;
};
