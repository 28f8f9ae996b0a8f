#pragma once
#include <functional>

#include "engine/templates/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class Text;
}

// The wizard's first page: the guide comes in and types his greeting; a tap once the typing has
// finished moves on, an earlier tap does nothing.
class AutoStartGroupUI : public UIBase, public engine::Authored {
  public:
    // How long the guide takes to come in, and to type the greeting.
    static constexpr float kEntranceSeconds = 0.5f;
    static constexpr float kTypingSeconds = 1.0f;

    void Apply();
    void BossText();
    void OnBossTextComplete() { isNext = true; }
    void OnNext();

    bool isNext = false;
    std::function<void()> onNext;
    engine::Handle<engine::Text> label_Text;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
