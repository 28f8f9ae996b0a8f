#pragma once
#include "engine/Authored.h"
#include "ui/UIBase.h"

class ItemRescUI;
namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// An item icon with its count, as the opening screen shows the item just taken and the strip of
// taken items.
class ItemOpenRescUI : public UIBase, public engine::Authored {
  public:
    // The icon at 0.7, the count ("x{0}") except for boxes, the background except for cards and
    // boxes ("GOLD_BG" for money, "MATERIAL_BG" for level-up material), the new mark hidden.
    ItemRescUI* Apply(int id, int cnt);
    void ActiveNew(bool active);
    void ActiveCount(bool active);
    ItemRescUI* GetResc() const { return rescItem.get(); }

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<engine::Image> goBG;
    engine::Handle<ItemRescUI> rescItem;
    engine::Handle<engine::Text> txt_Cnt;
    engine::Handle<engine::GameObject> goCount, goNew;
};
