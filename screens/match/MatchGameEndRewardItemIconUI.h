#pragma once
#include "engine/Authored.h"
#include "ui/UIBase.h"

class ItemRescUI;
struct ItemUnit;
namespace engine {
class Image;
class Text;
}  // namespace engine

// One reward icon of the end screens: the item's picture on its background, and its count.
class MatchGameEndRewardItemIconUI : public UIBase, public engine::Authored {
  public:
    void Apply(const ItemUnit& item);
    // Written only when the icon has a count text.
    void SetItemCount(int count);

    void Fields(engine::FieldVisitor& v) override;

    engine::Handle<ItemRescUI> uiItemResc;
    engine::Handle<engine::Text> tmPro_ItemCount;
    engine::Handle<engine::Image> goBackBG;
    engine::Handle<engine::GameObject> goCntBG;
};
