#pragma once
#include <functional>

#include "engine/Authored.h"
#include "foundation/ExpireTimer.h"
#include "ui/UIBase.h"

class EventSlotInfo;
class SlotListGroupUI;
class SlotRewardGroupUI;
namespace engine {
class Button;
class GameObject;
class RawImage;
class Text;
}  // namespace engine

// The slot event's box (overlay slot SlotEventBoxUI, depth 910): the prize strip, the spin button
// of the kind that applies (free, then gold, then diamonds), the spins left today, the countdowns
// to the slot's reset and to the event's end, and the stack track. When the reset countdown runs
// out the box asks for the event again, once for a countdown that was running; a reset time of 0
// from the server asks for nothing.
class SlotEventBoxUI : public UIBase, public engine::Authored {
  public:
    static SlotEventBoxUI* Open(EventSlotInfo* info);
    static void Refresh(EventSlotInfo* info);
    // Shows the box again with its event's current record.
    static void Refresh();
    static void Close();

    void Init() override;
    void Apply(EventSlotInfo* info);
    void SetEnable(bool e, int remainPlayCount);
    void OnClickSpin();
    // The prize list of the event.
    void OnClickListView();
    void OnOpenRewardBoxUI(int itemID, bool isDisabled);
    // Kept open (returning true) while the spin presentation plays over it.
    bool Shuts() override;

    engine::Handle<engine::RawImage> texture_BG;
    engine::Handle<engine::Text> label_Desc, label_ListView, label_RemainCount, label_SlotTimer,
        label_EventTimer, label_Dia, label_Gold, label_Free, Label_DisabelGold, Label_DisabelDia,
        Label_DisabelFree;
    engine::Handle<engine::GameObject> img_RemainTime;
    engine::Handle<engine::Button> btnGold, btnDia, btnFree;
    engine::Handle<SlotListGroupUI> uiListGroup;
    engine::Handle<SlotRewardGroupUI> uiRewardGroup;
    bool isRefresh = false;
    std::function<void()> onClickTake, onClickSpin;
    std::function<void(int)> onRefresh;
    ExpireTimer slotTimer, eventTiemr;
    int eventUID = 0;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
    void Update() override;

  private:
    bool slotTimerRunning_ = false;
};
