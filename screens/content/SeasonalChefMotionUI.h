#pragma once
#include <functional>
#include <vector>

#include "engine/Authored.h"
#include "engine/Component.h"
#include "tables/SeasonalRewardTBL.h"

namespace SeasonalEvent {
class SetInfo;
}
namespace engine {
class GameObject;
}

// The seasonal box's chef: one motion shown by the progress of the step (the last one once the
// event counts as ended), and each track's marks: waiting rewards, done, locked.
class SeasonalChefMotionUI : public engine::Component, public engine::Authored {
  public:
    void Apply(const SeasonalEvent::SetInfo& setInfo);
    void OnClickRewardMenu();
    void OnClickAutoNormal();
    void OnClickAutoSpecial();

    std::function<void(SeasonalEvent::RewardType)> onAutoTake;
    std::function<void()> onRewardMenu;
    std::vector<engine::Handle<engine::GameObject>> lstMotions;
    engine::Handle<engine::GameObject> sprite_NorDimIcon, sprite_NorDoneIcon, sprite_NorLockIcon,
        sprite_NorArrowIcon, sprite_SpcDimIcon, sprite_SpcDoneIcon, sprite_SpcLockIcon, sprite_SpcArrowIcon;

    void Fields(engine::FieldVisitor& v) override;

  protected:
    void Awake() override;
};
