#include <gtest/gtest.h>

#if BASEBALL_DEVELOPMENT

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "match/core/GameData.h"
#include "model/ItemManager.h"
#include "screens/content/PracticeManager.h"
#include "screens/shop/items/inven/InvenScene.h"
#include "screens/shop/items/inven/InvenSceneUI.h"
#include "tests/screens/shop/ItemBoxFixture.h"

namespace {

class InvenSceneTest : public itembox::ItemBoxTest {
  protected:
    InvenSceneTest() {
        InvenScene::Register();
        engine::SceneManager::RegisterScene("GamePlayScene", [] {});
    }
    InvenSceneUI* OpenScene() {
        engine::SceneManager::LoadScene("InvenScene");
        Frames(2);
        auto* scene = engine::GameObject::Find("InvenScene");
        return scene ? scene->GetComponent<InvenScene>()->sceneUI() : nullptr;
    }
};

TEST_F(InvenSceneTest, TheBoxButtonsAskForTheFirstUnfinishedBoxAndTakeAnItemOfIt) {
    ASSERT_TRUE(LogIn());
    InvenSceneUI* ui = OpenScene();
    ASSERT_NE(ui, nullptr);
    auto pending = std::make_shared<ItemPackageBoxInfo>();
    pending->key = *items->GrantBox(userKey, itembox::kGoldBox);
    ItemManager::Inst().AddPackageBoxInfo(pending);

    ui->OnClickPackageInfo();
    ASSERT_TRUE(StepUntil([&] { return pending->bundleCount > 0; }));
    EXPECT_EQ(pending->itemID, itembox::kGoldBox);
    ui->OnClickPackageOpen();
    ASSERT_TRUE(StepUntil([&] { return pending->takeCount() >= 1; }));
}

TEST_F(InvenSceneTest, APracticeStartBuildsBothTeamsAndLeavesForTheMatch) {
    ASSERT_TRUE(LogIn());
    PracticeManager::Inst().Initialize();
    InvenSceneUI* ui = OpenScene();
    ASSERT_NE(ui, nullptr);
    ui->OnClickPracticeMenu();
    EXPECT_TRUE(ui->uiPractice.isForward);
    ui->OnClickHome();
    const std::shared_ptr<DataManager>& match = PracticeManager::Inst().matchMgr();
    ASSERT_TRUE(match);
    ASSERT_TRUE(match->teamMgr.homeTeam());
    ASSERT_TRUE(match->teamMgr.awayTeam());
    EXPECT_EQ(match->teamMgr.gameTeams.front(), match->teamMgr.homeTeam()) << "the own team first";
    EXPECT_EQ(GameData::matchMode(), GameMode::Practice);
}

}  // namespace

#endif
