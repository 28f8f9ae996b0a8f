#pragma once
#include <functional>

#include "engine/Authored.h"
#include "ui/UIBase.h"

class AtlasImage;
struct CountryData;
struct LanguageData;
namespace engine {
class Text;
}

// One entry of the nation or language list: a flag (nations only) and a name; a press passes the
// entry's id on.
class TeamCreateSelectItemUI : public UIBase, public engine::Authored {
  public:
    // The unselected look.
    void Init() override;
    void Clear() override;
    void SetSelectColor(bool selected);
    void ApplyNation(const CountryData& country);
    void ApplyLanguage(const LanguageData& language);
    void OnClickItem();

    std::function<void(int)> onClickItem;
    engine::Handle<AtlasImage> sprite_BG, sprite_Flag;
    engine::Handle<engine::Text> label_Name;
    int itemID = 0;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
