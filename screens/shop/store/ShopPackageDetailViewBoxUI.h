#pragma once
#include <memory>

#include "engine/Authored.h"
#include "screens/shop/store/ShopSubItemInfoUI.h"
#include "ui/UIBase.h"

class GoodsInfo;
struct ItemData;

// The contents of an item box alone (main-registry slot ShopPackageDetailViewBoxUI, overlay depth
// 912): its name, text and contents; any touch (from the frame after it opened) or the back key
// closes it.
class ShopPackageDetailViewBoxUI : public UIBase, public engine::Authored {
  public:
    static ShopPackageDetailViewBoxUI* Open(const ItemData* item);
    // None for a missing goods.
    static ShopPackageDetailViewBoxUI* Open(const GoodsInfo* goods);

    void Init() override;
    void Apply(const ItemData* itData);
    bool Shuts() override;
    void OnClose();

    void Fields(engine::FieldVisitor& v) override;

    ShopSubItemInfoUI uiSubItemInfo;
    const ItemData* itemData = nullptr;

  protected:
    void Awake() override;

  private:
    void Update() override;

    engine::Handle<engine::Text> label_PackageName, label_PackageDesc;
    int shownFrame = -1;
};
