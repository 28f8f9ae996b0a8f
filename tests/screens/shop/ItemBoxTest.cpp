/*
 * Runs item box openings end to end: a box is granted on the local server, opened by the client's
 * screens and checked on both sides. Each test logs in first, because that seeds the club and sets
 * the userKey the boxes are granted to. Openings are mostly queued through ItemManager, whose
 * record for a box's key is shared with ItemOpenUI, so a test can watch or alter the record the
 * panel works on. Requests, answers and effects advance while the world is stepped: StepUntil lets
 * time pass without input, while PlayUntil also taps the panel. Use StepUntil where the panel must
 * stay in the state it has reached.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/animation/Animation.h"
#include "model/CardManager.h"
#include "model/ItemManager.h"
#include "model/PlayerBase.h"
#include "net/Packet.h"
#include "screens/shop/items/ItemOpenRescUI.h"
#include "screens/shop/items/NewPlayerScene.h"
#include "screens/shop/items/OpenPlayerCardBoxUI.h"
#include "tables/PlayerTBL.h"
#include "tests/screens/shop/ItemBoxFixture.h"
#include "ui/FuncEventManager.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageNotiUI.h"
#include "ui/RefreshUI.h"

namespace {

using itembox::ItemBoxTest;
using State = ItemOpenUI::ItemOpenState;

// Adds a simulated player to the fixture. The tap is made inside the condition that StepUntil
// checks before each step, so there is at most one tap per physics step.
class ItemBoxOpening : public ItemBoxTest {
  protected:
    // Steps as a player who taps the opening screen whenever it waits for a tap, until `done`.
    bool PlayUntil(const std::function<bool()>& done, int maxSteps = 6000) {
        return StepUntil(
            [&] {
                // Checked before the tap, so the panel is left as it was when the condition came
                // true, and a condition that records what is on screen sees it before this step's
                // tap changes it.
                if (done()) return true;
                ItemOpenUI* panel = ItemOpenUI::main();
                if (panel && panel->isActive()) {
                    ++shownSteps;
                    // These are the states that wait for a tap. State::open is left out on
                    // purpose: the answer and the opening effect then run at their own pace, and
                    // only the back key test speeds the effect up.
                    if (panel->itemOpenState == State::result || panel->itemOpenState == State::end ||
                        panel->itemOpenState == State::open_sum)
                        panel->Next();
                }
                return false;
            },
            maxSteps);
    }
    // The client's own balance, to be compared with StoredGame(), which reads what the server
    // holds.
    int Gold() const { return UserInfo::Inst().GetMoney(MoneyType::Gold); }
    // Returns null while the scene is not loaded, so the same call serves to wait for the scene to
    // appear and to wait for it to go.
    static NewPlayerScene* FindNewPlayerScene() {
        for (engine::GameObject* root : engine::SceneManager::GetRootGameObjects(NewPlayerScene::kSceneName))
            if (NewPlayerScene* scene = root->GetComponent<NewPlayerScene>()) return scene;
        return nullptr;
    }

    int shownSteps = 0;
};

TEST_F(ItemBoxOpening, ThreeBoxesAskedForAtOnceOpenOneAfterAnotherAndEachCompletionRuns) {
    ASSERT_TRUE(LogIn());
    const int goldBefore = Gold();
    // Two of the three boxes are the same item, so only their keys tell them apart; the checks on
    // order compare keys for that reason.
    std::vector<int> keys;
    for (int box : {itembox::kGoldBox, itembox::kGoldBox, itembox::kStarterBox})
        keys.push_back(*items->GrantBox(userKey, box));
    std::vector<int> finished;
    // A league settlement, a shop purchase and a quest reward, each granted a box in one frame.
    for (int screen = 0; screen < 3; ++screen)
        ItemManager::Inst().UpdateExecItemOpen(keys[screen],
                                               [&finished, screen] { finished.push_back(screen); });
    // The first request starts at once and does not count as waiting: 3 asked for, 1 opening, 2
    // waiting.
    EXPECT_EQ(ItemManager::Inst().waitingCount(), 2u);

    std::vector<int> shownKeys;
    ASSERT_TRUE(PlayUntil([&] {
        ItemOpenUI* panel = ItemOpenUI::main();
        // A box stays on screen for many steps, so its key is added only when it differs from the
        // last one. Were the panel to go from box A to B and back to A, the list would read A, B,
        // A and no longer match the order asked.
        if (panel && panel->isActive() && panel->itemInfo &&
            (shownKeys.empty() || shownKeys.back() != panel->itemInfo->key))
            shownKeys.push_back(panel->itemInfo->key);
        return finished.size() == 3;
    })) << "finished "
        << finished.size();

    EXPECT_EQ(finished, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(shownKeys, keys) << "one box on screen at a time, in the order asked";
    // With the last completion run, the manager and the event queue must both be idle again;
    // anything left here would hold up the next opening.
    EXPECT_FALSE(ItemManager::Inst().isOpening());
    EXPECT_EQ(ItemManager::Inst().openKey, 0);
    EXPECT_FALSE(FuncEventManager::Inst().isPlaying());
    int won = 0;
    for (int key : keys) {
        std::shared_ptr<ItemPackageBoxInfo> box = ItemManager::Inst().GetPackageBoxInfo(key);
        ASSERT_TRUE(box) << key;
        EXPECT_TRUE(box->isOpenComplete()) << key;
        EXPECT_EQ(box->openCount, box->bundleCount) << key;
        // Each unit carries the balance before and after it. A unit of 100 on a balance of 500
        // must read 500 and 600, whatever its type, while only the gold units go into the sum
        // compared with the club's gold.
        for (const PackageItemUnit& unit : box->lstItemUnits) {
            if (unit.GetItemType() == ItemEffectType::Gold) won += unit.itemCount;
            EXPECT_EQ(unit.resultValue - unit.prevValue, unit.itemCount) << key;
        }
    }
    // Without this, the balance check that follows would also hold if no gold had been given at
    // all.
    EXPECT_GT(won, 0);
    EXPECT_EQ(Gold(), goldBefore + won);
    EXPECT_EQ(StoredGame().gold, Gold()) << "the server recorded every item it handed out";
}

TEST_F(ItemBoxOpening, AFailedOpeningCanBeRetriedOrClosedAndTheNextBoxStillOpens) {
    ASSERT_TRUE(LogIn());
    const int first = *items->GrantBox(userKey, itembox::kGoldBox);
    const int second = *items->GrantBox(userKey, itembox::kGoldBox);
    std::vector<int> finished;
    ItemManager::Inst().UpdateExecItemOpen(first, [&] { finished.push_back(first); });
    ItemManager::Inst().UpdateExecItemOpen(second, [&] { finished.push_back(second); });
    // Waits only until the contents have arrived, so the item id can still be changed before the
    // first item is taken.
    ASSERT_TRUE(StepUntil([] { return ItemOpenUI::main() && ItemOpenUI::main()->itemInfo; }));
    ItemOpenUI* panel = ItemOpenUI::main();
    std::shared_ptr<ItemPackageBoxInfo> box = panel->itemInfo;
    // The server refuses an item id that is not the box's.
    const int boxItem = box->itemID;
    // The panel holds this same record, so the change reaches the request it sends.
    box->itemID = itembox::kDiaBox;

    auto failed = [] { return MessageBoxUI::main() && MessageBoxUI::main()->isActive(); };
    ASSERT_TRUE(StepUntil(failed));
    EXPECT_TRUE(MessageNotiUI::main()->isActive()) << "the notice names the server's code";
    // A refusal leaves the panel in the open state, with no item taken, which is what makes a
    // retry possible.
    EXPECT_EQ(panel->itemOpenState, State::open);
    // The right id goes back before the retry, since the retry sends the record's id again and
    // would be refused a second time.
    box->itemID = boxItem;
    MessageBoxUI::main()->OnOk();  // retry
    ASSERT_TRUE(StepUntil([&] { return box->takeCount() == 1; }));
    EXPECT_TRUE(finished.empty());

    // The next item fails too, and this time the player closes the box.
    ASSERT_TRUE(StepUntil([&] { return panel->itemOpenState == State::result; }));
    // StepUntil does not tap, so the panel is still resting on the first result. The id must be
    // changed before Next(), which asks for the second item.
    box->itemID = itembox::kDiaBox;
    panel->Next();
    ASSERT_TRUE(StepUntil(failed));
    MessageBoxUI::main()->OnCancel();  // close
    ASSERT_TRUE(StepUntil([&] { return !finished.empty(); }));
    // The list holds the first key alone, so closing one box has not also finished the one waiting
    // behind it.
    EXPECT_EQ(finished, std::vector<int>{first}) << "closing finishes the box and runs its completion";
    EXPECT_TRUE(ItemManager::Inst().isOpening()) << "the next box is asked for at once";
    box->itemID = boxItem;

    ASSERT_TRUE(PlayUntil([&] { return finished.size() == 2; }));
    EXPECT_EQ(finished, (std::vector<int>{first, second}));
    EXPECT_TRUE(ItemManager::Inst().GetPackageBoxInfo(second)->isOpenComplete());
}

TEST_F(ItemBoxOpening, ACardAtItsTopLevelTurnsIntoCardCoins) {
    // Set by the callback inside LogIn, which runs before the account is seeded; the level
    // therefore comes from the player table and is not fixed in the test.
    int topLevel = 0;
    ASSERT_TRUE(LogIn([&](Net::AccountMessages::GameData&, Net::AccountMessages::CardData& cards) {
        std::shared_ptr<const PlayerData> player = PlayerTBL::GetData(101);
        // A fatal assertion returns from the enclosing function only, here the callback, so LogIn
        // itself would still go on.
        ASSERT_TRUE(player);
        topLevel = player->GetMaxLevel();
        for (auto& card : cards.cards)
            if (card.playerID == 101) card.level = static_cast<std::uint8_t>(topLevel);
    }));
    std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(101);
    // Confirms that the changed level came through the server and back to the client; the
    // conversion to coins depends on it.
    ASSERT_TRUE(card && card->IsMaxLevel());
    const int tokensBefore = card->totalToken;
    const int coinsBefore = UserInfo::Inst().GetMoney(MoneyType::CCoin);
    bool finished = false;
    ItemManager::Inst().UpdateExecItemOpen(*items->GrantBox(userKey, itembox::kStarterBox),
                                           [&] { finished = true; });
    ASSERT_TRUE(PlayUntil([&] { return finished; }));

    const int coins = UserInfo::Inst().GetMoney(MoneyType::CCoin);
    // The tokens convert one for one: the unit's 10 tokens add 10 coins, and the card's token
    // count stays as it was.
    EXPECT_EQ(coins, coinsBefore + 10) << "ten scout tokens paid as card coins";
    EXPECT_EQ(card->totalToken, tokensBefore);
    // This test opens a single box, so the last record is that box.
    const auto box = ItemManager::Inst().dicPackageBoxs.rbegin()->second;
    const auto scout =
        std::find_if(box->lstItemUnits.begin(), box->lstItemUnits.end(),
                     [](const PackageItemUnit& u) { return u.GetItemType() == ItemEffectType::Card; });
    ASSERT_NE(scout, box->lstItemUnits.end());
    // For a converted card the unit's values are coin balances, not token counts. Starting from 50
    // coins they would be 50 and 60, with an item count of 10.
    EXPECT_EQ(scout->prevValue, coinsBefore);
    EXPECT_EQ(scout->resultValue, coins);
    EXPECT_EQ(scout->itemCount, coins - coinsBefore);
    EXPECT_EQ(StoredGame().ccoin, coins);
}

TEST_F(ItemBoxOpening, ACardNotOwnedBeforeShowsInTheNewPlayerSceneThenIsOwnedAndMarkedNewInTheStrip) {
    ASSERT_TRUE(LogIn([](Net::AccountMessages::GameData&, Net::AccountMessages::CardData& cards) {
        // The card is taken out of the lineups as well, so that no lineup slot refers to a card
        // the club does not own.
        std::erase_if(cards.cards, [](const auto& c) { return c.playerID == 101; });
        std::erase_if(cards.lineups, [](const auto& s) { return s.playerID == 101; });
    }));
    std::shared_ptr<PlayerBase> card = CardManager::Inst().Find(101);
    // The manager has an entry for a card the club lacks; ownership is told by isHave, not by
    // whether Find returns something.
    ASSERT_TRUE(card);
    ASSERT_FALSE(card->isHave);
    int shows = 0;
    RefreshUI::Register(
        "Test", RefreshType::ItemBox_Show, [&] { ++shows; }, false);
    bool finished = false;
    ItemManager::Inst().UpdateExecItemOpen(*items->GrantBox(userKey, itembox::kStarterBox),
                                           [&] { finished = true; });
    // The card shows in the new-player scene first; the opening goes on once that scene is touched.
    NewPlayerScene* scene = nullptr;
    ASSERT_TRUE(PlayUntil([&] { return (scene = FindNewPlayerScene()) != nullptr; }));
    // The show event has been raised once by the time the new-player scene is up.
    EXPECT_EQ(shows, 1);
    ASSERT_TRUE(StepUntil([&] { return scene->newShown(); }));
    EXPECT_EQ(scene->playerTID, 101);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), NewPlayerScene::kSceneName);
    ASSERT_NE(scene->player(), nullptr) << "the model of the card's basic costume";
    EXPECT_EQ(scene->player()->transform()->parent()->gameObject()->name(), "Player");
    EXPECT_TRUE(ItemOpenUI::main()->isNewPlayer);
    // The pointer is held down across the steps, so the scene can read it in its own update, and
    // is released once the scene has gone. StepUntil gives the panel no taps meanwhile, so it is
    // the touch that closes the scene.
    engine::Input::SetPointer({100, 100}, true);
    StepUntil([] { return FindNewPlayerScene() == nullptr; });
    engine::Input::SetPointer({100, 100}, false);
    // The result of the wait above is not checked there; this line is what fails if the scene
    // never closes.
    EXPECT_EQ(FindNewPlayerScene(), nullptr);
    EXPECT_FALSE(ItemOpenUI::main()->isNewPlayer);
    EXPECT_NE(engine::SceneManager::activeSceneName(), NewPlayerScene::kSceneName);
    EXPECT_TRUE(ItemOpenUI::main()->goItemOpenShown());
    ASSERT_TRUE(PlayUntil([&] { return finished; }));
    // The handler refers to the local counter, so it is removed before that counter goes out of
    // scope.
    RefreshUI::Remove("Test");
    EXPECT_TRUE(card->isHave);
    EXPECT_TRUE(card->isNew);
    // An unowned card starts from 0 tokens, so the ten it receives are its whole count, and the
    // unit reads 0 before and 10 after. They stay tokens, unlike those of a card at its top level.
    EXPECT_EQ(card->totalToken, 10);
    const auto box = ItemManager::Inst().dicPackageBoxs.rbegin()->second;
    const auto scout =
        std::find_if(box->lstItemUnits.begin(), box->lstItemUnits.end(),
                     [](const PackageItemUnit& u) { return u.GetItemType() == ItemEffectType::Card; });
    ASSERT_NE(scout, box->lstItemUnits.end());
    EXPECT_TRUE(scout->isNew);
    EXPECT_EQ(scout->prevValue, 0);
    EXPECT_EQ(scout->resultValue, 10);
    // The server unlocks the card it gave for the first time, and the client reveals it.
    ASSERT_TRUE(StepUntil([] {
        OpenPlayerCardBoxUI* reveal = OpenPlayerCardBoxUI::main();
        return reveal && reveal->isActive();
    }));
    ASSERT_EQ(OpenPlayerCardBoxUI::main()->items().size(), 1u);
    EXPECT_EQ(card->openUnit.btOpen, 1);
}

TEST_F(ItemBoxOpening, TheClubsCardsAreOpenForUseAndACardWonIsOpenedAsItIsFirstOwned) {
    ASSERT_TRUE(LogIn());
    const auto owned = CardManager::Inst().GetHavePlayers();
    ASSERT_FALSE(owned.empty());
    // The tutorial pitcher is out of every lineup: the lineup's card list shows him only open.
    ASSERT_NE(CardManager::Inst().Find(111003), nullptr);
    EXPECT_TRUE(CardManager::Inst().Find(111003)->isHave);
    for (const auto& card : owned) EXPECT_TRUE(card->isOpen()) << card->playerTID();

    constexpr int kScoutCard = 300001;  // tokens of player 101
    // Both calls work on the same two objects, which start out empty. The first adds card 101 with
    // 10 tokens and one open entry; the second raises the tokens to 10 + 10 = 20 and adds no
    // further entry.
    Net::AccountMessages::GameData game;
    Net::AccountMessages::CardData cards;
    ASSERT_TRUE(items->Give(userKey, kScoutCard, 10, game, cards));
    ASSERT_TRUE(items->Give(userKey, kScoutCard, 10, game, cards));
    ASSERT_EQ(cards.openCards.size(), 1u) << "opened once, when first owned";
    EXPECT_EQ(cards.openCards.front().playerID, 101);
    EXPECT_EQ(cards.openCards.front().seconds, 0);
    EXPECT_EQ(cards.cards.front().totalToken, 20);
}

TEST_F(ItemBoxOpening, ARepeatedContentsRequestAnswersTheSameContents) {
    ASSERT_TRUE(LogIn());
    const int key = *items->GrantBox(userKey, itembox::kDiaBox);
    // The contents are requested directly, without queueing the box on ItemManager; the answer
    // alone creates the record and brings up the panel.
    Net::GProtocol::OnSend_R_ITEMBOX_INFO(key);
    ASSERT_TRUE(StepUntil([&] { return ItemManager::Inst().GetPackageBoxInfo(key) != nullptr; }));
    // Held so that the record's identity can be compared later: the panel and the manager must go
    // on sharing this one object after the second answer.
    std::shared_ptr<ItemPackageBoxInfo> held = ItemManager::Inst().GetPackageBoxInfo(key);
    const int bundle = held->bundleCount;
    ASSERT_TRUE(StepUntil([&] { return ItemOpenUI::main() && ItemOpenUI::main()->itemInfo == held; }));
    // The first item is taken, then the contents are asked for again, as a resumed opening does.
    ASSERT_TRUE(StepUntil([&] { return held->takeCount() == 1; }));
    Net::GProtocol::OnSend_R_ITEMBOX_INFO(key);
    // A copy, not a reference, because the answer may write to the record. Answers are handled
    // during steps and none has run since the request was sent, so this is the unit as it stood
    // before.
    const PackageItemUnit first = held->lstItemUnits.front();
    // The request stays locked until its answer has been handled, so the checks below see the
    // record after the second answer.
    ASSERT_TRUE(StepUntil([&] { return !Packet::IsLock(PROTOCOL_TYPE::R_ITEMBOX_INFO); }));
    EXPECT_EQ(ItemManager::Inst().GetPackageBoxInfo(key), held) << "one record per key";
    EXPECT_EQ(held->bundleCount, bundle);
    // The repeated answer neither resets the count to 0 nor adds the taken item again.
    ASSERT_EQ(held->takeCount(), 1);
    EXPECT_EQ(held->lstItemUnits.front().itemID, first.itemID);
    EXPECT_EQ(held->lstItemUnits.front().itemCount, first.itemCount);
}

}  // namespace

namespace {

constexpr int kBonusBox = 100007;  // holds one gold box

TEST_F(ItemBoxOpening, AChainedBoxOpensAfterItsParentAndTheCompletionRunsWhenTheLastCloses) {
    ASSERT_TRUE(LogIn());
    int completions = 0;
    const int parent = *items->GrantBox(userKey, kBonusBox);
    ItemManager::Inst().UpdateExecItemOpen(parent, [&] { ++completions; });
    std::vector<int> shownKeys;
    ASSERT_TRUE(PlayUntil([&] {
        ItemOpenUI* panel = ItemOpenUI::main();
        if (panel && panel->isActive() && panel->itemInfo &&
            (shownKeys.empty() || shownKeys.back() != panel->itemInfo->key)) {
            // Checked at the moment each box first appears, so a completion that ran between the
            // parent and the chained box would be caught here.
            EXPECT_EQ(completions, 0) << "the completion waits for the last box of the chain";
            shownKeys.push_back(panel->itemInfo->key);
        }
        return completions > 0;
    }));
    ASSERT_EQ(shownKeys.size(), 2u);
    EXPECT_EQ(shownKeys[0], parent);
    const std::shared_ptr<ItemPackageBoxInfo> first = ItemManager::Inst().GetPackageBoxInfo(parent);
    // The parent's record names the box that follows it, and that must be the key the panel showed
    // next.
    EXPECT_EQ(first->nextKey, shownKeys[1]);
    EXPECT_EQ(ItemManager::Inst().GetPackageBoxInfo(shownKeys[1])->itemID, itembox::kGoldBox);
    EXPECT_TRUE(ItemManager::Inst().GetPackageBoxInfo(shownKeys[1])->isOpenComplete());
    // A condition that is never true simply runs 30 more steps, giving a second completion time to
    // show itself before the count is checked.
    StepUntil([] { return false; }, 30);
    EXPECT_EQ(completions, 1);
}

TEST_F(ItemBoxOpening, ABoxOfAnotherAccountIsRefusedAndItsCompletionRunsAtOnce) {
    ASSERT_TRUE(LogIn());
    // The next user key stands for a different account, so the server holds a box that the
    // logged-in client may not open.
    const int stranger = *items->GrantBox(userKey + 1, itembox::kGoldBox);
    const int own = *items->GrantBox(userKey, itembox::kGoldBox);
    std::vector<int> finished;
    ItemManager::Inst().UpdateExecItemOpen(stranger, [&] { finished.push_back(stranger); });
    ItemManager::Inst().UpdateExecItemOpen(own, [&] { finished.push_back(own); });
    ASSERT_TRUE(StepUntil([&] { return !finished.empty(); }));
    // The client's own box cannot have finished yet: it waits for taps, and StepUntil gives none.
    EXPECT_EQ(finished, std::vector<int>{stranger});
    EXPECT_EQ(ItemManager::Inst().GetPackageBoxInfo(stranger), nullptr) << "no record, no presentation";
    ASSERT_TRUE(PlayUntil([&] { return finished.size() == 2; })) << "the next box still opens";
    EXPECT_TRUE(ItemManager::Inst().GetPackageBoxInfo(own)->isOpenComplete());
}

TEST_F(ItemBoxOpening, TheBackKeyActsAsATapAndIsTaken) {
    ASSERT_TRUE(LogIn());
    bool finished = false;
    ItemManager::Inst().UpdateExecItemOpen(*items->GrantBox(userKey, itembox::kGoldBox),
                                           [&] { finished = true; });
    engine::Animation* fx = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        ItemOpenUI* panel = ItemOpenUI::main();
        // The effect is looked up only when there is a panel, so a non-null fx also means the
        // panel can be used in the line below.
        fx =
            panel ? panel->transform()->Find("Fx")->gameObject()->GetComponent<engine::Animation>() : nullptr;
        return fx && fx->isPlaying() && panel->itemOpenState == State::open;
    }));
    ItemOpenUI* panel = ItemOpenUI::main();
    // Shuts() returning true means the back key was taken. What it does depends on the state:
    // here, with the effect still playing, it speeds the effect up and leaves the state alone.
    EXPECT_TRUE(panel->Shuts());
    EXPECT_FLOAT_EQ(fx->speed(fx->playingClip()), 7.0f) << "a tap speeds the opening effect up";
    EXPECT_TRUE(panel->aniSkiped);
    ASSERT_TRUE(StepUntil([&] { return panel->itemOpenState == State::open_sum; }));
    // During the count-up the key does not change the state at once, so a couple of steps are run
    // before the result is checked.
    EXPECT_TRUE(panel->Shuts());
    StepUntil([] { return false; }, 2);
    EXPECT_EQ(panel->itemOpenState, State::result) << "the count-up ends at the next frame";
    // On a result the key acts straight away: the state is back to open with no step in between.
    EXPECT_TRUE(panel->Shuts());
    EXPECT_EQ(panel->itemOpenState, State::open) << "the next item is asked for";
    // Plays the rest of the box as PlayUntil would, but with the back key in place of Next(), so
    // every remaining wait is passed by that key alone.
    ASSERT_TRUE(StepUntil([&] {
        if (panel->itemOpenState == State::result || panel->itemOpenState == State::end ||
            panel->itemOpenState == State::open_sum)
            panel->Shuts();
        return finished;
    }));
}

}  // namespace

namespace {

TEST_F(ItemBoxOpening, AnOpeningCutOffIsOpenedAgainAfterTheNextLogin) {
    ASSERT_TRUE(LogIn());
    const int key = *items->GrantBox(userKey, itembox::kGoldBox);
    ItemManager::Inst().UpdateExecItemOpen(key, [] {});
    ASSERT_TRUE(StepUntil([&] {
        std::shared_ptr<ItemPackageBoxInfo> box = ItemManager::Inst().GetPackageBoxInfo(key);
        return box && box->takeCount() == 1;
    }));
    // Copied now, because the client's records are cleared below and the resumed box must be
    // compared with what was won before the cut.
    const PackageItemUnit taken = ItemManager::Inst().GetPackageBoxInfo(key)->lstItemUnits.front();

    // The app goes away after the first item; the next login starts afresh.
    NetworkManager::Inst().Disconnect(SERVER_TYPE::GSERVER);
    StepUntil([] { return false; }, 5);
    // These managers are single instances that outlive the connection, so they are reset by hand
    // to put the client in the state of a fresh start.
    ItemManager::Inst().Initialize();
    FuncEventManager::Inst().Initialize();
    MainUI::SettingUI();
    // Connect() and not LogIn(), which would seed the club again instead of returning to the one
    // with the half-opened box.
    ASSERT_TRUE(Connect());
    EXPECT_EQ(ItemManager::Inst().openKey, key) << "the login's game data names the box cut off";

    bool finished = false;
    // ExecItemOpen() takes no completion, so it is set on the manager before the opening is
    // resumed.
    ItemManager::Inst().onFinishAction = [&] { finished = true; };
    ItemManager::Inst().ExecItemOpen();  // as the lobby's main screen does on entry
    ASSERT_TRUE(PlayUntil([&] { return finished; }));
    std::shared_ptr<ItemPackageBoxInfo> box = ItemManager::Inst().GetPackageBoxInfo(key);
    ASSERT_TRUE(box);
    // The item taken before the cut still counts: 1 from then and 2 from now make 3, and the first
    // unit must be unchanged.
    ASSERT_EQ(box->takeCount(), 3);
    EXPECT_EQ(box->lstItemUnits.front().itemID, taken.itemID);
    EXPECT_EQ(box->lstItemUnits.front().itemCount, taken.itemCount);
    EXPECT_TRUE(box->isOpenComplete());
    EXPECT_EQ(StoredGame().gold, Gold());
    // Zero means no box is left half open, so the next login has nothing to resume.
    EXPECT_EQ(StoredGame().itemOpenKey, 0);
}

}  // namespace

namespace {

TEST_F(ItemBoxOpening, APanelRemovedMidOpeningStillLetsTheNextBoxOpen) {
    ASSERT_TRUE(LogIn());
    std::vector<int> finished;
    const int first = *items->GrantBox(userKey, itembox::kGoldBox);
    const int second = *items->GrantBox(userKey, itembox::kGoldBox);
    ItemManager::Inst().UpdateExecItemOpen(first, [&] { finished.push_back(first); });
    ItemManager::Inst().UpdateExecItemOpen(second, [&] { finished.push_back(second); });
    ASSERT_TRUE(StepUntil([] { return ItemOpenUI::main() && ItemOpenUI::main()->itemInfo; }));
    MainUI::CleanUIs();  // as a scene change does
    // No tap and no answer from the player is needed: losing the panel is enough to run the first
    // box's completion, which frees the queue for the second.
    ASSERT_TRUE(StepUntil([&] { return !finished.empty(); }));
    EXPECT_EQ(finished, std::vector<int>{first});
    ASSERT_TRUE(PlayUntil([&] { return finished.size() == 2; }));
    EXPECT_TRUE(ItemManager::Inst().GetPackageBoxInfo(second)->isOpenComplete());
}

}  // namespace

namespace {

TEST_F(ItemBoxOpening, OnlyABoxWithAPackageCanBeGranted) {
    ASSERT_TRUE(LogIn());
    EXPECT_TRUE(items->GrantBox(userKey, itembox::kGoldBox).has_value());
    // A refusal is an empty optional, not a key of zero. One of the ids, 300001, is the card item
    // given directly in an earlier test: it can be given, but not granted as a box.
    for (int notABox : {100001, 300001, 424242}) EXPECT_FALSE(items->GrantBox(userKey, notABox)) << notABox;
}

}  // namespace
