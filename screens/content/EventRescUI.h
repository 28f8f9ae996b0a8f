#pragma once
#include "engine/Authored.h"
#include "screens/shop/items/ItemResc.h"
#include "ui/UIBase.h"

class ItemRescUI;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The reward icon of the event boxes: the item with its count, a money or material background,
// and the info button of a box item, which opens the box's contents.
class EventRescUI : public UIBase, public engine::Authored {
  public:
    ItemRescUI* Apply(int id, int cnt);
    ItemRescUI* GetResc() const { return rescItem.get(); }
    void OnClickItemInfo();

    engine::Handle<engine::Image> goBG;
    engine::Handle<ItemRescUI> rescItem;
    engine::Handle<engine::Text> txt_Cnt;
    engine::Handle<engine::GameObject> goCount, goInfo;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
