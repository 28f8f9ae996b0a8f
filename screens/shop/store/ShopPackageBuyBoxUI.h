#pragma once
#include "screens/shop/store/ShopBuyBoxUI.h"
#include "screens/shop/store/ShopSubItemInfoUI.h"

class ItemRescUI;
struct ItemData;

// The buy box of item boxes (main-registry slot ShopPackageBuyBoxUI, overlay depth 910): the
// box's picture, name and text, and its contents from the package table.
class ShopPackageBuyBoxUI : public ShopBuyBoxUI {
  public:
    static ShopPackageBuyBoxUI* Open(std::shared_ptr<GoodsInfo> goods);

    void Init() override;
    void Apply(std::shared_ptr<GoodsInfo> goods) override;
    void SetSubItemInfo(const ItemData* itData);

    void Fields(engine::FieldVisitor& v) override;

    ShopSubItemInfoUI uiSubItemInfo;

  private:
    engine::Handle<ItemRescUI> uiItemResc_PackageIcon;
    engine::Handle<engine::Text> label_PackageName, label_PackageDesc;
};
