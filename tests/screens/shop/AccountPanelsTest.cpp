/*
 * Checks the account popup and the experience box directly on the UI, feeding them hand-made
 * tables and records. SetUp fills the level and emblem tables and sets the player's own account
 * id, which must happen before a popup opens. Record then builds an account, EmblemTab opens it
 * and switches to the emblems, and the tests click items and read back what is shown. The last
 * test queues no popup but runs an experience event and steps time through the closing of its box.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clipboard.h"
#include "engine/GameObject.h"
#include "engine/SettingsStore.h"
#include "engine/Transform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/AccountInfo.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "screens/shop/account/AccountExpupBoxUI.h"
#include "screens/shop/account/AccountExpupEventData.h"
#include "screens/shop/account/AccountInfoGroupUI.h"
#include "screens/shop/account/AccountPopupUI.h"
#include "screens/shop/account/AccountUITypes.h"
#include "screens/shop/account/EmblemInfoGroupUI.h"
#include "screens/shop/account/EmblemItemUI.h"
#include "tables/AccountLevelTBL.h"
#include "tables/EmblemTBL.h"
#include "tables/StringTBL.h"
#include "tests/ui/UiFixture.h"
#include "ui/MessageNotiUI.h"

namespace {

EmblemData Emblem(int id, EmblemType type, int condition) {
    EmblemData data;
    data.id = id;
    data.type = type;
    data.conditionString = condition;
    return data;
}

// The account popup on the shipped UI root with a hand-made record: the emblem table's five
// back emblems and one centre emblem, no server.
class AccountPanelsTest : public uitest::UiFixture {
  protected:
    testsupport::TempDataDir data;
    void SetUp() override {
        UiFixture::SetUp();
        StringTBL::Inst().Destroy();
        StringTBL::Inst().Initialize();
        // Three levels, of which the third, with its 0, is the top one for the tests below: the
        // first two rows add up to 300.
        AccountLevelTBL::Inst().lstData = {{1, "", 100}, {2, "", 200}, {3, "", 0}};
        for (int id : {1001, 1002, 1003, 1004, 1005})
            EmblemTBL::Inst().dicData.Add(id, Emblem(id, EmblemType::Back, 931001));
        EmblemTBL::Inst().dicData.Add(2001, Emblem(2001, EmblemType::Center, 931011));
        // Record(7, ...) is the player's own account because of this id, and Record(8, ...) is
        // somebody else's.
        UserInfo::Inst().accountID(7);
        AccountUITypes::Register();
    }
    // The tables are reached through Inst() and outlive a test, so the rows added in SetUp are
    // dropped here.
    void TearDown() override {
        EmblemTBL::Inst().Destroy();
        AccountLevelTBL::Inst().Destroy();
        UiFixture::TearDown();
    }
    // The record owns all six emblems but wears only 1003, a back emblem. The centre layer
    // therefore starts with nothing worn, which the take-on test relies on.
    std::shared_ptr<AccountInfo> Record(int uID, bool ranking) {
        auto info = std::make_shared<AccountInfo>();
        info->account.uID = uID;
        info->account.name = "Harbor Hawks";
        info->isRankingOpen = ranking;
        for (int id : {1001, 1002, 1003, 1004, 1005, 2001}) info->accEmblemInfo.Add(id);
        info->accEmblemInfo.Sort();
        info->SetEmblem(1003);
        return info;
    }
    // Gives null when the popup did not open, so callers assert the result before they use it.
    EmblemInfoGroupUI* EmblemTab(std::shared_ptr<AccountInfo> info) {
        AccountPopupUI* popup = AccountPopupUI::Open(std::move(info));
        if (!popup) return nullptr;
        popup->OnClickEmblem();
        return popup->emblemTab();
    }
    // Found through an active root: hidden objects are found below it.
    static engine::GameObject* Child(const char* root, const std::string& path) {
        engine::GameObject* go = Object(root);
        engine::Transform* found = go ? go->transform()->Find(path) : nullptr;
        return found ? found->gameObject() : nullptr;
    }
    // An empty string means that no notice is showing, whether it is absent or inactive.
    static std::string Notice() {
        MessageNotiUI* notice = MessageNotiUI::main();
        if (!notice || !notice->isActive()) return {};
        return notice->gameObject()->GetComponentInChildren<engine::Text>(true)->text();
    }
};

TEST_F(AccountPanelsTest, ALayerBoxListsTheHighestIdFirstAndAlignsTheLastTwoColumnsLeft) {
    EmblemInfoGroupUI* tab = EmblemTab(Record(7, false));
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->boxes().size(), 2u);
    const auto& items = tab->boxes()[0]->items();
    ASSERT_EQ(items.size(), 5u);
    std::vector<int> ids;
    for (const auto& item : items) ids.push_back(item->data()->id);
    EXPECT_EQ(ids, (std::vector<int>{1005, 1004, 1003, 1002, 1001}));
    // Four columns make a row, so the fifth item wraps round: 4 % 4 = 0 gives it the first
    // column's UpRight again.
    const ToolTipUI::AlignType expected[] = {ToolTipUI::AlignType::UpRight, ToolTipUI::AlignType::UpRight,
                                             ToolTipUI::AlignType::UpLeft, ToolTipUI::AlignType::UpLeft,
                                             ToolTipUI::AlignType::UpRight};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(EmblemItemUI::GetAlign(column % 4), expected[column]);
    EXPECT_TRUE(Object("MainUI/Root_Overlay/Depth0910/AccountPopupUI/Box/EmblemGroupUI/Root")
                    ->transform()
                    ->GetChild(0)
                    ->Find("Tip")
                    ->gameObject()
                    ->activeSelf())
        << "the back box shows the tip";
    // Box 1 is the centre layer; the tip belongs to the first box alone.
    EXPECT_FALSE(tab->boxes()[1]->transform()->Find("Tip")->gameObject()->activeSelf());
}

TEST_F(AccountPanelsTest, TheTakeOnButtonShowsOnOneUnwornEmblemInAllBoxes) {
    EmblemInfoGroupUI* tab = EmblemTab(Record(7, false));
    ASSERT_NE(tab, nullptr);
    EmblemItemUI* worn = tab->boxes()[0]->FindItem(1003);
    EmblemItemUI* other = tab->boxes()[0]->FindItem(1001);
    EmblemItemUI* centre = tab->boxes()[1]->FindItem(2001);
    EXPECT_TRUE(worn->isSelect());
    worn->OnClickItem();
    EXPECT_FALSE(worn->isButtonShown());
    centre->OnClickItem();
    EXPECT_TRUE(centre->isButtonShown()) << "a layer that wears nothing offers the take-on";
    other->OnClickItem();
    EXPECT_TRUE(other->isButtonShown());
    EXPECT_FALSE(centre->isButtonShown());
    // Adjust is handed the new worn set directly, as if a take-on had succeeded. 1001 replaces
    // 1003 in the back layer, so the mark moves and the button goes.
    EmblemBase afterTakeOn;
    afterTakeOn.Set(1001);
    tab->Adjust(afterTakeOn);
    EXPECT_FALSE(other->isButtonShown());
    EXPECT_TRUE(other->isSelect());
    EXPECT_FALSE(worn->isSelect());
}

TEST_F(AccountPanelsTest, AnotherAccountsEmblemsAreReadOnlyAndShowNoWornMark) {
    AccountPopupUI* popup = AccountPopupUI::Open(Record(8, false));
    ASSERT_NE(popup, nullptr);
    EmblemInfoGroupUI* inlineList = popup->accountTab()->inlineEmblems();
    ASSERT_NE(inlineList, nullptr);
    ASSERT_FALSE(inlineList->boxes().empty());
    EmblemItemUI* item = inlineList->boxes()[0]->FindItem(1001);
    item->OnClickItem();
    EXPECT_FALSE(item->isButtonShown());
    // The record does wear 1003, so the missing mark comes from the account being another's and
    // not from an empty layer.
    EXPECT_FALSE(inlineList->boxes()[0]->FindItem(1003)->isSelect());
}

TEST_F(AccountPanelsTest, TheBackKeyLeavesTheEmblemTabFirstThenClosesThePopup) {
    EmblemInfoGroupUI* tab = EmblemTab(Record(7, false));
    ASSERT_NE(tab, nullptr);
    AccountPopupUI* popup = AccountPopupUI::Find();
    // Both presses report true because both had something to do: the first returns to the account
    // tab, the second closes the popup. The popup pointer is not used after that.
    EXPECT_TRUE(UIManager::uiMainMgr()->Shuts());
    EXPECT_EQ(popup->type(), AccountPopupUI::Type::Accont);
    EXPECT_TRUE(UIManager::uiMainMgr()->Shuts());
    EXPECT_EQ(AccountPopupUI::Find(), nullptr);
}

TEST_F(AccountPanelsTest, ATopLevelFillsTheBarAndShowsTheMaximumLabel) {
    auto info = Record(7, false);
    // 10000 is well past the 300 of the first two levels, so the account stands on the last row.
    // Its 0 gives no range for a bar, hence the expected 1 out of 1.
    info->account.exp = 10000;
    info->account.GetLevel();
    ASSERT_NE(AccountPopupUI::Open(info), nullptr);
    const char* group = "MainUI/Root_Overlay/Depth0910/AccountPopupUI/Box/AccountInfoGroupUI/LevelGroup";
    ASSERT_NE(Child(group, "Max"), nullptr);
    EXPECT_TRUE(Child(group, "Max")->activeSelf());
    EXPECT_FALSE(Child(group, "ExpText")->activeSelf());
    auto* slider = Child(group, "Exp")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_FLOAT_EQ(slider->maxValue(), 1.0f);
}

TEST_F(AccountPanelsTest, CopyingTheUserKeyKeepsItInTheClipboardSettingAndSaysSo) {
    // A known earlier text shows that the copy really replaced it; the -1 default below likewise
    // tells a missing setting from a stored key.
    engine::Clipboard::SetText("before");
    AccountPopupUI* popup = AccountPopupUI::Open(Record(8, false));
    ASSERT_NE(popup, nullptr);
    popup->OnClickCopy();
    EXPECT_EQ(Notice(), Manage::Utility::GetString(907042));
    EXPECT_EQ(engine::SettingsStore::GetInt("Clipboard", -1), 8);
    EXPECT_EQ(engine::Clipboard::text(), "8");
}

class ExpupBoxTest : public AccountPanelsTest {};

TEST_F(ExpupBoxTest, TapsInTheFirstSecondAreIgnoredAndTheBoxClosesOnceAfterItsEffect) {
    EXPECT_FALSE(AccountExpupEventData::IsPlay(150, 150, 1)) << "no experience gained";
    EXPECT_FALSE(AccountExpupEventData::IsPlay(150, 400, 3)) << "already at the top level";
    EXPECT_TRUE(AccountExpupEventData::IsPlay(150, 400, 2));
    auto event = std::make_shared<AccountExpupEventData>();
    // Going from 150 to 400 is a gain of 250, the number the box must show.
    event->Set(nullptr, nullptr, 150, 400, 2, 3);
    int finished = 0;
    event->SetOnFinish([&](const std::shared_ptr<IEventAction>&) { ++finished; });
    event->Action();
    auto* box = MainUI::GetUI<AccountExpupBoxUI>(UI::AccountExpupBoxUI);
    ASSERT_NE(box, nullptr);
    const char* root = "MainUI/Root_Overlay/Depth0920/AccountExpupBoxUI";
    ASSERT_NE(Child(root, "Box/MiddleGroup/Value"), nullptr);
    EXPECT_EQ(Child(root, "Box/MiddleGroup/Value")->GetComponent<engine::Text>()->text(),
              Manage::Utility::GetStringFormat(905014, 250));
    box->Shuts();
    box->Shuts();
    EXPECT_FALSE(box->isClosing());
    // Just over a second passes, so the next Shuts is the first one to count.
    Seconds(1.1);
    box->Shuts();
    EXPECT_TRUE(box->isClosing());
    EXPECT_FALSE(Child(root, "Box/MiddleGroup")->activeSelf());
    Seconds(AccountExpupBoxUI::closeAnimationSeconds + 0.1);
    EXPECT_TRUE(Child(root, "Box/Fx")->activeSelf());
    // One more press while the effect plays must not finish the event a second time; the counter
    // below has to stay at 1.
    box->Shuts();
    Seconds(1.1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(box->isActive());
}

}  // namespace
