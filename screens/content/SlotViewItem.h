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

// One row of the slot's prize list: the prize, its count and its chance, marked rare or normal;
// a box prize has a detail button that shows what the box holds.
class SlotViewItem : public UIBase, public engine::Authored {
  public:
    void Apply(const SlotListData& slotData);
    void OnClickDetail();

    engine::Handle<engine::Text> label_RareName, label_NormalName, label_Percent, label_ItemValue;
    engine::Handle<engine::Image> img_BG, img_ItemBG, img_ProbabilityBG;
    engine::Handle<engine::GameObject> btn_Detail;
    engine::Handle<ItemRescUI> itemUI;
    SlotListData data;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
