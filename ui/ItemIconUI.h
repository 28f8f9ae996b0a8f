#pragma once
#include <functional>

#include "engine/Authored.h"
#include "ui/UIBase.h"

struct ItemUnit;
namespace Zelt::UI {
class UILabel;
class UISprite;
class UITexture;
}  // namespace Zelt::UI

// An item's icon with its held count and name; a press ("OnClickItem") calls onClick.
class ItemIconUI : public UIBase, public engine::Authored {
  public:
    // Icon from "Texture/Item" (kept when not found), count and name, the selection mark when
    // asked; nothing without an item.
    void Apply(const ItemUnit* unitData, bool bSelection);
    void ActiveSelection(bool active);
    void OnClickItem();

    std::function<void()> onClick;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Handle<Zelt::UI::UITexture> texture_Icon;
    engine::Handle<Zelt::UI::UILabel> label_Count, label_ItemName;
    engine::Handle<Zelt::UI::UISprite> sprite_ActiveSelection;
};
