/*
 * Runs the shop from its list answer to the opened purchase, against a local server whose stored
 * account the tests read back. A purchase passes through fixed stages: a tap on the goods opens a
 * buy box, buying there closes it and asks for confirmation, OK sends the request, and the answer
 * starts the opening of the bought item. The tests break off at different stages and then compare
 * the client's money with the stored money. A second, smaller fixture feeds written answers
 * straight to the receive functions, without login or scene, to check how the goods model is
 * filled.
 */
#include <gtest/gtest.h>

#include "engine/DeviceClock.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/TimeSpan.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/GoodsInfo.h"
#include "model/ItemManager.h"
#include "model/ShopManager.h"
#include "model/UserInfo.h"
#include "net/GProtocol.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/ShopMessages.h"
#include "screens/common/TutorialManager.h"
#include "screens/content/TutorialGroupUI.h"
#include "screens/content/Tutorial_ShopBuy.h"
#include "screens/shop/store/ShopCharacterBuyBoxUI.h"
#include "screens/shop/store/ShopComponentTypes.h"
#include "screens/shop/store/ShopCostBuyBoxUI.h"
#include "screens/shop/store/ShopGoodsItemUI.h"
#include "screens/shop/store/ShopGoodsListGroupUI.h"
#include "screens/shop/store/ShopMainSceneUI.h"
#include "screens/shop/store/ShopMainSubScene.h"
#include "screens/shop/store/ShopPackageBuyBoxUI.h"
#include "screens/shop/store/ShopPromotionGroupUI.h"
#include "screens/shop/store/ShopPromotionItemUI.h"
#include "screens/shop/store/ShopRecommendGroupUI.h"
#include "screens/shop/store/ShopScene.h"
#include "screens/shop/store/ShopSceneManager.h"
#include "tables/TutorialStepData.h"
#include "tests/screens/shop/ItemBoxFixture.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageNotiUI.h"
#include "ui/TutorialItemUI.h"

namespace {

using State = ItemOpenUI::ItemOpenState;

constexpr int kGoldBoxGoods = 1001;  // 5000 gold for a gold box
constexpr int kBonusGoods = 2001;    // recommended, 8000 gold, one per account

// A null panel, an unknown path and an object without a Text all give an empty string, so tests
// can read labels without checking each step first.
std::string TextOf(UIBase* panel, const char* path) {
    engine::Transform* t = panel ? panel->transform()->Find(path) : nullptr;
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
}

// Null counts as not shown, which lets it be polled before a panel has been created.
bool Shown(UIBase* panel) { return panel && panel->isActive(); }

// The shop scene against the local server, with a club of `gold` gold.
class ShopTest : public itembox::ItemBoxTest {
  protected:
    ShopTest() {
        ShopComponentTypes::Register();
        // The builder is empty, so a change to the lobby has a scene to go to but puts nothing in
        // it.
        engine::SceneManager::RegisterScene("LobbyScene", [] {});
    }
    // One test installs a clock that refers to a local variable of its body. The source has to go
    // before the base fixtures are destroyed, or reading the clock there would reach a variable
    // that no longer exists.
    ~ShopTest() override { engine::DeviceClock::SetSource(nullptr); }

    bool OpenShop(int gold) {
        // The gold is put into the account's data during the login, so client and server start
        // from the same amount. A failed login stops here, before any scene is loaded.
        if (!LogIn([gold](Net::AccountMessages::GameData& game, Net::AccountMessages::CardData&) {
                game.gold = gold;
            }))
            return false;
        engine::SceneManager::LoadScene("ShopScene");
        // Loading takes some steps; the shop counts as open once its main panel can be reached.
        return StepUntil([&] { return main() != nullptr; });
    }
    // First link of a chain: the scene gives the sub-scene and that gives the main panel. Each
    // link returns null while the one before it is not there yet, so OpenShop can poll the end of
    // the chain from the start.
    static ShopScene* scene() {
        engine::GameObject* go = engine::GameObject::Find("ShopScene");
        return go ? go->GetComponent<ShopScene>() : nullptr;
    }
    static ShopMainSubScene* sub() {
        ShopScene* s = scene();
        // The cast also gives null when the current sub-scene is of another kind.
        return s && s->sceneMgr() ? dynamic_cast<ShopMainSubScene*>(s->sceneMgr()->currentObject()) : nullptr;
    }
    static ShopMainSceneUI* main() {
        ShopMainSubScene* m = sub();
        return m ? m->uiMainScene.get() : nullptr;
    }
    static std::shared_ptr<GoodsInfo> Goods(GoodsType type, int uID) {
        return ShopManager::Inst().Find(type, uID);
    }
    // The text counts only while the notice is up, so a message left in a hidden panel is not
    // mistaken for a new one.
    static std::string Notice() {
        return Shown(MessageNotiUI::main()) ? TextOf(MessageNotiUI::main(), "Message") : "";
    }
    // Taps the goods, buys in its box, and answers the confirmation with OK.
    void Buy(const std::shared_ptr<GoodsInfo>& goods, ShopBuyBoxUI* box) {
        // The caller passes the box this kind of goods will open, as different goods open
        // different boxes. A failed ASSERT in here returns only from Buy, so callers go on to
        // check the result themselves.
        sub()->OnGoodsBuyType(goods);
        ASSERT_TRUE(Shown(box));
        box->OnBuyGoods();
        EXPECT_FALSE(Shown(box));
        ASSERT_TRUE(Shown(MessageBoxUI::main()));
        // This OK is what sends the request; up to here nothing has been asked of the server.
        MessageBoxUI::main()->OnOk();
    }
    // Taps through the opening of the bought box until the shop's completion has run.
    bool OpenBoughtBox() {
        // The polled condition does the tapping as well. It looks for the completion notice first,
        // so no tap follows once the purchase is finished, and it presses Next only in the three
        // states where the panel waits for one.
        return StepUntil(
            [] {
                if (Notice() == "Purchase complete.") return true;
                ItemOpenUI* panel = ItemOpenUI::main();
                if (panel && panel->isActive() &&
                    (panel->itemOpenState == State::result || panel->itemOpenState == State::end ||
                     panel->itemOpenState == State::open_sum))
                    panel->Next();
                return false;
            },
            6000);
    }
};

TEST_F(ShopTest, TheListAnswerShowsTheNormalGoodsByItemKindWithGoldAndDiamondsLast) {
    ASSERT_TRUE(OpenShop(20000));
    std::vector<std::string> titles;
    // Collected in display order, so the comparison checks both which groups are there and how
    // they are sorted.
    for (const auto& group : main()->goodsGroups()) titles.push_back(TextOf(group.get(), "Title"));
    EXPECT_EQ(titles, (std::vector<std::string>{"Boxes", "Player cards", "Level-up items", "Gold"}));
    EXPECT_EQ(TextOf(main(), "Title"), "SHOP");
    EXPECT_EQ(TextOf(main(), "Notice/Desc"), "Digital goods cannot be returned once bought.");
    ASSERT_TRUE(main()->recommendGroup());
    EXPECT_TRUE(Shown(main()->recommendGroup()));
    EXPECT_EQ(main()->recommendGroup()->goodsItems().size(), 2u);
    EXPECT_FALSE(scene()->OnBack()) << "the back key goes on to the app";
}

TEST_F(ShopTest, APromotionCardShowsItsTableTextsAndLimitAndItsBuyGoesStraightToTheConfirmation) {
    ASSERT_TRUE(OpenShop(20000));
    ShopPromotionGroupUI* area = main()->promotionGroup();
    ASSERT_TRUE(area);
    EXPECT_TRUE(Shown(area));
    ASSERT_EQ(area->items().size(), 1u);
    ShopPromotionItemUI* card = area->items().front().get();
    EXPECT_EQ(TextOf(card, "Name"), "Weekly diamond pack");
    EXPECT_EQ(TextOf(card, "Bought"), "Bought 0/1");
    EXPECT_EQ(TextOf(card, "Buy/Cost/Value"), "80");
    EXPECT_TRUE(card->transform()->Find("Icons/Icon0")->gameObject()->activeSelf());
    EXPECT_TRUE(card->transform()->Find("Icons/Icon0/Detail")->gameObject()->activeSelf())
        << "a box has details";
    EXPECT_FALSE(card->transform()->Find("Icons/Icon1/Detail")->gameObject()->activeSelf());
    // The box icon's press reaches the icon itself, which shows the box's contents.
    auto* detail = card->transform()->Find("Icons/Icon0")->gameObject()->GetComponent<engine::Button>();
    ASSERT_NE(detail, nullptr);
    // Goes through the button's own click event, so the test also covers that the press is wired
    // to the icon.
    detail->onClick().Invoke();
    EXPECT_NE(engine::GameObject::Find("ShopPackageDetailViewBoxUI"), nullptr) << "the box's contents";
    card->OnPromotionBuy();
    ASSERT_TRUE(Shown(MessageBoxUI::main())) << "no buy box for a promotion";
    EXPECT_EQ(TextOf(MessageBoxUI::main(), "Box/Message"), "Do you want to buy this?");
    MessageBoxUI::main()->OnCancel();
    // A condition that is never true makes StepUntil run out its limit of 20. That leaves a
    // request time to reach the server, if one had been sent by mistake.
    StepUntil([] { return false; }, 20);
    EXPECT_EQ(StoredGame().cash, accounts->newGameData.cash) << "a cancelled confirmation sends nothing";
}

TEST_F(ShopTest, APurchaseWithEnoughMoneyTakesItAndOpensTheBoughtBox) {
    ASSERT_TRUE(OpenShop(20000));
    const std::shared_ptr<GoodsInfo> goods = Goods(GoodsType::None, kGoldBoxGoods);
    ASSERT_TRUE(goods);
    ShopPackageBuyBoxUI* box = nullptr;
    // This first opening is only for reading the price and the title. The box is closed again, and
    // Buy then goes through the whole purchase from the tap.
    sub()->OnGoodsBuyType(goods);
    box = MainUI::GetUI<ShopPackageBuyBoxUI>(UI::ShopPackageBuyBoxUI);
    ASSERT_TRUE(Shown(box)) << "a box goods opens the package box";
    EXPECT_EQ(TextOf(box, "Box/Cost/Value"), "5,000");
    EXPECT_EQ(TextOf(box, "Box/Title"), "Buy a box");
    box->OnClose();
    Buy(goods, box);
    ASSERT_TRUE(StepUntil([] { return Shown(ItemOpenUI::main()); }));
    // The price has been taken, 20000 - 5000 = 15000, but the gold inside the box is held back
    // until the box has been opened.
    EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Gold), 15000)
        << "the gold shown before the box's contents";
    ASSERT_TRUE(OpenBoughtBox());
    EXPECT_GT(UserInfo::Inst().GetMoney(MoneyType::Gold), 15000) << "the gold box pays gold";
    // After the opening the client's total must match the stored one, so price and contents were
    // booked alike on both sides.
    EXPECT_EQ(StoredGame().gold, UserInfo::Inst().GetMoney(MoneyType::Gold));
    EXPECT_EQ(ItemManager::Inst().dicPackageBoxs.size(), 1u);
}

TEST_F(ShopTest, NotEnoughMoneyIsRefusedBeforeTheRequest) {
    // One gold short of the price of 5000, the closest amount that must still be refused.
    ASSERT_TRUE(OpenShop(4999));
    const std::shared_ptr<GoodsInfo> goods = Goods(GoodsType::None, kGoldBoxGoods);
    sub()->OnGoodsBuyType(goods);
    auto* box = MainUI::GetUI<ShopPackageBuyBoxUI>(UI::ShopPackageBuyBoxUI);
    ASSERT_TRUE(Shown(box));
    box->OnBuyGoods();
    EXPECT_EQ(Notice(), "Not enough money.");
    EXPECT_FALSE(Shown(MessageBoxUI::main())) << "no confirmation";
    // Gives a wrongly sent request time to show up in the stored gold before that is compared.
    StepUntil([] { return false; }, 30);
    EXPECT_EQ(StoredGame().gold, 4999);
    EXPECT_EQ(goods->buyCount, 0);
}

TEST_F(ShopTest, ASoldOutGoodsCannotBeBoughtAndTheServerRefusesItToo) {
    ASSERT_TRUE(OpenShop(20000));
    const std::shared_ptr<GoodsInfo> bonus = Goods(GoodsType::Recommend, kBonusGoods);
    ASSERT_TRUE(bonus);
    auto* box = MainUI::GetUI<ShopCharacterBuyBoxUI>(UI::ShopCharacterBuyBoxUI);
    sub()->OnGoodsBuyType(bonus);
    box = MainUI::GetUI<ShopCharacterBuyBoxUI>(UI::ShopCharacterBuyBoxUI);
    ASSERT_TRUE(Shown(box)) << "every recommended goods opens the character box";
    Buy(bonus, box);
    ASSERT_TRUE(OpenBoughtBox());
    // The limit is one per account, so a single purchase is enough to sell the goods out.
    EXPECT_EQ(bonus->buyCount, 1);
    EXPECT_TRUE(bonus->isSoldOut());
    // Taken after the first purchase is complete, as the amount the refused second one must leave
    // untouched.
    const int gold = StoredGame().gold;

    // With the box put away first, finding it hidden after the tap proves that the tap did not
    // open it.
    box->SetActive(false);
    sub()->OnGoodsBuyType(bonus);
    EXPECT_EQ(Notice(), "This is sold out.");
    EXPECT_FALSE(Shown(box));
    // Asked for regardless, the server keeps to the limit.
    ShopMainSubScene::OnSendShopBuy(*bonus);
    // The refusal has to come back from the server, so the message box is waited for and not
    // expected at once.
    ASSERT_TRUE(StepUntil([] { return Shown(MessageBoxUI::main()); }));
    EXPECT_EQ(TextOf(MessageBoxUI::main(), "Box/Message"), "The purchase did not go through.");
    EXPECT_EQ(StoredGame().gold, gold);
}

TEST_F(ShopTest, TheBackKeyLeavesTheCharacterBoxOpenDuringTheShopTutorial) {
    ASSERT_TRUE(OpenShop(20000));
    sub()->OnGoodsBuyType(Goods(GoodsType::Recommend, kBonusGoods));
    auto* box = MainUI::GetUI<ShopCharacterBuyBoxUI>(UI::ShopCharacterBuyBoxUI);
    ASSERT_TRUE(Shown(box));
    // With a tutorial running, Shuts still takes the key but leaves the box open, since the
    // tutorial's next step needs it. After the reset the same call closes it. The return value is
    // true both times, so only the box's state tells the two cases apart.
    TutorialManager::Inst().SetTutorial(TutorialContentsType::ShopBuy, 3);
    EXPECT_TRUE(box->Shuts()) << "the key is taken";
    EXPECT_TRUE(Shown(box));
    TutorialManager::Inst().Reset();
    EXPECT_TRUE(box->Shuts());
    EXPECT_FALSE(Shown(box));
}

TEST_F(ShopTest, TheShopTutorialBuysTheCharacterGoodsAndItsTapsWorkThroughTheBoxBeforeHandingOver) {
    // The tutorial manager is shared by all tests. As a destructor, the reset also runs when a
    // failed ASSERT leaves the test early.
    struct Restore {
        ~Restore() { TutorialManager::Inst().Initialize(); }
    } restore;
    ASSERT_TRUE(OpenShop(20000));
    TutorialManager& tutorial = TutorialManager::Inst();
    tutorial.SetTutorial(TutorialContentsType::ShopBuy, 3);
    TutorialGroupUI* guide = TutorialGroupUI::Open(true);
    ASSERT_NE(guide, nullptr);
    Frames(2);
    EXPECT_FALSE(main()->promotionGroup()->isActive()) << "the promotions are put away";
    // The step's goods (the character box) are picked and their box opened, then bought.
    guide->stepItem()->OnNext();
    // Looked up after the guide's tap, which is what opens the box.
    auto* box = MainUI::GetUI<ShopCharacterBuyBoxUI>(UI::ShopCharacterBuyBoxUI);
    ASSERT_TRUE(Shown(box));
    // The guide's second tap buys from the open box, and the test answers no confirmation on the
    // way, unlike in Buy.
    guide->stepItem()->OnNext();
    EXPECT_FALSE(Shown(box));
    EXPECT_EQ(tutorial.tutorialStepNo(), Tutorial_ShopBuy::BuyDirection);
    // The opening starts only after the server has answered, hence the long limit.
    ASSERT_TRUE(StepUntil([] { return ItemOpenUI::main() && ItemOpenUI::main()->isActive(); }, 6000));
    // While the bought box opens, taps work its presentation and the tutorial stays.
    for (int tap = 0; tap < 40 && Shown(ItemOpenUI::main()); ++tap) {
        // Nothing else presses the panel here, so each tap on the guide has to be passed on to the
        // opening. The loop ends when the panel closes; the check behind it fails if 40 taps were
        // not enough.
        guide->stepItem()->OnNext();
        EXPECT_EQ(tutorial.contentsType(), TutorialContentsType::ShopBuy);
        // Half a second between taps, with the server's answers let in (slow on a loaded machine).
        StepUntil([] { return false; }, 30);
    }
    ASSERT_FALSE(Shown(ItemOpenUI::main()));
    EXPECT_EQ(Goods(GoodsType::Recommend, kBonusGoods)->buyCount, 1);
    // The tap after it has closed hands over to the batter-lineup tutorial, its guide up.
    guide->stepItem()->OnNext();
    // The purchase tutorial must end exactly on this tap: the loop above has checked that it was
    // still running after each earlier one.
    EXPECT_EQ(tutorial.contentsType(), TutorialContentsType::Batter);
    ASSERT_NE(TutorialGroupUI::Find(), nullptr);
    EXPECT_EQ(TutorialGroupUI::Find()->stepItem()->stepData()->tID, 6);
}

TEST_F(ShopTest, ACutOffPurchaseLeavesTheMoneyAsTheServerHasItAfterTheReconnect) {
    ASSERT_TRUE(OpenShop(20000));
    // Sends the request directly, without buy box or confirmation, so that the line can be cut
    // right behind it.
    ShopMainSubScene::OnSendShopBuy(*Goods(GoodsType::None, kGoldBoxGoods));
    NetworkManager::Inst().Disconnect(SERVER_TYPE::GSERVER);
    // The next login rebuilds the account from what the server stored.
    NetworkManager::Inst().CallBackRecv(
        [](std::uint16_t type, PacketRead& reader) { Receive(type, reader); });
    // A new login is the only way for the client to learn the result, as the connection that would
    // have carried the answer is gone.
    ASSERT_TRUE(Connect());
    EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Gold), StoredGame().gold);
    // The cut can fall before or after the server handles the request, so either amount is right:
    // 20000 untouched or 15000 with the price taken. Anything else would be half a purchase.
    EXPECT_TRUE(StoredGame().gold == 20000 || StoredGame().gold == 15000)
        << "all of the purchase or none of it";
}

TEST_F(ShopTest, TheRecommendedCountdownEndsOnceItsSaleHasEnded) {
    engine::DateTime now = engine::DeviceClock::Now();
    // The lambda holds the variable by reference, so assigning to it later moves the device clock
    // without a new source. It starts from the real time and then stands still.
    engine::DeviceClock::SetSource([&] { return now; });
    ASSERT_TRUE(OpenShop(20000));
    ShopRecommendGroupUI* area = main()->recommendGroup();
    Frames(1);
    engine::Transform* expire = area->transform()->Find("Expire");
    ASSERT_TRUE(expire->gameObject()->activeSelf());
    EXPECT_NE(TextOf(area, "Expire"), "");
    // Jumps a day and a second ahead in one go. The next frame has to notice the end by itself,
    // with no new list from the server.
    now = now + engine::TimeSpan{engine::TimeSpan::TicksPerDay + engine::TimeSpan::TicksPerSecond};
    Frames(1);
    EXPECT_FALSE(expire->gameObject()->activeSelf());
    for (const auto& cell : area->goodsItems())
        EXPECT_TRUE(cell->transform()->Find("Expired")->gameObject()->activeSelf());
    const int before = Goods(GoodsType::Recommend, kBonusGoods)->buyCount;
    // The cell is still there after the sale, so the tap reaches it and must be turned down by the
    // cell: no box opens and the count stays.
    area->goodsItems().front()->OnClickGoods();
    EXPECT_FALSE(Shown(MainUI::GetUI<ShopCharacterBuyBoxUI>(UI::ShopCharacterBuyBoxUI)))
        << "an ended sale takes no taps";
    EXPECT_EQ(Goods(GoodsType::Recommend, kBonusGoods)->buyCount, before);
}

// The goods model as the list and purchase answers fill it.
class ShopModelTest : public testsupport::WorldTest {
  protected:
    // The model tests need only the tables: no login and no shop scene.
    itembox::Tables tables;
};

TEST_F(ShopModelTest, AListAnswerKeepsTheFirstOfARepeatedIdAndTheValidSubItemsOfAPromotion) {
    Net::ShopMessages::ShopListAnswer answer;
    // Two rows share the id 7 at prices 100 and 200; the recommended list below uses 7 once more.
    // Ids are unique only within one goods type, so one normal and one recommended goods must
    // remain.
    answer.normal = {{1, 7, 0, 100, 100003, 1}, {2, 7, 0, 200, 100005, 1}};
    answer.recommend = {{7, 0, 0, 0, 50, 100001, 10}};
    Net::ShopMessages::ShopListAnswer::Promotion p{9, 3, 60, 3, 1, 80, 20, 100, {}};
    // Of the three sub-items one survives: the second repeats the item id of the first, and the
    // third has the id 0. The count of 1 checked below shows that the first of the pair was kept.
    p.items = {{{100005, 1}, {100005, 2}, {0, 3}}};
    answer.promotion = {p};
    PacketWriter w;
    // Written with the message's own writer and read back from the bytes, so the test covers both
    // directions of the format.
    ASSERT_TRUE(answer.Write(w));
    PacketRead r(w.Bytes());
    ASSERT_TRUE(Net::GProtocol::OnRecv_A_SHOP_LIST(r).isOK());
    ShopManager& shop = ShopManager::Inst();
    ASSERT_EQ(shop.Find(GoodsType::None)->count(), 1);
    EXPECT_EQ(shop.Find(GoodsType::None, 7)->costValue, 100) << "the first of a repeated id stays";
    EXPECT_TRUE(shop.Find(GoodsType::Recommend, 7)) << "the same id of another goods type stays too";
    const std::shared_ptr<GoodsInfo> promotion = shop.Find(GoodsType::Promotion, 9);
    ASSERT_TRUE(promotion);
    ASSERT_EQ(promotion->subItems.size(), 1u);
    EXPECT_EQ(promotion->subItems[0].itemCount, 1);
    EXPECT_TRUE(promotion->isSoldOut());
    EXPECT_FLOAT_EQ(promotion->discountRate(), 0.2f);

    // A purchase answer for a goods the model lacks changes only the money.
    PacketWriter bought;
    ASSERT_TRUE((Net::ShopMessages::ShopBuyAnswer{0, 99, 0, 5, 0, 1234, 56}).Write(bought));
    PacketRead b(bought.Bytes());
    // Starts at -1 so that the 0 expected afterwards can only have been written by the call.
    int key = -1;
    ASSERT_TRUE(Net::GProtocol::OnRecv_A_SHOP_BUY(b, key).isOK());
    EXPECT_EQ(key, 0);
    EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Gold), 1234);
    EXPECT_EQ(shop.Find(GoodsType::None, 7)->buyCount, 0);

    PacketWriter empty;
    ASSERT_TRUE(Net::ShopMessages::ShopListAnswer{}.Write(empty));
    PacketRead e(empty.Bytes());
    Net::GProtocol::OnRecv_A_SHOP_LIST(e);
    // A new answer replaces the lists and does not add to them: the goods read above are gone, and
    // even the list itself is null.
    EXPECT_EQ(shop.Find(GoodsType::None), nullptr) << "an empty answer leaves no list";
}

TEST_F(ShopModelTest, ALimitOfZeroIsNoLimitAndAPriceOfZeroIsFree) {
    GoodsInfo goods;
    // No limit has been set yet, so ten purchases do not sell the goods out. With a limit of 3 the
    // third purchase does, as reaching the limit is enough.
    goods.buyCount = 10;
    EXPECT_FALSE(goods.isBuyLimitGoods());
    EXPECT_FALSE(goods.isSoldOut());
    goods.buyLimitCount = 3;
    goods.buyCount = 3;
    EXPECT_TRUE(goods.isSoldOut());
    goods.eCostType(MoneyType::Gold);
    // The price is still the default of zero, which makes the goods free although a currency is
    // set.
    EXPECT_TRUE(goods.isCostFree());
    goods.costValue = 12500;
    EXPECT_EQ(goods.getPrice(), "12,500");
    // The price, 1 << 30 or 1,073,741,824, is set far above anything the test has given the
    // account, so true can only mean that this currency is not compared.
    EXPECT_TRUE(ShopMainSubScene::IsValidByCostValue([] {
        GoodsInfo ccoin;
        ccoin.eCostType(MoneyType::CCoin);
        ccoin.costValue = 1 << 30;
        return ccoin;
    }()))
        << "card coins and free goods are not checked";
}

}  // namespace
