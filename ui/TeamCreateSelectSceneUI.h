#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class TeamCreateSelectConfirmUI;
class TeamCreateSelectUI;
class TutorialItemUI;
struct CountryData;
struct LanguageData;
namespace TeamCreate {
struct SelectInfo;
}
namespace engine {
class Button;
}

// Club creation's second page: the nation list, the language list and the confirmation of both,
// shown in turn, with Prev, Next and Confirm buttons whose presses the sub-scene sets per page.
class TeamCreateSelectSceneUI : public UIBase, public engine::Authored {
  public:
    enum class Type { Nation = 0, Language = 1, Confirm = 2 };

    // The pages, the buttons' names and, when the first tutorial's second step exists, the guide.
    void Init() override;
    void Clear() override;
    void Apply(TeamCreate::SelectInfo* info);
    void ApplyNationUI(const std::vector<CountryData>& list);
    void ApplyLanguageUI(const std::vector<LanguageData>& list);
    void ApplyConfirmUI(const TeamCreate::SelectInfo& info);
    void SetActiveUI(Type page);
    void SetActiveButton();
    bool IsPrev() const;
    bool IsNext() const;
    bool IsConfirm() const { return type == Type::Confirm; }
    void OnSelectNation(int id);
    void OnSelectLanguage(int id);
    // Runs onClickNext unless the page still lacks its choice.
    void OnClickNext();
    void OnClickPrev();

    std::function<void()> onClickNext, onClickPrev;
    engine::Handle<TeamCreateSelectUI> selectUI;
    engine::Handle<TeamCreateSelectConfirmUI> confirmUI;
    engine::Handle<TutorialItemUI> tutorialUI;
    engine::Handle<engine::Button> button_Prev, button_Next, button_Confirm;
    TeamCreate::SelectInfo* selectInfo = nullptr;
    Type type = Type::Nation;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;

  private:
    void SetGuideText(int stringID);
};
