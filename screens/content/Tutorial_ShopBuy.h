#pragma once
#include <memory>

#include "screens/common/TutorialSetInfo.h"

class GoodsInfo;

// The shop tutorial: the shop is opened with its promotions put away, the character goods the
// step names are bought, and each tap works through the bought box's opening; once it has closed
// the batter-lineup tutorial takes over. The next contents is saved when the purchase is made.
class Tutorial_ShopBuy : public TutorialSetInfo {
  public:
    enum StepType { ShopOpen = 1, ShopMove = 2, CharacterClick = 3, CharacterBuy = 4, BuyDirection = 5 };

    using TutorialSetInfo::TutorialSetInfo;
    void NextStep() override;
    void Action() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    std::shared_ptr<GoodsInfo> goodsInfo;
    bool isGoodsSetting = false;
    // A purchase was sent: the last step waits for its box to open. Without one (the goods sold
    // out or not found) there is nothing to wait for.
    bool isBuySent = false;
};
