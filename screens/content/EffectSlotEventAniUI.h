#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "tables/SlotListData.h"
#include "ui/UIBase.h"

class EventSlotInfo;
class SlotItemUI;
namespace engine {
class GameObject;
class RawImage;
}  // namespace engine

// The spin's presentation over the slot box (overlay slot EffectSlotEventAniUI, depth 920): two
// reels of prizes filled so that the won prize stands at the reward position, with the flash of
// its kind. It can be dismissed once it has run kCloseTime seconds; dismissing it closes the slot
// box and opens the won prize's item box.
class EffectSlotEventAniUI : public UIBase, public engine::Authored {
  public:
    static constexpr int kReels = 2, kItemsPerReel = 10, kRewardPosition = 8;
    static constexpr double kCloseTime = 8.0;

    static EffectSlotEventAniUI* Open(EventSlotInfo* info, int itemOpenKey);

    // Fills the reels; an event without prizes leaves them empty.
    void Apply(EventSlotInfo* info, int itemOpenKey);
    // The prize list index at reel position `i` (0 to 19, reel A then reel B) for n prizes and the
    // won slot number k: (n + k - 9 + i) taken modulo n into 0..n-1, so the won prize, counted
    // from 1, lands at reel A's position 8 even when k is far smaller than 9 - n.
    static int ReelIndex(int n, int k, int i);
    void OnClose();
    bool IsCloseTime() const;
    void ReOpen();

    engine::Handle<engine::RawImage> texture_BG;
    std::vector<engine::Handle<SlotItemUI>> arrayItem_A, arrayItem_B;
    engine::Handle<engine::GameObject> fx_Normal, fx_Special;
    std::vector<SlotListData> lstItemA, lstItemB;
    double startTime = 0.0;
    double closeTime = kCloseTime;
    std::function<void()> onSlotBoxOpenFinish;
    int itemOpenKey = 0;
    int eventUID = 0;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
