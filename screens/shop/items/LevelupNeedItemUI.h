#pragma once
#include "engine/Authored.h"
#include "ui/UIBase.h"

class ItemRescUI;
namespace engine {
class Image;
class Text;
}  // namespace engine

// One material slot of the player level-up panel: the item's icon and the count needed, coloured
// by whether the account holds enough.
class LevelupNeedItemUI : public UIBase, public engine::Authored {
  public:
    static constexpr int satisfiedColor = 203;
    static constexpr int missingColor = 301;

    void Apply(int itemID, int needCount, int haveItemCount);

    bool isSatisfy = false;

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Handle<ItemRescUI> itemResc;
    engine::Handle<engine::Image> img_Mask;
    engine::Handle<engine::Text> label_Count, txt_Cnt;
};
