#pragma once
#include <functional>
#include <string>

#include "engine/Authored.h"
#include "ui/UIBase.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace engine

// The team name change box (overlay slot UserNameChangeBoxUI, depth 920): the current name, the
// new one's input and whether the change is free or its price, red when the money falls short.
// The server decides; the box only passes the name on.
class UserNameChangeBoxUI : public UIBase, public engine::Authored {
  public:
    static UserNameChangeBoxUI* Open();
    static void Close();

    void Init() override;
    void Clear() override;
    bool Shuts() override;
    void Apply();
    void SetPrice();
    // The configured money of the own account covers the price, or a free change is left.
    static bool IsUserMoeny();
    static int freeCount();
    static std::string FindMoneyIconString();
    void OnClickInput(const std::string& text) { teamName = text; }
    void OnClickChange();
    // Empties the input and hides the box.
    void OnClose();

    const std::string& name() const { return teamName; }

    std::function<void(const std::string&)> onClickChange;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    engine::Handle<engine::Text> label_CurrentTeamName, label_TeamName, label_Before, label_After,
        label_Question, label_Price, label_Free, label_Change, label_Gold;
    engine::Handle<engine::InputField> inputFieid;
    engine::Handle<engine::Image> img_MoneyIcon;
    engine::Handle<engine::GameObject> goldGroup;
    std::string teamName;
};
