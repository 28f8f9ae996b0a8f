#pragma once
#include <vector>

#include "engine/Object.h"
#include "tables/PackageItemData.h"

struct ItemData;
struct RulePackageData;
namespace engine {
class FieldVisitor;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The contents of an item box, as the package box and the package detail view list them: the
// package's gold and diamonds, then one line per other item with its name, count and an icon of
// how likely it is (a content's count over its odds, 1 to 5).
class ShopSubItemInfoUI {
  public:
    // One line of the list.
    struct SubItemIconUI {
        engine::Handle<engine::GameObject> root;
        engine::Handle<engine::Text> label_ItemName, label_ItemCount;
        engine::Handle<engine::Image> sprite_ItemIcon;

        // An item the table lacks leaves the line hidden.
        void Apply(const PackageItemData& pitData);
        void SetItemIcon(const PackageItemData& pitData);
        void SetIconColor(const ItemData& itData);
        void SetActive(bool bActive);
    };

    // "TIP_CARD_ICON_00{n}" for a content's count over its odds, kept within 1 to 5.
    static int IconNumber(const PackageItemData& pitData);

    void Init();
    // A package without a row shows 0 gold, 0 diamonds and no line.
    void Apply(const RulePackageData* rpData);
    void SetGold(int costValue);
    void SetCash(int costValue);
    void SetSubItems(const std::vector<PackageItemData>& lstData);
    void Fields(engine::FieldVisitor& v);

    engine::Handle<engine::Text> label_GoldValue, label_CashValue, label_SubItemListDesc;
    std::vector<SubItemIconUI> subItems;
};
