#pragma once
#include "engine/Authored.h"
#include "ui/UIBase.h"

class TeamCreateSelectItemUI;
namespace TeamCreate {
struct SelectInfo;
}
namespace engine {
class Text;
}

// The confirmation page of the nation and language choice.
class TeamCreateSelectConfirmUI : public UIBase, public engine::Authored {
  public:
    // The three titles.
    void Init() override;
    // The chosen nation and language; a part the tables lack stays as it was.
    void Apply(const TeamCreate::SelectInfo& info);

    engine::Handle<engine::Text> label_Title, label_NationTitle, label_LanguageTitle, label_Language;
    engine::Handle<TeamCreateSelectItemUI> nationUI;

    void Fields(engine::FieldVisitor& v) override;
};
