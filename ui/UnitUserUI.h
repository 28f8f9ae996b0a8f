#pragma once
#include <array>
#include <string>
#include <string_view>

#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class FieldVisitor;
class GameObject;
class Text;
}  // namespace engine
namespace User {
struct Account;
}
namespace Zelt::UI {
class UILabel;
class UISprite;
}  // namespace Zelt::UI

namespace Unit {
namespace UnitSub {

// The elements of an account line; each may be missing.
struct UserAccount {
    enum class LevelStringType { None = 0, Lv = 1 };
    static constexpr std::array<std::string_view, 2> LevelStringTypeNames{"None", "Lv"};

    engine::Handle<Zelt::UI::UILabel> label_UserID, label_UserName;
    engine::Handle<Zelt::UI::UISprite> sprite_Nation;
    engine::Handle<Zelt::UI::UILabel> label_AccountExp;
    LevelStringType typeLevel = LevelStringType::None;
    engine::Handle<Zelt::UI::UILabel> label_AccountLevel;
    engine::Handle<engine::Text> label_TMAccountLevel;
    engine::Handle<engine::GameObject> myTeamIcon;

    void Fields(engine::FieldVisitor& v);
};

}  // namespace UnitSub

// One account's line: name, id, flag, experience and level.
class UnitUserUI : public UIBase, public engine::Authored {
  public:
    void Apply(const User::Account& acc);
    void SetUserName(const std::string& name);
    // The id in decimal, unless the string table has a text of that number.
    void SetUserID(int userID);
    // The country's flag from the nation atlas; "-" for a country the table lacks.
    void SetNational(int nation);
    void SetAccountExp(int exp);
    // The level of the experience, grouped by thousands, as "Lv" text or bare.
    void SetAccountLevel(int exp);

    UnitSub::UserAccount account;

    void Fields(engine::FieldVisitor& v) override;
};

}  // namespace Unit
