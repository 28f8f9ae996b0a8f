/*
 * Drives the costume screen from login to server answer: a test logs in, opens the scene on one
 * player, calls its click handlers or sends protocol requests directly, then steps frames until a
 * notice, a balance or the model changes. The device clock and the costume service read the same
 * counter, so moving it ages a rental on both ends at once. Results are read from UI nodes by
 * path, from the client's singletons and, for a worn costume, from the card data stored on the
 * server. Tables and managers are shared by the whole process, so the fixture rebuilds the costume
 * ones before a test uses them.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <optional>

#include "engine/DateTime.h"
#include "engine/DeviceClock.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TimeSpan.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "foundation/AssetLoader.h"
#include "match/characters/Player.h"
#include "match/flow/ResourceCacheManager.h"
#include "model/CardManager.h"
#include "model/CostumeManager.h"
#include "model/PlayerBase.h"
#include "model/UserInfo.h"
#include "net/LineupMessages.h"
#include "screens/common/PlayerDragZone.h"
#include "screens/common/PlayerModelViewer.h"
#include "screens/shop/costume/Costume3DLoadUI.h"
#include "screens/shop/costume/CostumeBottomGroupUI.h"
#include "screens/shop/costume/CostumeBuyBoxUI.h"
#include "screens/shop/costume/CostumeBuyItem.h"
#include "screens/shop/costume/CostumeCenterGroupUI.h"
#include "screens/shop/costume/CostumeComponentTypes.h"
#include "screens/shop/costume/CostumeDotUI.h"
#include "screens/shop/costume/CostumeMainScene.h"
#include "screens/shop/costume/CostumeMainSceneUI.h"
#include "screens/shop/costume/CostumeScene.h"
#include "screens/shop/costume/CostumeSceneManager.h"
#include "screens/shop/costume/CostumeSceneProtocol.h"
#include "screens/shop/costume/CostumeTopGroupUI.h"
#include "server/CostumeService.h"
#include "tables/PlayerCostumeTBL.h"
#include "tests/screens/shop/ItemBoxFixture.h"
#include "ui/AppScene.h"
#include "ui/ContentTimerUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageNotiUI.h"

namespace {

using Net::AccountMessages::CardData;
using Net::AccountMessages::GameData;
using State = CostumeBottomGroupUI::BtnState;

constexpr int kPlayer = 103;  // of the starting squad, with costumes to rent
// Unix seconds. A fixed start keeps rental times independent of the real clock.
constexpr std::int64_t kStart = 1'800'000'000;
constexpr int kDay = 86400;

// A missing panel, node or Text component gives an empty string, so a wrong path fails the
// comparison with the expected text instead of crashing the test.
std::string TextOf(engine::Component* panel, const char* path) {
    engine::Transform* t = panel ? panel->transform()->Find(path) : nullptr;
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string();
}

// A null panel counts as hidden, so a check that a box is closed also holds when there is no box.
bool Shown(const UIBase* panel) { return panel && panel->isActive(); }

// Reads the node's own active flag. A path that finds nothing counts as not shown.
bool ShownPath(engine::Component* panel, const char* path) {
    engine::Transform* t = panel ? panel->transform()->Find(path) : nullptr;
    return t && t->gameObject()->activeSelf();
}

// Text left in a hidden notice is not reported, so a match means the notice is up now.
std::string Notice() { return Shown(MessageNotiUI::main()) ? TextOf(MessageNotiUI::main(), "Message") : ""; }

// The clocks of both ends and the costume service; made before the local server starts, so the
// service is in place when it does. The player also gets a third costume, rented as the second is,
// and a fourth given by events.
struct CostumeServer {
    CostumeServer() {
        // The source reads the counter at each call, so a test moves the device clock just by
        // changing it.
        engine::DeviceClock::SetSource([this] {
            return engine::DateTime{engine::DateTime::UnixEpochTicks} +
                   engine::TimeSpan::FromSeconds(now.load());
        });
    }
    ~CostumeServer() {
        // The source captured this object, so it has to be replaced before the members it reads
        // are gone.
        engine::DeviceClock::SetSource(nullptr);
        engine::Resources::RemoveText("TBL/KQ/PlayerCostume");
        AssetLoader::UnLoadResc();
    }
    // After the world was made fresh, which drops the content added by tests; the loaded tables
    // are read again.
    void Register(GameServer& server) {
        // The shipped text is read before the same name is added again, so the new text holds the
        // shipped rows followed by the two extra ones. Nothing is put between them, so the shipped
        // text must end with a line break or the first new row would run into its last one.
        std::optional<std::string> shipped = engine::Resources::LoadText("TBL/KQ/PlayerCostume");
        engine::Resources::AddText("TBL/KQ/PlayerCostume",
                                   shipped.value_or("") +
                                       "103,3,940433,940443,1,0,1,2,100,7,2,500,1,2,2000,P103,P103_02,"
                                       "Contents_Default,Play_Default,ICON_P103_02,11\n"
                                       "103,4,940433,940443,2,0,0,0,0,0,0,0,0,0,0,P103,P103_02,"
                                       "Contents_Default,Play_Default,ICON_P103_02,11\n");
        AssetLoader::UnLoadResc();
        service = std::make_unique<CostumeService>(server, [this] { return now.load(); });
    }

    // Atomic, so the clock callbacks can read it while a test moves it.
    std::atomic<std::int64_t> now{kStart};
    // Declared after the counter and therefore destroyed before it, as its clock callback reads
    // the counter.
    std::unique_ptr<CostumeService> service;
};

// The costume screen of player 103 against the local server, opened from the roster.
class CostumeTest : protected CostumeServer, public itembox::ItemBoxTest {
  protected:
    // The order of the bases matters: CostumeServer is built first, so the counter and the service
    // pointer exist when ItemBoxTest's constructor is given the callback that fills them, and it
    // is destroyed last, after the server fixture that uses them. The callback itself needs the
    // accounts member to be set by the time it runs.
    CostumeTest()
        : ItemBoxTest(false, [this](GameServer& server) {
              Register(server);
              // Card data pass through the service on their way out, which is how a later login
              // learns the time left on a rental.
              accounts->onSendCardData = [this](int key, CardData& cards) {
                  service->ApplyRentals(key, cards);
              };
          }) {
        CostumeComponentTypes::Register();
        // An empty scene is enough for the exit to have somewhere to go, without building the real
        // roster.
        engine::SceneManager::RegisterScene("RosterScene", [] {});
        // The process's tables may have been read before the third costume was added.
        PlayerCostumeTBL::Inst().Destroy();
        // The table is rebuilt before CostumeManager is initialized, so that the manager starts
        // from rows that include costumes 3 and 4.
        PlayerCostumeTBL::Inst().Initialize();
        // Every card owns its basic costume, as once the app's data is made.
        CostumeManager::Inst().Initialize();
    }

    // Logs in an account with `ccoin` costume coins (`change` applied to its cards) and opens the
    // costume screen on the player.
    bool Open(int ccoin, const std::function<void(CardData&)>& change = {}) {
        // The coins are set first, so a change can still adjust the cards afterwards. An empty
        // std::function throws when called, hence the check.
        if (!LogIn([&](GameData& game, CardData& cards) {
                game.ccoin = ccoin;
                if (change) change(cards);
            }))
            return false;
        // The card can be looked up only after the login has filled CardManager. The scene takes
        // its player from CostumeManager, so the player and the scene to return to are set before
        // the load.
        card = CardManager::Inst().Find(kPlayer);
        if (!card) return false;
        CostumeManager::Inst().setInfo.SetPlayer(card);
        CostumeManager::Inst().SetPrevScene(SceneType::RosterScene);
        AppScene::Load(SceneType::CostumeScene, false);
        // The load takes effect in later frames. False here means the screen did not come up
        // within the limit; a failed login or a missing player has returned false earlier.
        return StepUntil([&] { return ui() != nullptr; });
    }
    // Looked up by name at each call instead of being kept, so that a test does not hold a pointer
    // to a scene that has gone.
    static CostumeScene* scene() {
        engine::GameObject* go = engine::GameObject::Find("CostumeScene");
        return go ? go->GetComponent<CostumeScene>() : nullptr;
    }
    // Null while there is no scene, no scene manager, or when the current object is of another
    // type.
    static CostumeMainScene* main() {
        CostumeScene* s = scene();
        return s && s->sceneMgr() ? dynamic_cast<CostumeMainScene*>(s->sceneMgr()->currentObject()) : nullptr;
    }
    static CostumeMainSceneUI* ui() {
        CostumeMainScene* m = main();
        return m ? m->uiCostume.get() : nullptr;
    }
    // Dereferences the screen unchecked, so it may be called only after Open has succeeded.
    static CostumeBottomGroupUI* bottom() { return ui()->uiBottomGroup(); }
    static CostumeBuyBoxUI* box() { return MainUI::GetUI<CostumeBuyBoxUI>(UI::CostumeBuyBoxUI); }
    // The client's own record. Null means the player does not own the costume, which is also the
    // result once a rental has run out.
    static std::shared_ptr<CostumeData> Owned(int costumeNo) {
        return CostumeManager::Inst().FindDic(kPlayer, costumeNo);
    }
    static int CCoin() { return UserInfo::Inst().GetMoney(MoneyType::CCoin); }
    bool StepUntilNotice(const std::string& text) {
        return StepUntil([&] { return Notice() == text; });
    }
    // Rents the costume shown for a plan through the buy box and its confirmation.
    bool RentShown(int day) {
        // The argument is a plan number, not a count of days: the tests show plan 1 lasting one
        // day, plan 2 adding seven and plan 3 lasting for good.
        main()->OnClickBuy();
        EXPECT_TRUE(Shown(box()));
        main()->OnClickBuyDay(day);
        EXPECT_TRUE(Shown(MessageBoxUI::main())) << Notice();
        // EXPECT does not stop the function, so this return keeps OnOk from being called on a
        // message box that is not there.
        if (!Shown(MessageBoxUI::main())) return false;
        MessageBoxUI::main()->OnOk();
        // The answer comes in later frames, so the buy box is checked for being closed only after
        // the notice is up.
        const bool rented = StepUntilNotice("Costume rented.");
        EXPECT_FALSE(Shown(box()));
        return rented;
    }
    // Both clocks move on, and the world runs long enough for a countdown's tick.
    void Pass(int seconds) {
        now += seconds;
        // The predicate does not hold at any step, so StepUntil uses up its whole limit of 90 and
        // its result is of no interest.
        StepUntil([] { return false; }, 90);
    }
    // Reads the costume from the account's serialized cards on the server, independent of what the
    // client believes. The lambda writes to a local by reference, so Call must have run it before
    // returning. If the player has no card there, the result stays -1.
    int StoredCostume() {
        int costume = -1;
        local->Call([&] {
            PacketRead r(local->accounts().FindClub(userKey)->cardData);
            for (const CardData::OwnedCard& c : CardData::Read(r).cards)
                if (c.playerID == kPlayer) costume = c.costume;
        });
        return costume;
    }

    // Set by Open. It is the object the client updates, so tests read the worn costume from it
    // without a new lookup.
    std::shared_ptr<PlayerBase> card;
};

TEST_F(CostumeTest, TheScreenOpensOnTheWornCostumeWithItsDotsArrowsMoneyAndPreview) {
    ASSERT_TRUE(Open(1200));
    EXPECT_EQ(TextOf(ui(), "Top/Coin/Value"), "1,200");
    EXPECT_FALSE(ShownPath(ui(), "Center/Left")) << "no costume before the first";
    EXPECT_TRUE(ShownPath(ui(), "Center/Right"));
    // Costumes 1 and 2 plus the two added rows make four dots. The size is asserted because the
    // next line indexes the list.
    ASSERT_EQ(bottom()->lstDot().size(), 4u);
    EXPECT_EQ(bottom()->lstDot()[0]->index, 1);
    EXPECT_EQ(bottom()->btnState, State::Wear);
    // A costume already worn cannot be put on again, so the button stays visible but takes no
    // click.
    EXPECT_FALSE(bottom()->stateButton()->interactable());
    EXPECT_EQ(TextOf(ui(), "Bottom/State/Text"), "Worn");
    EXPECT_EQ(TextOf(ui(), "Bottom/Title"), "Home uniform");
    EXPECT_EQ(TextOf(ui(), "Bottom/Remain/Text"), "Yours for good");
    PlayerModelViewer* preview = ui()->ui3DLoad()->viewer();
    ASSERT_TRUE(preview->player());
    EXPECT_TRUE(preview->bg());
    EXPECT_EQ(preview->costumeNo, 1);
    EXPECT_EQ(preview->modelPath, "Player/Model/P103");
    EXPECT_FALSE(scene()->OnBack()) << "the back key goes on to the app";
}

TEST_F(CostumeTest, ARentalIsExtendedThenKeptForGoodAndPutOnAndTheMatchDressesThePlayerInIt) {
    ASSERT_TRUE(Open(3000));
    main()->OnClickRight();
    EXPECT_EQ(ui()->ui3DLoad()->viewer()->costumeNo, 2);
    EXPECT_TRUE(ShownPath(ui(), "Center/Left"));
    EXPECT_EQ(bottom()->btnState, State::Buy);
    EXPECT_EQ(TextOf(ui(), "Bottom/State/Text"), "Rent");
    EXPECT_FALSE(ShownPath(ui(), "Bottom/Remain"));
    main()->OnClickBuy();
    ASSERT_TRUE(Shown(box()));
    EXPECT_EQ(TextOf(box(), "Box/Plans/Day/Cost/Value"), "100");
    EXPECT_EQ(TextOf(box(), "Box/Plans/Week/Cost/Value"), "500");
    EXPECT_EQ(TextOf(box(), "Box/Plans/AllDay/Cost/Value"), "2,000");
    EXPECT_EQ(TextOf(box(), "Box/Plans/Week/Days"), "7-day");
    // Closed again because RentShown opens the box itself.
    box()->OnClose();

    ASSERT_TRUE(RentShown(1));
    EXPECT_EQ(CCoin(), 2900);
    ASSERT_TRUE(Owned(2));
    EXPECT_FALSE(Owned(2)->isInfinify());
    EXPECT_NEAR(Owned(2)->expireTime.totalSeconds(), kDay, 2);
    EXPECT_EQ(bottom()->btnState, State::Change);
    EXPECT_TRUE(ShownPath(ui(), "Bottom/Remain"));
    EXPECT_EQ(ui()->ui3DLoad()->viewer()->costumeNo, 2) << "the costume just rented stays shown";

    // The screen takes no plan for a costume owned already.
    main()->OnClickBuy();
    main()->OnClickBuyDay(2);
    EXPECT_FALSE(Shown(MessageBoxUI::main()));
    EXPECT_FALSE(Shown(box()));
    EXPECT_EQ(Notice(), "You own this costume already.");

    // An extension counts on from what is left, and the owned entry takes its new timer.
    CostumeSceneProtocol::OnSend_R_PLAYERCOSTUME_UPDATE(kPlayer, 2, 2);
    // The request goes out directly, as the screen refuses an owned costume. Plan 2 costs 500, so
    // 2900 becomes 2400, and its seven days are added to the one day left, giving eight.
    ASSERT_TRUE(StepUntil([] { return CCoin() == 2400; }));
    EXPECT_NEAR(Owned(2)->expireTime.totalSeconds(), 8 * kDay, 2);
    CostumeSceneProtocol::OnSend_R_PLAYERCOSTUME_UPDATE(kPlayer, 2, 3);
    // Plan 3 costs 2000 and leaves 400. The entry then has no end at all, so the remaining text
    // changes as well.
    ASSERT_TRUE(StepUntil([] { return CCoin() == 400; }));
    EXPECT_TRUE(Owned(2)->isInfinify());
    EXPECT_EQ(TextOf(ui(), "Bottom/Remain/Text"), "Yours for good");

    main()->OnClickChange();
    ASSERT_TRUE(StepUntilNotice("Costume put on."));
    EXPECT_EQ(card->costumeID(), 2);
    // The server's copy is checked too, since the card alone would show just the client's side.
    EXPECT_EQ(StoredCostume(), 2);
    EXPECT_EQ(bottom()->btnState, State::Wear);

    // The match player is built from a clone, so this shows that the worn costume and its model
    // survive the copy.
    Match::Player player(card->Clone());
    EXPECT_EQ(player.costumeNo(), 2);
    ASSERT_TRUE(player.playerBase->partsData());
    EXPECT_EQ(player.playerBase->partsData()->model_name, "P103_02");
    ResourceCacheManager cache;
    cache.Initialize(true);
    cache.Load_Character(*player.playerBase);
    // FindModel is asked through the class and not through this cache object, so it has to come
    // before Destroy.
    EXPECT_TRUE(ResourceCacheManager::FindModel("P103_02"));
    cache.Destroy();
}

TEST_F(CostumeTest, OnlyABalanceAboveThePriceRentsAndAnEqualOneIsRefusedBeforeAnyRequest) {
    ASSERT_TRUE(Open(99));
    main()->OnClickRight();
    main()->OnClickBuy();
    main()->OnClickBuyDay(1);
    EXPECT_FALSE(Shown(MessageBoxUI::main()));
    EXPECT_FALSE(Shown(box()));
    EXPECT_EQ(Notice(), "Not enough coins.");
    EXPECT_FALSE(Owned(2));

    // Sets the balance on both ends, since the client refuses by its own figure and the server
    // charges by the stored one. The stored game data are read, changed and written back whole, so
    // the other fields keep their values.
    const auto balance = [&](int ccoin) {
        UserInfo::Inst().SetMoney(MoneyType::CCoin, ccoin);
        local->Call([&] {
            local->accounts().UpdateClub(userKey, [ccoin](AccountStore::Club& club) {
                PacketRead r(club.gameData);
                GameData game = GameData::Read(r);
                game.ccoin = ccoin;
                PacketWriter w;
                game.Write(w);
                club.gameData = w.Bytes();
                return true;
            });
        });
    };
    balance(100);
    // The refusal closed the box, so it is opened again. With a price of 100, balances of 99 and
    // 100 are refused, while 101 rents and leaves 1.
    main()->OnClickBuy();
    main()->OnClickBuyDay(1);
    EXPECT_FALSE(Shown(MessageBoxUI::main())) << "a balance equal to the price is not enough";
    EXPECT_EQ(Notice(), "Not enough coins.");
    balance(101);
    ASSERT_TRUE(RentShown(1));
    EXPECT_EQ(CCoin(), 1);
    EXPECT_TRUE(Owned(2));
}

TEST_F(CostumeTest, TheWornRentalRunningOutPutsThePlayerBackInTheBasicCostumeEverywhere) {
    ASSERT_TRUE(Open(1000));
    main()->OnClickRight();
    ASSERT_TRUE(RentShown(1));
    main()->OnClickChange();
    ASSERT_TRUE(StepUntilNotice("Costume put on."));
    ASSERT_EQ(card->costumeID(), 2);

    // One second past the end of the one-day rental.
    Pass(kDay + 1);
    EXPECT_EQ(Notice(), "The costume's rental has ended.");
    EXPECT_FALSE(Owned(2));
    EXPECT_EQ(card->costumeID(), 1);
    EXPECT_EQ(card->costumeNo, 1);
    EXPECT_EQ(CostumeManager::Inst().setInfo.costumeNo, 1) << "the screen is back on the basic costume";
    EXPECT_EQ(ui()->ui3DLoad()->viewer()->costumeNo, 1);
    // A clone made now must carry the basic model, so a match started after the expiry shows the
    // same costume as the screen.
    EXPECT_EQ(card->Clone()->partsData()->model_name, "P103_01");

    // Sent past the screen, so the refusal shows the server's own view of the rental.
    CostumeSceneProtocol::OnSend_R_PLAYERCOSTUME_TAKEON(kPlayer, 2);
    EXPECT_TRUE(StepUntilNotice("You do not own this costume.")) << "the server's rental has run out too";
}

TEST_F(CostumeTest, ARentalRunningOutThatIsNotWornLeavesTheWornCostumeOn) {
    // Costume 2 is owned and worn from the login on, so it is still there when the rental of
    // costume 3 ends.
    ASSERT_TRUE(Open(1000, [](CardData& cards) {
        for (CardData::OwnedCard& c : cards.cards)
            if (c.playerID == kPlayer) c.costume = 2;
        cards.costumes.push_back({kPlayer, 2, 1, 0});
    }));
    ASSERT_EQ(card->costumeID(), 2);
    // The screen opens on the worn costume, so one step to the right leads from 2 to 3.
    main()->OnClickRight();
    ASSERT_EQ(CostumeManager::Inst().setInfo.costumeNo, 3);
    ASSERT_TRUE(RentShown(1));

    Pass(kDay + 1);
    EXPECT_EQ(Notice(), "The costume's rental has ended.");
    EXPECT_FALSE(Owned(3));
    EXPECT_TRUE(Owned(2));
    EXPECT_EQ(card->costumeID(), 2);
    EXPECT_EQ(card->costumeNo, 2);
    // The screen falls back to the worn costume, which here is 2 and not the basic one.
    EXPECT_EQ(CostumeManager::Inst().setInfo.costumeNo, 2);
}

TEST_F(CostumeTest, ALoginHalfADayAfterARentalIsToldWhatIsLeftOfIt) {
    ASSERT_TRUE(Open(1000));
    main()->OnClickRight();
    ASSERT_TRUE(RentShown(1));
    // The counter is moved without stepping frames, so the client's countdown has no chance to
    // run. Half of the 86400 seconds, 43200, must be reported by the new login.
    now += kDay / 2;
    // The next login, as the login scene takes it.
    CostumeManager::Inst().Initialize();
    // Set before Connect, so that the login's answers reach the fixture's handler.
    NetworkManager::Inst().CallBackRecv(
        [](std::uint16_t type, PacketRead& reader) { Receive(type, reader); });
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(Owned(2));
    EXPECT_NEAR(Owned(2)->expireTime.totalSeconds(), kDay / 2, 2);
}

TEST_F(CostumeTest, AnEventCostumeShowsItsHintInsteadOfTheStateButton) {
    ASSERT_TRUE(Open(1000));
    // Three steps from costume 1 lead to costume 4, the last one, so the right arrow is gone.
    for (int step = 0; step < 3; ++step) main()->OnClickRight();
    ASSERT_EQ(CostumeManager::Inst().setInfo.costumeNo, 4);
    EXPECT_FALSE(ShownPath(ui(), "Center/Right"));
    EXPECT_FALSE(ShownPath(ui(), "Bottom/State"));
    EXPECT_TRUE(ShownPath(ui(), "Bottom/EventGet"));
    EXPECT_EQ(TextOf(ui(), "Bottom/EventGet/Text"), "Won in events");
}

TEST_F(CostumeTest, AChangeAnswerWithAnUnknownCodeShowsNothingAndGoesBackToTheWornCostume) {
    ASSERT_TRUE(Open(1000));
    main()->OnClickRight();
    PacketWriter w;
    // The answer is built by hand and given straight to the scene's handler. No request is sent,
    // so the server's state plays no part.
    Net::LineupMessages::CostumeTakeOnAnswer{3, {kPlayer, 2}}.Write(w);
    PacketRead r(w.Bytes());
    scene()->sceneProtocol()->OnRecvMessage(static_cast<std::uint16_t>(PROTOCOL_TYPE::A_PLAYERCOSTUME_TAKEON),
                                            r);
    EXPECT_EQ(Notice(), "");
    // The screen had moved on to costume 2, so this shows it really went back.
    EXPECT_EQ(CostumeManager::Inst().setInfo.costumeNo, 1);
    EXPECT_EQ(card->costumeID(), 1);
}

TEST_F(CostumeTest, TheDragZoneTurnsThePreviewOnceItsEntranceIsOver) {
    ASSERT_TRUE(Open(1000));
    PlayerModelViewer* preview = ui()->ui3DLoad()->viewer();
    ASSERT_TRUE(preview->player());
    // A drag is tried only once the preview can react, as its entrance has to finish first.
    ASSERT_TRUE(StepUntil([&] { return preview->CanReact(); }, 600));
    engine::PointerEventData drag;
    drag.delta = {30, 0};
    ui()->dragZone()->OnBeginDrag(drag);
    // A single OnDrag call, so the final angle comes from one delta of 30.
    ui()->dragZone()->OnDrag(drag);
    ui()->dragZone()->OnEndDrag(drag);
    EXPECT_NEAR(preview->player()->transform()->localEulerAngles().y, 150.0f, 0.1f);
}

TEST_F(CostumeTest, ARentalRenewedAfterItRanOutCountsFromNow) {
    ASSERT_TRUE(Open(1000));
    main()->OnClickRight();
    ASSERT_TRUE(RentShown(1));
    Pass(2 * kDay);
    ASSERT_FALSE(Owned(2));
    CostumeSceneProtocol::OnSend_R_PLAYERCOSTUME_UPDATE(kPlayer, 2, 1);
    ASSERT_TRUE(StepUntilNotice("Costume rented."));
    ASSERT_TRUE(Owned(2));
    // Two days have passed on a one-day rental. Counted from the old end, the new day would
    // already be used up and leave 0 seconds; counted from now, it leaves 86400.
    EXPECT_NEAR(Owned(2)->expireTime.totalSeconds(), kDay, 2);
}

TEST_F(CostumeTest, TheBackKeyAndTheExitReturnToTheRoster) {
    ASSERT_TRUE(Open(0));
    EXPECT_TRUE(ui()->Shuts());
    // The scene goes away in later frames, not inside Shuts, so its object is awaited until it can
    // no longer be found.
    EXPECT_TRUE(StepUntil([] { return engine::GameObject::Find("CostumeScene") == nullptr; }));
}

}  // namespace
