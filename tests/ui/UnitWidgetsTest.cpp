/*
 * Checks the small display widgets for accounts, strings, league badges, emblems and items. The
 * fixture builds one screen that holds a widget of each kind, wired to its labels and images by
 * path. A test that needs table data puts in a few rows and registers the matching textures or
 * sprites, passes a model value to its widget, and reads back the text, texture name or
 * visibility. The rows must be in place before the widget is applied, since the lookups happen in
 * that call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SpriteAtlas.h"
#include "engine/Texture.h"
#include "engine/templates/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "model/Account.h"
#include "model/EmblemBase.h"
#include "model/ItemUnit.h"
#include "model/Utility.h"
#include "tables/AccountLevelTBL.h"
#include "tables/CountryTBL.h"
#include "tables/EmblemTBL.h"
#include "tables/ItemTBL.h"
#include "tables/LeagueTBL.h"
#include "tests/ui/UiFixture.h"
#include "ui/EmblemBaseUI.h"
#include "ui/ItemIconUI.h"
#include "ui/ItemUnitUI.h"
#include "ui/LeagueBadgeUI.h"
#include "ui/UnitStringUI.h"
#include "ui/UnitUserUI.h"

namespace {

using testsupport::Pointer;

class UnitWidgetsTest : public uitest::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The component fields name their targets by paths from below the root, such as User/Id
        // for Screen/User/Id. The raycaster is there so that the item slot can take a tap.
        engine::Resources::AddText("Test/Units", R"({"name": "Screen", "rect": {},
          "components": [{"type": "Canvas", "sortingOrder": 50}, {"type": "GraphicRaycaster"}],
          "children": [
            {"name": "User", "rect": {"sizeDelta": [300, 60]},
             "components": [{"type": "UnitUserUI", "account": {"label_UserID": "User/Id", "label_UserName": "User/Name",
               "sprite_Nation": "User/Flag", "label_AccountExp": "User/Exp", "typeLevel": "Lv",
               "label_AccountLevel": "User/Level", "label_TMAccountLevel": "User/Rich"}}],
             "children": [{"name": "Id", "components": [{"type": "UILabel"}]},
                          {"name": "Name", "components": [{"type": "UILabel"}]},
                          {"name": "Flag", "components": [{"type": "UISprite"}]},
                          {"name": "Exp", "components": [{"type": "UILabel"}]},
                          {"name": "Level", "components": [{"type": "UILabel"}]},
                          {"name": "Rich", "components": [{"type": "Text"}]}]},
            {"name": "Strings", "rect": {},
             "components": [{"type": "UnitStringUI", "strings": [{"txtStrings": "Strings/A", "stringID": 960013},
                                                               {"txtStrings": "Strings/B", "stringID": 960016}]}],
             "children": [{"name": "A", "components": [{"type": "UILabel"}]},
                          {"name": "B", "components": [{"type": "UILabel"}]}]},
            {"name": "Badge", "rect": {},
             "components": [{"type": "LeagueBadgeUI", "uiBadge": {"badgeType": "Small", "backImage": true,
               "texture_Back": "Badge/Back", "texture_Icon": "Badge/Icon"}}],
             "children": [{"name": "Back", "components": [{"type": "UITexture"}]},
                          {"name": "Icon", "components": [{"type": "UITexture"}]}]},
            {"name": "Emblem", "rect": {},
             "components": [{"type": "EmblemBaseUI", "uiEmblems": [
               {"emblemType": "Back", "emblemSize": "Large", "texture_emblem": "Emblem/Back"},
               {"emblemType": "Center", "emblemSize": "Large", "texture_emblem": "Emblem/Center"},
               {"emblemType": "Deco", "emblemSize": "Large", "texture_emblem": "Emblem/Deco"}]}],
             "children": [{"name": "Back", "components": [{"type": "UITexture"}]},
                          {"name": "Center", "components": [{"type": "UITexture"}]},
                          {"name": "Deco", "components": [{"type": "UITexture"}]}]},
            {"name": "Slot", "rect": {"sizeDelta": [100, 100], "anchoredPosition": [300, 0]},
             "components": [{"type": "ItemUnitUI"}]}]})");
        // UIResc("Test", "ItemIcon") leads to this text at UI/Test/ItemIcon. The children do not
        // take raycasts, so a tap on the icon reaches the root, whose button calls OnClickItem.
        engine::Resources::AddText("UI/Test/ItemIcon",
                                   R"({"name": "ItemIcon", "rect": {"sizeDelta": [80, 80]},
          "components": [{"type": "Image"}, {"type": "Button", "onClick": [{"target": "", "method": "OnClickItem"}]},
                         {"type": "ItemIconUI", "texture_Icon": "Icon", "label_Count": "Count", "label_ItemName": "Name",
                          "sprite_ActiveSelection": "Selection"}],
          "children": [{"name": "Icon", "rect": {"sizeDelta": [60, 60]}, "components": [{"type": "UITexture", "raycastTarget": false}]},
                       {"name": "Count", "components": [{"type": "UILabel", "raycastTarget": false}]},
                       {"name": "Name", "components": [{"type": "UILabel", "raycastTarget": false}]},
                       {"name": "Selection", "components": [{"type": "UISprite", "raycastTarget": false}]}]})");
        engine::Template::Instantiate("Test/Units");
        Frames(1);
    }
    template <typename T>
    static T* Panel(const char* path) {
        // The object is used at once, so the path must lead to an active object; hidden ones are
        // looked up through Object, which gives null.
        return Object((std::string("Screen/") + path).c_str())->GetComponent<T>();
    }
    static std::string TextOf(const char* path) { return Panel<engine::Text>(path)->text(); }
    static std::string TextureOf(const char* path) {
        const auto& texture = Panel<engine::RawImage>(path)->texture();
        return texture ? texture->name() : "";
    }
    static void AddTexture(const std::string& name) {
        engine::Texture::Register(std::make_shared<engine::Texture>(name, 4, 4));
    }
};

TEST_F(UnitWidgetsTest, AnAccountLineShowsNameIdFlagExperienceAndLevel) {
    CountryTBL::Inst().lstData = {{1, 900200, "NATION_KOR"}, {2, 900201, "NATION_USA"}};
    // An experience of 320 is past both 100 and 200, even added together, so it gives level 3; 150
    // is past 100 alone and gives level 2.
    AccountLevelTBL::Inst().lstData = {{1, "", 100}, {2, "", 200}, {3, "", 0}};
    // The sprite NATION_USA matches the row of country 2; "-" is what the flag falls back to when
    // the country id has no row, as with 99 below.
    auto atlas = std::make_shared<engine::SpriteAtlas>("SpriteAtlas/Nation", nullptr);
    atlas->AddSprite("NATION_USA", engine::Rect(0, 0, 48, 32));
    atlas->AddSprite("-", engine::Rect(48, 0, 48, 32));
    engine::SpriteAtlas::Register(atlas);
    User::Account account;
    account.SetAccountName("Harbor Hawks");
    account.SetUserID(7031);
    account.SetNational(2);
    account.SetExp(320);

    auto* user = Panel<Unit::UnitUserUI>("User");
    user->Apply(account);
    EXPECT_EQ(TextOf("User/Name"), "Harbor Hawks");
    EXPECT_EQ(TextOf("User/Id"), Manage::Utility::GetString(7031));
    EXPECT_EQ(Panel<engine::Image>("User/Flag")->sprite()->name, "NATION_USA");
    EXPECT_EQ(TextOf("User/Exp"), "320");
    EXPECT_EQ(TextOf("User/Level"), Manage::Utility::GetStringFormat(912034, "3"));
    EXPECT_EQ(TextOf("User/Rich"), TextOf("User/Level"));

    // The level type is read when the level is set, so it must be changed first. Lv wrapped the
    // number in string 912034, while None shows it bare.
    user->account.typeLevel = Unit::UnitSub::UserAccount::LevelStringType::None;
    user->SetAccountLevel(150);
    EXPECT_EQ(TextOf("User/Level"), "2");
    user->SetNational(99);
    EXPECT_EQ(Panel<engine::Image>("User/Flag")->sprite()->name, "-");
}

TEST_F(UnitWidgetsTest, AStringListFillsOnInitAndSetStaysInsideTheList) {
    auto* strings = Panel<Unit::UnitStringUI>("Strings");
    strings->Init();
    EXPECT_EQ(strings->Count(), 2);
    EXPECT_EQ(TextOf("Strings/A"), Manage::Utility::GetString(960013));
    EXPECT_EQ(TextOf("Strings/B"), Manage::Utility::GetString(960016));

    // Setting by id also stores the new id in the entry; setting a raw format string below changes
    // the label but keeps the stored id 960013.
    Unit::UnitStringUI::Set(strings, 1, 810080, 12);
    EXPECT_EQ(TextOf("Strings/B"), Manage::Utility::GetStringFormat(810080, 12));
    EXPECT_EQ(strings->strings[1].stringID, 810080);
    Unit::UnitStringUI::Set(strings, 0, std::string("{0} of {1}"), 3, 10);
    EXPECT_EQ(TextOf("Strings/A"), "3 of 10");
    EXPECT_EQ(strings->strings[0].stringID, 960013);

    // Index 2 is one past the last entry, and the next call has no list at all. Both calls are
    // ignored, leaving text and ids as they were.
    Unit::UnitStringUI::Set(strings, 2, 960012);
    Unit::UnitStringUI::Set(nullptr, 0, 960012);
    EXPECT_EQ(TextOf("Strings/A"), "3 of 10");
    EXPECT_EQ(strings->strings[0].stringID, 960013);
}

TEST_F(UnitWidgetsTest, ALeagueBadgeShowsTheLeagueOfThePointsAndIgnoresPointsOutsideEveryLeague) {
    LeagueData silver;
    silver.leagueIconLargeFile = "Silver_L";
    silver.leagueIconSmallFile = "Silver_S";
    silver.leagueBGLargeFile = "SilverBG_L";
    silver.leagueBGSmallFile = "SilverBG_S";
    // Both ends count as inside the league: 1500 and 1999 find it, 2000 does not.
    silver.minPoint = 1500;
    silver.maxPoint = 1999;
    // Assigning the list drops the rows loaded before, so this is the one league that points can
    // match.
    LeagueTBL::Inst().lstData = {silver};
    // The textures are registered under the full names that the widget asks for, folder included;
    // the file fields hold the last part alone.
    for (const char* name : {"Silver_L", "Silver_S", "SilverBG_L", "SilverBG_S"})
        AddTexture(std::string("Texture/League/") + name);

    auto* badge = Panel<Unit::LeagueBadgeUI>("Badge");
    badge->Apply(1999);
    EXPECT_EQ(TextureOf("Badge/Icon"), "Texture/League/Silver_S");
    EXPECT_EQ(TextureOf("Badge/Back"), "Texture/League/SilverBG_S");
    EXPECT_TRUE(badge->uiBadge.isValidTexture());

    badge->uiBadge.badgeType = Unit::LeagueBadgeUI::BadgeUI::BadgeType::Large;
    // The type is already Large, but 2000 is in no league, so the call changes nothing and the
    // small icon stays. The next call with 1500 is the one that picks up the size.
    badge->Apply(2000);
    EXPECT_EQ(TextureOf("Badge/Icon"), "Texture/League/Silver_S");

    badge->uiBadge.backImage = false;
    badge->Apply(1500);
    EXPECT_EQ(TextureOf("Badge/Icon"), "Texture/League/Silver_L");
    EXPECT_EQ(Object("Screen/Badge/Back"), nullptr);
}

TEST_F(UnitWidgetsTest, AnEmblemWithoutADecorationHidesThatLayerAndShowsTheOthers) {
    // Clearing the table first makes sure that 4242, used below, has no row.
    EmblemTBL::Inst().Destroy();
    EmblemData shield, bat;
    shield.id = 1001;
    shield.type = EmblemType::Back;
    shield.largeFile = "Shield_L";
    bat.id = 2001;
    bat.type = EmblemType::Center;
    bat.largeFile = "Bat_L";
    for (const EmblemData& data : {shield, bat}) EmblemTBL::Inst().dicData.FindOrAdd(data.id) = data;
    AddTexture("Texture/Emblem/Shield_L");
    AddTexture("Texture/Emblem/Bat_L");
    EmblemBase emblem;
    // Set takes the layer from the type of the row found for the id: 1001 fills Back and 2001
    // fills Center. 4242 has no row, so Deco stays empty and its image is hidden.
    emblem.Set(1001);
    emblem.Set(2001);
    emblem.Set(4242);

    Panel<Unit::EmblemBaseUI>("Emblem")->Apply(&emblem);
    EXPECT_EQ(TextureOf("Emblem/Back"), "Texture/Emblem/Shield_L");
    EXPECT_EQ(TextureOf("Emblem/Center"), "Texture/Emblem/Bat_L");
    EXPECT_EQ(Object("Screen/Emblem/Deco"), nullptr);
    EXPECT_EQ(emblem.Get(EmblemType::Deco), nullptr);
    EXPECT_EQ(emblem.Get(EmblemType::None), nullptr);
}

TEST_F(UnitWidgetsTest, AnItemSlotMakesItsIconOnceAndPassesItsPress) {
    ItemTBL::Inst().Destroy();
    ItemData gold;
    gold.TID = 100001;
    gold.nameStringTID = 960013;
    gold.itemIcon = "Icon_Gold";
    ItemTBL::Inst().dicData.FindOrAdd(gold.TID) = gold;
    AddTexture("Texture/Item/Icon_Gold");
    const ItemUnit item{100001, 12500};

    auto* slot = Panel<ItemUnitUI>("Slot");
    int presses = 0;
    // The first Apply creates the icon from the template and keeps it in the slot; the count 12500
    // is shown with a thousands separator.
    ItemIconUI* icon = slot->Apply(&item, UIResc("Test", "ItemIcon"), nullptr, [&presses] { ++presses; });
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(slot->unit_ItemIcon(), icon);
    EXPECT_EQ(TextureOf("Slot/ItemIcon/Icon"), "Texture/Item/Icon_Gold");
    EXPECT_EQ(TextOf("Slot/ItemIcon/Count"), Manage::Utility::GetStringFormat(810080, "12,500"));
    EXPECT_EQ(TextOf("Slot/ItemIcon/Name"), Manage::Utility::GetString(960013));
    EXPECT_EQ(Object("Screen/Slot/ItemIcon/Selection"), nullptr);
    Frames(1);
    Pointer::Tap("Screen/Slot/ItemIcon");
    EXPECT_EQ(presses, 1);

    // The slot already has an icon, so the template name Other is not used; no such template is
    // registered here. Replacing the icon takes SetItemIconTemplate with true.
    EXPECT_EQ(slot->Apply(&item, UIResc("Test", "Other"), nullptr, nullptr), icon);
    slot->SetItemIconTemplate(UIResc("Test", "ItemIcon"), true);
    EXPECT_NE(slot->unit_ItemIcon(), icon);
    // The old icon is switched off and taken out of the slot. No frame runs between the swap and
    // these checks, which still read the old pointer.
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    EXPECT_EQ(icon->transform()->parent(), nullptr);
}

}  // namespace
