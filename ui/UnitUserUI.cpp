/*
 * Writes one account's values into the text and image elements bound through Fields. Apply passes
 * each value to its own setter, and no setter depends on another having run, so a single value can
 * also be refreshed alone. The level is not taken from the account: it is worked out from the
 * experience, which is why exp goes to two setters.
 */
#include "ui/UnitUserUI.h"

#include "engine/FieldVisitor.h"
#include "engine/SpriteAtlas.h"
#include "model/Account.h"
#include "model/Utility.h"
#include "tables/AccountLevelTBL.h"
#include "tables/CountryTBL.h"
#include "ui/UILabel.h"
#include "ui/UISprite.h"
#include "ui/UIUtil.h"

namespace Unit {

void UnitSub::UserAccount::Fields(engine::FieldVisitor& v) {
    v.Ref("label_UserID", label_UserID);
    v.Ref("label_UserName", label_UserName);
    v.Ref("sprite_Nation", sprite_Nation);
    v.Ref("label_AccountExp", label_AccountExp);
    v.Enum("typeLevel", typeLevel, LevelStringTypeNames);
    v.Ref("label_AccountLevel", label_AccountLevel);
    v.Ref("label_TMAccountLevel", label_TMAccountLevel);
    v.Ref("myTeamIcon", myTeamIcon);
}

void UnitUserUI::Apply(const User::Account& acc) {
    SetUserName(acc.name);
    SetUserID(acc.uID);
    SetNational(acc.nation);
    SetAccountExp(acc.exp);
    SetAccountLevel(acc.exp);
}

void UnitUserUI::SetUserName(const std::string& name) { UIUtil::SetText(account.label_UserName.get(), name); }

void UnitUserUI::SetUserID(int userID) {
    UIUtil::SetText(account.label_UserID.get(), Manage::Utility::GetString(userID));
}

// Without a flag element it returns before any table or atlas lookup. Without an atlas the element
// keeps the image it had.
void UnitUserUI::SetNational(int nation) {
    if (!account.sprite_Nation) return;
    const CountryData* country = CountryTBL::GetData(nation);
    auto atlas = Manage::Utility::GetSpriteAtlas(Manage::SpriteAtlasType::Nation);
    if (atlas)
        UIUtil::SetImage(account.sprite_Nation.get(), atlas->GetSprite(country ? country->icon : "-"), false);
}

// Plain digits, unlike the level, which goes through GetNumberString.
void UnitUserUI::SetAccountExp(int exp) {
    UIUtil::SetText(account.label_AccountExp.get(), std::to_string(exp));
}

// The level becomes text first, so both styles show the same digits; Lv then puts that text into
// string 912034 as its argument.
void UnitUserUI::SetAccountLevel(int exp) {
    const std::string level = Manage::Utility::GetNumberString(AccountLevelTBL::GetLevel(exp));
    const std::string text = account.typeLevel == UnitSub::UserAccount::LevelStringType::Lv
                                 ? Manage::Utility::GetStringFormat(912034, level)
                                 : level;
    // Two label types can carry the level, and both get the same text.
    UIUtil::SetText(account.label_AccountLevel.get(), text);
    UIUtil::SetText(account.label_TMAccountLevel.get(), text);
}

void UnitUserUI::Fields(engine::FieldVisitor& v) {
    v.Record("account", [this](engine::FieldVisitor& f) { account.Fields(f); });
}

}  // namespace Unit
