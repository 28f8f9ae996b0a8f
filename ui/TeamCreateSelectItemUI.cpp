/*
 * Draws one selectable entry and reports its press. ApplyNation or ApplyLanguage stores the id
 * along with the look, and OnClickItem hands that id to onClickItem. Init resets only the colours,
 * so the owner applies the data and any selection after it.
 */
#include "ui/TeamCreateSelectItemUI.h"

#include "engine/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "tables/CountryTBL.h"
#include "tables/LanguageTBL.h"
#include "ui/AtlasImage.h"
#include "ui/ContentsColorTBL.h"
#include "ui/UIUtil.h"

void TeamCreateSelectItemUI::Awake() {
    RegisterMethod("OnClickItem", [this] { OnClickItem(); });
}

void TeamCreateSelectItemUI::Init() {
    UIBase::Init();
    SetSelectColor(false);
}

void TeamCreateSelectItemUI::Clear() {
    onClickItem = nullptr;
    UIBase::Clear();
}

void TeamCreateSelectItemUI::SetSelectColor(bool selected) {
    AtlasImage::SetSprite(sprite_BG.get(),
                          Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::NewCommon),
                          selected ? "UI_C_BG_003" : "UI_C_BG_001", false);
    // Text colour changes together with the background: colour id 11 when selected, 1 when not.
    UIUtil::SetColor(label_Name.get(), ContentsColorTBL::GetColor(selected ? 11 : 1));
}

void TeamCreateSelectItemUI::ApplyNation(const CountryData& country) {
    itemID = country.countryID;
    UIUtil::SetText(label_Name.get(), country.name);
    // An item that last showed a language has its flag hidden, so a nation has to switch it on
    // again.
    UIUtil::SetActive(sprite_Flag.get(), true);
    AtlasImage::SetSprite(sprite_Flag.get(), Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::Nation),
                          country.icon, false);
}

void TeamCreateSelectItemUI::ApplyLanguage(const LanguageData& language) {
    // The owning list also compares this id to decide which item looks selected.
    itemID = language.languageTID;
    UIUtil::SetActive(sprite_Flag.get(), false);
    UIUtil::SetText(label_Name.get(), language.stringID);
}

void TeamCreateSelectItemUI::OnClickItem() {
    if (onClickItem) onClickItem(itemID);
}

void TeamCreateSelectItemUI::Fields(engine::FieldVisitor& v) {
    v.Ref("sprite_BG", sprite_BG);
    v.Ref("sprite_Flag", sprite_Flag);
    v.Ref("label_Name", label_Name);
}
