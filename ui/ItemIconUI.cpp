/*
 * Copies an ItemUnit's picture, count and name into the icon's widgets and passes a press on to
 * onClick. The unit is read only during Apply, so a later change of its count shows only after
 * another Apply.
 */
#include "ui/ItemIconUI.h"

#include "engine/FieldVisitor.h"
#include "engine/Texture.h"
#include "foundation/AssetLoader.h"
#include "model/ItemUnit.h"
#include "model/Utility.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"
#include "ui/UITexture.h"
#include "ui/UIUtil.h"
#include "ui/UIUtilFormat.h"

void ItemIconUI::Awake() {
    RegisterMethod("OnClickItem", [this] { OnClickItem(); });
}

void ItemIconUI::Apply(const ItemUnit* unitData, bool bSelection) {
    // Returns before touching a widget, so a null item leaves the previous item showing, its
    // selection mark included.
    if (!unitData) return;
    if (texture_Icon)
        if (auto texture = AssetLoader::LoadAsset<engine::Texture>("Texture/Item", unitData->GetItemIcon()))
            texture_Icon->SetTexture(std::move(texture));
    UIUtil::SetTextFormat(label_Count.get(), 810080, Manage::Utility::GetNumberString(unitData->itemCount));
    UIUtil::SetText(label_ItemName.get(), unitData->GetItemName());
    ActiveSelection(bSelection);
}

void ItemIconUI::ActiveSelection(bool active) { UIUtil::SetActive(sprite_ActiveSelection.get(), active); }

void ItemIconUI::OnClickItem() {
    if (onClick) onClick();
}

void ItemIconUI::Fields(engine::FieldVisitor& v) {
    v.Ref("texture_Icon", texture_Icon);
    v.Ref("label_Count", label_Count);
    v.Ref("label_ItemName", label_ItemName);
    v.Ref("sprite_ActiveSelection", sprite_ActiveSelection);
}
