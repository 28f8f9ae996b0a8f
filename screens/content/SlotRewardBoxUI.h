#pragma once
#include <functional>

#include "engine/Authored.h"
#include "screens/shop/store/ShopSubItemInfoUI.h"
#include "ui/UIBase.h"

class ItemRescUI;
struct ItemData;
namespace engine {
class Button;
class Text;
}  // namespace engine

// The stack reward's box (overlay slot SlotRewardBoxUI, depth 910): the reward package's icon,
// name, text and contents (the rule package the item opens), and the take button, disabled while
// the reward cannot be taken.
class SlotRewardBoxUI : public UIBase, public engine::Authored {
  public:
    static SlotRewardBoxUI* Open(int itemID, bool isDisabled);
    static void Close();

    void Init() override;
    void Apply(int itemID, bool isDisabled);
    bool Shuts() override {
        SetActive(false);
        return true;
    }

    engine::Handle<engine::Text> label_BoxTitle, label_PackageName, label_PackageDesc, label_Take;
    engine::Handle<ItemRescUI> uiItemResc_PackageIcon;
    engine::Handle<engine::Button> btn_Take;
    ShopSubItemInfoUI uiSubItemInfo;
    std::function<void()> onClickTake;
    const ItemData* itemData = nullptr;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
