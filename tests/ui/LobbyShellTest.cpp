/*
 * Shows the lobby's top and bottom bars for a prepared user and checks their money texts, gain
 * effects, menu box and scene switching. The tables are loaded and the user filled before the bars
 * are activated, so the bars have data from the start. Tests then change the user's money and ask
 * for a refresh, or tap a button, and read the outcome from the object tree by path. The scene
 * manager is a singleton, so the scene test rebuilds it before and after its own loads.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/Utility.h"
#include "tables/AccountLevelTBL.h"
#include "tables/SystemConfigTBL.h"
#include "tests/ui/UiFixture.h"
#include "ui/AppScene.h"
#include "ui/CostChangeUI.h"
#include "ui/MainBottomUI.h"
#include "ui/MainTopUI.h"
#include "ui/MenuBoxUI.h"

namespace {

using uitest::UiFixture;

// A lobby scene's object: it registers itself when it starts.
class LobbyScene : public engine::Component, public IScene {
  public:
    bool OnBack() override { return false; }
    bool OnMove(int, int) override { return false; }

  protected:
    void Start() override { AppScene::Push(this); }
};

constexpr const char* kTop = "MainUI/Root_Camera/MainTopUI";

class LobbyShellTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Basic_EffGold 1000 and Basic_EffDia 50 in the shipped system table.
        ASSERT_TRUE(SystemConfigTBL::Inst().Initialize());
        // Must be loaded before the user is filled, since the experience below is computed from
        // this table.
        ASSERT_TRUE(AccountLevelTBL::Inst().Initialize());
        UserInfo& user = UserInfo::Inst();
        user.accountID(77);
        user.accountLevel(3);
        // Experience is a running total: the full cost of levels 1 and 2 plus 10 puts the user 10
        // points into level 3, which is the value the bar must show.
        user.accountExp(AccountLevelTBL::GetMaxExp(1) + AccountLevelTBL::GetMaxExp(2) + 10);
        user.SetMoney(MoneyType::Gold, 5000);
        user.SetMoney(MoneyType::Cash, 20);
        MainTopUI::Active(true);
        MainBottomUI::Active(true);
        Frames(1);
    }
    static std::string TextAt(std::string path) {
        engine::GameObject* o = engine::GameObject::Find(path);
        engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : std::string("<none>");
    }
    // The tests take a failed lookup as the sign of a hidden object, so a mistyped path would also
    // pass as hidden.
    static bool Shown(std::string path) { return engine::GameObject::Find(path) != nullptr; }
};

TEST_F(LobbyShellTest, TheTopBarShowsLevelAndMoney) {
    EXPECT_EQ(TextAt(std::string(kTop) + "/Gold/Amount"), "5,000");
    EXPECT_EQ(TextAt(std::string(kTop) + "/Dia/Amount"), "20");
    auto* bar = engine::GameObject::Find(std::string(kTop) + "/Level/Exp")->GetComponent<engine::Slider>();
    // The bar's maximum is what level 3 alone needs, not the total since level 1.
    EXPECT_FLOAT_EQ(bar->maxValue(), static_cast<float>(AccountLevelTBL::GetMaxExp(3)));
    EXPECT_FLOAT_EQ(bar->value(), 10.0f);
}

TEST_F(LobbyShellTest, AGoldGainPlaysItsEffectAndCountsUp) {
    // A gain of 999 is one below the gold threshold of 1000, so the small effect plays; the cash
    // is unchanged and shows none.
    UserInfo::Inst().SetMoney(MoneyType::Gold, 5000 + 999);
    MainTopUI::RefreshMoney();
    EXPECT_TRUE(Shown(std::string(kTop) + "/Gold/Gain_S"));
    EXPECT_FALSE(Shown(std::string(kTop) + "/Gold/Gain_L"));
    EXPECT_FALSE(Shown(std::string(kTop) + "/Dia/Gain_S"));
    // The count-up starts when the effect has popped, writes amounts in between, and ends on the
    // new amount with the effect hidden.
    EXPECT_EQ(TextAt(std::string(kTop) + "/Gold/Amount"), "5,000");
    // At 1.3 s the count-up is under way, so the text is neither the old nor the new amount; one
    // second later it has finished.
    Seconds(1.3);
    std::string between = TextAt(std::string(kTop) + "/Gold/Amount");
    EXPECT_NE(between, "5,000");
    EXPECT_NE(between, "5,999");
    Seconds(1.0);
    EXPECT_EQ(TextAt(std::string(kTop) + "/Gold/Amount"), "5,999");
    EXPECT_FALSE(Shown(std::string(kTop) + "/Gold/Gain_S"));
}

TEST_F(LobbyShellTest, AGainOfTheThresholdPlaysTheLargeEffectAndSpendingNone) {
    // Both gains hit their threshold exactly, 6000 - 5000 = 1000 gold and 70 - 20 = 50 cash, which
    // shows that the threshold itself already counts as large.
    UserInfo::Inst().SetMoney(MoneyType::Gold, 6000);
    UserInfo::Inst().SetMoney(MoneyType::Cash, 70);
    MainTopUI::RefreshMoney();
    EXPECT_TRUE(Shown(std::string(kTop) + "/Gold/Gain_L"));
    EXPECT_TRUE(Shown(std::string(kTop) + "/Dia/Gain_L"));
    // Lets the effects run out, so that the checks below cannot see one left over from the gain.
    Seconds(3.0);
    UserInfo::Inst().SetMoney(MoneyType::Gold, 100);
    MainTopUI::RefreshMoney();
    // A drop is written at once: no frame runs between the refresh and this check.
    EXPECT_EQ(TextAt(std::string(kTop) + "/Gold/Amount"), "100");
    EXPECT_FALSE(Shown(std::string(kTop) + "/Gold/Gain_S"));
    EXPECT_FALSE(Shown(std::string(kTop) + "/Gold/Gain_L"));
}

TEST_F(LobbyShellTest, TheMenuButtonOpensAndClosesTheMenuBox) {
    testsupport::Pointer::Tap(std::string(kTop) + "/Menu");
    EXPECT_TRUE(MainUI::IsActiveUI(UI::MenuBoxUI));
    testsupport::Pointer::Tap(std::string(kTop) + "/Menu");
    EXPECT_FALSE(MainUI::IsActiveUI(UI::MenuBoxUI));
    // Opened directly and not by the button, the box still closes when the top bar is hidden.
    MenuBoxUI::Open();
    MainTopUI::Active(false);
    EXPECT_FALSE(MainUI::IsActiveUI(UI::MenuBoxUI));
}

TEST_F(LobbyShellTest, TheBottomBarSelectsAndSwitchesScenes) {
    const std::string bottom = "MainUI/Root_Camera/MainBottomUI";
    EXPECT_TRUE(Shown(bottom + "/Menu2/On"));
    EXPECT_FALSE(Shown(bottom + "/Menu0/On"));
    EXPECT_EQ(TextAt(bottom + "/Menu0/Off/Label"), Manage::Utility::GetString(903001));
    // An index without a menu puts out the current highlight and lights no other.
    MainBottomUI::SetSelectMenu(7);
    EXPECT_FALSE(Shown(bottom + "/Menu2/On"));
    for (int i = 0; i < MainBottomUI::kMenuCount; ++i)
        EXPECT_FALSE(Shown(bottom + "/Menu" + std::to_string(i) + "/On"));
    EXPECT_EQ(MainBottomUI::FindSceneType(5), SceneType::None);
    // Menu2 is selected again for the check at the end. The taps on Menu0 and Menu3 load scenes
    // without moving this highlight.
    MainBottomUI::SetSelectMenu(2);

    AppScene::Inst().Destroy();
    AppScene::Inst().Initialize();
    for (const auto& entry : EnumNames<SceneType>::entries) {
        std::string name(entry.second);
        // Registers a builder for each scene type, so whichever scene a button asks for can load.
        // The name is captured by value because the builder runs after the loop's string is gone.
        engine::SceneManager::RegisterScene(
            name, [name] { engine::GameObject::Create(name)->AddComponent<LobbyScene>(); });
    }
    AppScene::Load(SceneType::RosterScene, true);
    // The new scene's object needs frames to start and push itself before the next tap.
    Frames(2);
    testsupport::Pointer::Tap(bottom + "/Menu0");
    Frames(3);
    EXPECT_EQ(AppScene::sceneType(), SceneType::ShopScene);
    testsupport::Pointer::Tap(bottom + "/Menu3");
    Frames(3);
    EXPECT_EQ(AppScene::sceneType(), SceneType::LeagueScene);
    // The bar outlives the scene changes.
    EXPECT_TRUE(Shown(bottom + "/Menu2/On"));
    // The scene belongs to its game object, so the pointer to it is dropped before the singleton
    // is rebuilt for later tests.
    AppScene::SetScene(nullptr);
    AppScene::Inst().Destroy();
    AppScene::Inst().Initialize();
}

}  // namespace
