#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "platform/PlatformInfoList.h"
#include "ui/UIBase.h"

class TeamCreatePlatformLoginItemUI;
namespace engine {
class Text;
}

// The list of ways to hold the account; the template places one choice per platform, and only
// those of the platform list show.
class TeamCreatePlatformLoginUI : public UIBase, public engine::Authored {
  public:
    // The title, and every choice's press passed on to OnClickItem.
    void Init() override;
    void Clear() override;
    // Hides every choice, then shows and fills the choice of each entry, in the list's order.
    void Apply(const PlatformInfoList& list);
    void Reset();
    TeamCreatePlatformLoginItemUI* GetItemUI(LoginType type) const;
    void OnClickItem(LoginType type);

    std::function<void(LoginType)> onClickItem;
    engine::Handle<engine::Text> label_Title;
    std::vector<engine::Handle<TeamCreatePlatformLoginItemUI>> items;

    void Fields(engine::FieldVisitor& v) override;
};
