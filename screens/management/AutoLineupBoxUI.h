#pragma once
#include <functional>

#include "engine/Authored.h"
#include "foundation/TStateManager.h"
#include "ui/UIManager.h"

class AutoExitGroupUI;
class AutoPositionGroupUI;
class AutoSelectPlayerGroupUI;
class AutoStartGroupUI;
class LineupSetInfo;
namespace engine {
class GameObject;
}

// The auto-lineup wizard (main-registry slot AutoLineupBoxUI, overlay depth 910): four pages in
// its own slots 0 to 3, one shown at a time as the state of its number. Closing asks first,
// except on the last page; the server's answer to the picks moves it to the result page or, on a
// refusal with a reason, hides it.
class AutoLineupBoxUI : public UIManager, public engine::Authored {
  public:
    enum class Type { Start = 0, SelectPlayer = 1, Position = 2, End = 3, Max = 4 };

    static AutoLineupBoxUI* Open(LineupSetInfo* setInfo);
    static AutoLineupBoxUI* uiBox() { return uiBox_.get(); }
    // The server took the lineup: the result page, with no way out but forward.
    static void PositionOpen();
    // The server refused it.
    static void ErrorClose();
    static void Close();

    void Init() override;
    void Apply(LineupSetInfo* setInfo);
    void ChangeType(Type type) { stateMgr.ChangeState(type, true); }
    Type currentType() const { return stateMgr.currentState; }
    void OnNext();
    void OnClose();
    bool Shuts() override;
    void OnCheckPosition() {
        if (onCheckPosition) onCheckPosition();
    }
    void Hide();

    AutoStartGroupUI* startGroupUI() const;
    AutoSelectPlayerGroupUI* selectPlayerGroupUI() const;
    AutoPositionGroupUI* positionGroupUI() const;
    AutoExitGroupUI* exitGroupUI() const;

    std::function<void()> onCheckPosition;
    LineupSetInfo* info = nullptr;
    engine::Handle<engine::GameObject> btn_Exit;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    TStateManager<Type> stateMgr;
    static inline engine::Handle<AutoLineupBoxUI> uiBox_;
};
