#pragma once
#include "engine/Authored.h"
#include "tables/SlotListData.h"
#include "ui/UIBase.h"

class ItemRescUI;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// One slot prize: its icon, name and count on a background of its kind, and how many of it the
// player has won (on the strip; the reels show the same).
class SlotItemUI : public UIBase, public engine::Authored {
  public:
    void Apply(const SlotListData& slotData);
    // Shown only once at least one was won.
    void SetHaveItem(int count);
    // A card prize's icon as the slot views show it: the player card its item names (its level
    // only when owned, no level-up or main-player mark, no touches) at `scale` (none: as made);
    // false when the item or the card is unknown.
    static bool ShowCard(ItemRescUI& icon, float scale);

    engine::Handle<ItemRescUI> itemUI;
    engine::Handle<engine::Text> label_ItemName, label_HaveItemValue, label_ItemValue;
    engine::Handle<engine::GameObject> haveGroup;
    engine::Handle<engine::Image> img_ItemBG;
    SlotListData data;

    void Fields(engine::FieldVisitor& v) override;
};
