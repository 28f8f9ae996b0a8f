/*
 * Runs the event screens of the client against services on a local server started by the fixture,
 * and checks what the client shows, what its records hold and what the server has stored. Tests
 * usually open the scene or join an event, call a click handler or a protocol send, then wait with
 * Settle until the event packets are unlocked before they look at widgets and records. Client
 * state lives in singletons and in the loaded tables, so SetUp builds it in a fixed order and
 * TearDown puts it back. Some tests skip the server and apply hand-made answers to EventManager,
 * to reach states that would take long to play to.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BuildPaths.h"
#include "app/AppData.h"
#include "app/AppTables.h"
#include "engine/DeviceClock.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/TimeSpan.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "foundation/AssetLoader.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameData.h"
#include "match/situation/PlayModuleType.h"
#include "model/InvenManager.h"
#include "model/ItemManager.h"
#include "model/PlayerBase.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/EventMessages.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "platform/ServiceKit.h"
#include "screens/content/EffectSlotEventAniUI.h"
#include "screens/content/EventBannerItemUI.h"
#include "screens/content/EventMainScene.h"
#include "screens/content/EventMainSceneUI.h"
#include "screens/content/EventManager.h"
#include "screens/content/EventQuestBoxUI.h"
#include "screens/content/EventQuestInfo.h"
#include "screens/content/EventQuestListItemUI.h"
#include "screens/content/EventScene.h"
#include "screens/content/EventSceneManager.h"
#include "screens/content/EventSceneProtocol.h"
#include "screens/content/EventSeasonalInfo.h"
#include "screens/content/EventSlotInfo.h"
#include "screens/content/EventVictoryBoxUI.h"
#include "screens/content/EventVictoryInfo.h"
#include "screens/content/EventVictoryRewardItemUI.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/LeagueSearchUI.h"
#include "screens/content/SeasonalEventAddPointItemUI.h"
#include "screens/content/SeasonalEventBoxUI.h"
#include "screens/content/SeasonalEventMenuBoxUI.h"
#include "screens/content/SeasonalEventMenuRewardItemUI.h"
#include "screens/content/SlotEventBoxUI.h"
#include "screens/content/SlotItemUI.h"
#include "screens/content/SlotListViewBoxUI.h"
#include "screens/content/SlotRewardBoxUI.h"
#include "screens/content/SlotRewardGroupUI.h"
#include "screens/content/SlotRewardItemUI.h"
#include "screens/content/SlotViewItem.h"
#include "screens/shop/items/ItemRescUI.h"
#include "sdk/PlatformPlugin.h"
#include "sdk/StoreReceipt.h"
#include "server/AccountService.h"
#include "server/AccountStore.h"
#include "server/EventService.h"
#include "server/ItemService.h"
#include "server/LeagueRecordService.h"
#include "server/MatchService.h"
#include "tables/ItemTBL.h"
#include "tables/RulePackageTBL.h"
#include "tables/SeasonalRewardTBL.h"
#include "tests/support/EventPeer.h"
#include "tests/support/LobbyLogin.h"
#include "tests/support/LocalServer.h"
#include "tests/support/NetClient.h"
#include "tests/support/Pointer.h"
#include "tests/support/SeededClub.h"
#include "tests/support/World.h"
#include "ui/AtlasImage.h"
#include "ui/MainUI.h"
#include "ui/MessageNotiUI.h"
#include "ui/PlayerSmallCard.h"
#include "ui/UIBaseMake.h"

namespace {

using namespace Net::EventMessages;
using Net::AccountMessages::CardData;
using Net::AccountMessages::GameData;

// The shipped events on the local server (content/server/Events.json): 101 victory (five
// rewards at 1 to 5 wins, three challenges, a reset for 50 diamonds), 102 quest, 103 seasonal,
// 104 slot; the account has 10,000 gold, 120 diamonds and 30 seasonal action items.
class EventSceneTest : public testsupport::WorldTest {
  protected:
    // A fixed start makes the event times reckoned from the device clock the same on each run,
    // whatever the real date is.
    static constexpr engine::DateTime kStart{639'079'632'000'000'000};  // 2026-03-01 12:00:00
    static constexpr int kVictory = 101, kQuest = 102, kSeason = 103, kSlot = 104;

    void SetUp() override {
        // A fresh world drops every singleton, the tables too: they are loaded for each test.
        engine::Resources::SetContentRoot(BASEBALL_CONTENT_DIR);
        AssetLoader::UnLoadResc();
        {
            // The capture lives only to the end of this block, so it takes in the table loading
            // and nothing logged later.
            engine::LogCapture quiet;
            AppTables::Initialize();
        }
        // The countdowns run on the loop's clock, so stepping the world runs them down.
        engine::DeviceClock::SetSource([] {
            // DateTime and TimeSpan count units of 100 nanoseconds, 10,000,000 to the second: at
            // an unscaled time of 1.5 seconds the clock reads kStart plus 15,000,000 units.
            return kStart + engine::TimeSpan{static_cast<std::int64_t>(
                                static_cast<double>(engine::Time::unscaledTime()) * 1e7)};
        });
        // The tables are loaded: the labels must not start the app's data (and its tables) again.
        AppData::SetIsValid(true);
        // Starting the server runs the services callback, which creates accounts, items, events,
        // records and matches. Those pointers are null before this line, so nothing above it may
        // use them.
        local = std::make_unique<testsupport::LocalServer>(services);
        events->Seed(7);
        // The client's test store signs with the same key that the services callback gives the
        // event service. With two different keys the server would refuse the receipt of a normal
        // purchase.
        sdk::PlatformPlugin::SetStoreKey(kStoreKey);
        service::ServiceKit::getPurchase().Init();
        GameData game;
        game.teamName = "Harbor Hawks";
        game.gold = 10000;
        game.cash = 120;
        CardData cards;
        // Item 200001 is what a normal seasonal action spends. The seasonal tests reckon from this
        // count of 30.
        cards.items.push_back({200001, 30});
        // The club must exist on the server before the login below asks for it. The returned key
        // is how Money, StoredUnlock and RecordMatch address the account later.
        key = testsupport::SeedClub(local->server(), "event-a", "Harbor Hawks", game, cards);
        NetworkManager& net = NetworkManager::Inst();
        net.Initialize(actions);
        net.UpdateCertificateAuthority((*local)->certificateFile());
        net.UpdateAddress(SERVER_TYPE::GSERVER, "127.0.0.1", (*local)->lobbyPort());
        // A failed assertion leaves SetUp here: GoogleTest then skips the test body but still runs
        // TearDown, which therefore has to cope with a setup that is half done.
        ASSERT_TRUE(testsupport::LogInAndLoad("event-a", 3000));
        ItemManager::Inst().Initialize();
        // Box requests are recorded instead of sent, so a test can check which box would have been
        // opened. The lambda captures this fixture, which is why TearDown has to clear it.
        ItemManager::sendItemBoxInfo = [this](int boxKey) { askedBoxes.push_back(boxKey); };
        MainUI::SettingUI();
        EventManager::Inst().Initialize();
    }
    void TearDown() override {
        // The hook points into this fixture and would dangle once the fixture is destroyed.
        ItemManager::sendItemBoxInfo = nullptr;
        ItemManager::Inst().Initialize();
        EventManager::Inst().Clear();
        EventManager::Inst().selEventUID = EventManager::Inst().selEventTID = 0;
        // The reward state of a seasonal step is kept in the table row itself, which the whole
        // process shares. Reaching or taking a step therefore changes the table, and each row is
        // put back to one state while the tables are still loaded.
        for (const auto& entry : SeasonalRewardTBL::Inst().dicData)
            for (SeasonalRewardData& row : SeasonalRewardTBL::GetDataList(entry.first)->lstData) {
                row.SetNormalState(SeasonalEvent::RewardState::Done);
                row.SetSpecialState(SeasonalEvent::RewardState::Done);
            }
        // The client side is released before the server it talks to is destroyed on the next line.
        NetworkManager::Inst().Release();
        local.reset();
        sdk::PlatformPlugin::Reset();
        AppTables::Destroy();
        AppData::SetIsValid(false);
        engine::DeviceClock::SetSource(nullptr);
        AssetLoader::UnLoadResc();
        WorldTest::TearDown();
    }

    // The step count is a limit, not a duration: stepping ends as soon as done returns true. A
    // predicate that stays false uses up the whole count, which one test uses on purpose to let 60
    // steps pass.
    static bool StepUntil(const std::function<bool()>& done, int steps = 3000) {
        return testsupport::StepWithNetwork(done, steps);
    }
    // Until no event request is outstanding.
    static bool Settle() {
        // The loop walks the numeric values from R_EVENT to A_EVENT_STACKREWARD_SLOT, so an event
        // packet has to be numbered inside that range to be waited for; other traffic is not seen.
        // It also needs an open scene: without one main() stays null and the wait runs to its
        // limit. It can follow a click directly because a sent request locks its packet type at
        // once.
        return StepUntil([] {
            for (int type = static_cast<int>(PROTOCOL_TYPE::R_EVENT);
                 type <= static_cast<int>(PROTOCOL_TYPE::A_EVENT_STACKREWARD_SLOT); ++type)
                if (Packet::IsLock(static_cast<PROTOCOL_TYPE>(type))) return false;
            return main() != nullptr;
        });
    }
    static void OpenScene() {
        if (engine::GameObject* old = engine::GameObject::Find("EventScene"))
            engine::GameObject::Destroy(old);
        // One step runs between destroying the old scene and creating the new one, because scene()
        // looks the object up by name and both carry the same name.
        engine::Engine::Step(engine::Time::fixedDeltaTime());
        engine::GameObject::Create("EventScene")->AddComponent<EventScene>();
    }
    static EventScene* scene() {
        engine::GameObject* go = engine::GameObject::Find("EventScene");
        return go ? go->GetComponent<EventScene>() : nullptr;
    }
    // Null until the scene component has made its protocol object and that has its main scene, so
    // Settle also uses it to wait for a freshly opened scene.
    static EventMainScene* main() {
        EventScene* s = scene();
        return s && s->sceneProtocol() ? s->sceneProtocol()->mainScene() : nullptr;
    }
    // Needs a main scene with its panel, so call it after Settle. It searches the list anew each
    // time, since a new event list can rebuild the banners and leave an older pointer stale. An
    // event that has no banner gives null.
    static EventBannerItemUI* Banner(int uid) {
        for (auto& item : main()->ui->lstItem)
            if (EventBannerItemUI* b = item.get(); b && b->eventUID == uid) return b;
        return nullptr;
    }
    // Gives an empty string when no notice is showing, so a comparison with the expected text
    // fails with a readable message instead of crashing.
    static std::string NoticeText() {
        MessageNotiUI* notice = MessageNotiUI::main();
        if (!notice || !notice->isActive()) return {};
        return notice->gameObject()->GetComponentInChildren<engine::Text>(true)->text();
    }
    static std::string Sprite(const engine::Handle<engine::Image>& image) {
        AtlasImage* atlas = image.get() ? image->GetComponent<AtlasImage>() : nullptr;
        return atlas ? atlas->spriteName() : "<none>";
    }
    static EventVictoryBoxUI* VictoryBox() { return MainUI::GetUI<EventVictoryBoxUI>(UI::EventVictoryBoxUI); }
    template <typename T>
    static T* Record(int uid) {
        // The cast gives null both for an unknown uid and for an event of another kind, for
        // example when the quest's uid is asked for as a victory record. The manager keeps
        // ownership of the record.
        return dynamic_cast<T*>(EventManager::Inst().GetEventInfoByUID(uid));
    }
    // Opens the scene and joins the event by touching its banner.
    void Join(int uid) {
        // The assertions in this helper only leave the helper itself. After a failure the calling
        // test carries on, so a null record or box further down can be a follow-up of a join that
        // failed here.
        OpenScene();
        ASSERT_TRUE(Settle());
        EventBannerItemUI* banner = Banner(uid);
        ASSERT_NE(banner, nullptr);
        banner->OnClickBanner();
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(EventManager::Inst().GetEventInfoByUID(uid)->isJoin);
    }
    int Money(MoneyType type) const {
        int value = 0;
        (*local)->Call([&] {
            // Reads the balance from the account the server has stored, not from the client's
            // UserInfo, so it proves that a reward or a price was really booked. The result is
            // written through a captured reference, which relies on Call returning only after the
            // lambda has run. Money types other than Gold give the diamonds.
            PacketRead r((*local)->accounts().FindClub(key)->gameData);
            const GameData game = GameData::Read(r);
            value = type == MoneyType::Gold ? game.gold : game.cash;
        });
        return value;
    }

    // The special track's receipts, as the test store signs them.
    static std::string Receipt(const std::string& order, int eventTID = 3, const char* key = kStoreKey) {
        // The parameter named key is the signing key and hides the fixture's user key. The default
        // tid 3 belongs to the season event, whose product is season_special_3; passing another
        // tid or key makes a receipt the server has to refuse.
        return sdk::StoreReceipt{order, Net::EventMessages::SpecialUnlock::ProductID(eventTID)}.Sign(key);
    }
    // What the server keeps of the track: the special step it was bought from and the orders used.
    std::pair<int, int> StoredUnlock(const std::string& order) const {
        // Both values stay 0 when nothing is stored. A result of {1, 1} means the track was bought
        // at step 1 and the order is recorded once.
        std::pair<int, int> stored{0, 0};
        (*local)->Call([&] {
            AccountStore::Statement step(
                (*local)->accounts().database(),
                "SELECT value FROM event_state WHERE user_key = ?1 AND event_uid = ?2"
                " AND name = 'special'");
            if (step.Bind(1, key).Bind(2, kSeason).Step() == SQLITE_ROW) stored.first = step.Int(0);
            // The count is over all accounts, as an order id may be used up only once on the whole
            // server. COUNT(*) gives a row even when nothing matches.
            AccountStore::Statement orders((*local)->accounts().database(),
                                           "SELECT COUNT(*) FROM store_order WHERE order_id = ?1");
            if (orders.Bind(1, order).Step() == SQLITE_ROW) stored.second = orders.Int(0);
        });
        return stored;
    }

    static constexpr const char* kStoreKey = "test-store-key";
    // Runs when the server starts and again on Restart, where it replaces each service with a new
    // one. The order matters: the event service receives the item service, the match service
    // refers to the league records, and PlayMatchesOn needs both the events and the matches.
    const std::function<void(GameServer&)> services = [this](GameServer& server) {
        accounts = std::make_unique<AccountService>(server, "127.0.0.1");
        items = std::make_unique<ItemService>(server);
        events = std::make_unique<EventService>(server, items.get());
        events->SetStoreKey(kStoreKey);
        records = std::make_unique<LeagueRecordService>(server, nullptr);
        matches = std::make_unique<MatchService>(server, *records);
        events->PlayMatchesOn(*matches, "127.0.0.1");
    };
    // Shared, because the restart test hands the same object to NetworkManager a second time.
    std::shared_ptr<testsupport::RecordingNetworkAction> actions =
        std::make_shared<testsupport::RecordingNetworkAction>();
    // These are empty until the services callback has run. A raw pointer taken from one of them is
    // no longer valid after a server restart.
    std::unique_ptr<AccountService> accounts;
    std::unique_ptr<ItemService> items;
    std::unique_ptr<EventService> events;
    std::unique_ptr<LeagueRecordService> records;
    std::unique_ptr<MatchService> matches;
    std::unique_ptr<testsupport::LocalServer> local;
    // Box keys in the order they were asked for, so back() is the latest request. Check that it is
    // not empty first, since back() on an empty vector is undefined.
    std::vector<int> askedBoxes;
    // The user key of the account under test. The pairing test points it at a second club before
    // it joins.
    int key = 0;
};

TEST_F(EventSceneTest, TheAnnouncedEventsAreRunningBannersAndTouchingOneJoinsAndOpensItsBox) {
    OpenScene();
    ASSERT_TRUE(Settle());
    EventMainSceneUI* panel = main()->ui.get();
    ASSERT_NE(panel, nullptr);
    // One banner for each of the four shipped events, all of them running at the fixed start time.
    ASSERT_EQ(panel->lstItem.size(), 4u);
    EXPECT_EQ(panel->go_CurrBanner->transform()->childCount(), 4);
    EXPECT_TRUE(panel->go_Head[1]->activeSelf());
    EXPECT_FALSE(panel->go_Head[0]->activeSelf());
    EXPECT_FALSE(Banner(kVictory)->isJoin);
    EXPECT_EQ(Banner(kVictory)->label_Title->text(), "Win streak cup");

    Banner(kVictory)->OnClickBanner();
    ASSERT_TRUE(Settle());
    // The expected text is looked up by id in the same string table, so rewording a notice does
    // not break the test.
    EXPECT_EQ(NoticeText(), Manage::Utility::GetString(908012));
    EXPECT_TRUE(Banner(kVictory)->isJoin);
    EventVictoryBoxUI* box = VictoryBox();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isActive());
    ASSERT_EQ(box->lstItem.size(), 5u);
    // Three challenges, none used; the last two ticket widgets are not used by this event.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(box->ticketItemUI[i].root->activeSelf(), i < 3) << i;
        if (i < 3) {
            EXPECT_EQ(Sprite(box->ticketItemUI[i].atlas_Ticket), "EVENT_TICKET_ICON") << i;
        }
    }
    // Rewards are listed by rising wins, so index 4 is the reward for five wins and index 0 the
    // one for a single win.
    EXPECT_EQ(Sprite(box->lstItem[4]->rewardAtlas), "EVENT_REWARD_005");
    EXPECT_EQ(Sprite(box->lstItem[0]->rewardAtlas), "EVENT_REWARD_004");
    EXPECT_TRUE(box->lstItem[4]->selectGroup->activeSelf()) << "the box opens on the highest reward";
    EXPECT_TRUE(box->button_GameStart->gameObject()->activeSelf());

    // The search shows the event's next win and its tickets; the stop closes it.
    box->OnClickSearch();
    ASSERT_TRUE(Settle());
    auto* search = MainUI::GetUI<LeagueSearchUI>(UI::LeagueSearchUI);
    ASSERT_NE(search, nullptr);
    EXPECT_TRUE(search->isActive());
    EXPECT_FALSE(search->isLeague);
    EXPECT_TRUE(search->eventUI.eventGroup->activeSelf());
    EXPECT_FALSE(search->leagueGroup->activeSelf());
    // No win is recorded yet, so the search names win 1.
    EXPECT_EQ(search->eventUI.label_VicCount->text(), Manage::Utility::GetStringFormat(908018, 1));
    EXPECT_EQ(EventManager::Inst().selectVicEventUID, kVictory);
    search->OnClickStopSearch();
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(search->isActive());

    // A second join is refused and leaves the record as it was.
    Net::GProtocol::OnSend_R_EVENT_JOIN(kVictory);
    // The request went through the protocol and not through the banner, so the refusal seen here
    // is the server's own answer.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(NoticeText(), Manage::Utility::GetString(908023));
}

TEST_F(EventSceneTest, TwoSearchesOfOneVictoryEventArePairedAndTheMatchServerStartsAnEventMatch) {
    // Both clubs field the first team, which the match server builds the teams from; the scene
    // logs in to the match server as the platform's user, whose club this is.
    const int rival =
        testsupport::SeedClub(local->server(), "event-b", "Ridge Owls", GameData{}, accounts->newCardData);
    // The search logs in to the match server with the platform's user id, so the club has to be
    // seeded under exactly that id.
    const std::string device = service::ServiceKit::UID();
    // The fixture's key now means this club; the check of the away side further down compares
    // against it.
    key = testsupport::SeedClub(local->server(), device, "Harbor Hawks", GameData{}, accounts->newCardData);
    ASSERT_TRUE(testsupport::LogInAndLoad(device, 3000));
    bool started = false;
    // Replaces the match scene with a flag, so the test sees that the match starts without
    // building the scene itself.
    engine::SceneManager::RegisterScene("GamePlayScene", [&] { started = true; });
    Join(kVictory);
    VictoryBox()->OnClickSearch();
    ASSERT_TRUE(Settle());
    auto* search = MainUI::GetUI<LeagueSearchUI>(UI::LeagueSearchUI);
    ASSERT_TRUE(search && search->isActive()) << "alone in the queue: searching";
    // A second search of the event pairs the two; both log in to the match server.
    testsupport::EventPeer peer(*local, "event-b", kVictory);
    // The peer searches only after the client is known to be waiting. That order decides the
    // sides: the client searched first and must come out as the away team.
    peer.Start();
    // Both ends have to arrive: started is set by the client's scene change, matched() tells of
    // the peer. The limit is twice the usual one, since two logins to the match server lie in
    // between.
    ASSERT_TRUE(StepUntil([&] { return started && peer.matched(); }, 6000));
    EXPECT_EQ(LeagueManager::Inst().svrInfo.matchMode, static_cast<std::uint8_t>(GameMode::Event));
    // The leading :: is needed. A plain GameData in this namespace is the account message from the
    // using declaration, not the match's own data.
    EXPECT_EQ(::GameData::matchMode(), GameMode::Event);
    EXPECT_EQ(::GameData::matchDataMgr(), EventManager::Inst().matchDataMgr()) << "the event's match data";
    EXPECT_EQ(::GameData::matchDataMgr()->moduleType, PlayModuleType::NetPlay);
    const Net::LeagueMessages::MatchData& data = LeagueManager::Inst().matchData;
    EXPECT_EQ(data.away.userKey, key) << "the first to search plays away";
    EXPECT_EQ(data.home.userKey, rival);
    EXPECT_TRUE(data.awayIsUser);
    peer.Stop();
}

TEST_F(EventSceneTest, BannerCountdownsRunningOutTogetherAskForTheListOnceAndNotJoinedOnesOnlyNotice) {
    OpenScene();
    ASSERT_TRUE(Settle());
    // Two running events ending in a second, one to come and one ended, none joined.
    EventList list;
    // Each row holds uid, tid, state, seconds to the start and seconds to the end. State 1 is
    // running, 0 to come and 2 ended, so {105, 1, 0, 600, 1200} starts in ten minutes and ends in
    // twenty.
    list.events = {{101, 1, 1, 0, 1}, {102, 2, 1, 0, 1}, {105, 1, 0, 600, 1200}, {106, 2, 2, 0, 0}};
    EventManager::Inst().Apply(list);
    // The list was put in behind the scene's back, so the banners are cleared and built again from
    // the new records.
    main()->ui->Reset();
    main()->Apply();
    EventMainSceneUI* panel = main()->ui.get();
    ASSERT_EQ(panel->lstItem.size(), 4u);
    EXPECT_EQ(panel->go_WaitBanner->transform()->childCount(), 1);
    EXPECT_EQ(panel->go_EndBanner->transform()->childCount(), 1);
    EXPECT_TRUE(Banner(106)->stateGroup->activeSelf());
    EXPECT_EQ(Banner(106)->label_State->text(), Manage::Utility::GetString(908005));
    Banner(105)->OnClickBanner();
    EXPECT_EQ(NoticeText(), Manage::Utility::GetString(908024));
    Banner(106)->OnClickBanner();
    EXPECT_EQ(NoticeText(), Manage::Utility::GetString(908025));
    // A sent request would have locked this type at once, so an unlocked type right after the
    // clicks shows that neither banner asked the server to join.
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE::R_EVENT_JOIN));
    // Both countdowns end in the same frame: one list request, and the list comes back whole.
    int requests = 0;
    // The handler is wrapped, not replaced: it counts each time the waiting display is switched on
    // and passes the call on. It is put back straight after the countdown because the wrapper
    // refers to a local variable.
    const auto waiting = Net::GProtocol::onWaiting;
    Net::GProtocol::onWaiting = [&](bool show) {
        requests += show ? 1 : 0;
        if (waiting) waiting(show);
    };
    // The two running events end after 1 second, so 1.2 seconds carries both banners past their
    // end before any further check.
    Seconds(1.2);
    Net::GProtocol::onWaiting = waiting;
    EXPECT_EQ(requests, 1);
    ASSERT_TRUE(Settle());
    // The flag marks a list request under way and has to fall with the answer; left set, it would
    // hold back the request of a later countdown.
    EXPECT_FALSE(EventManager::Inst().isSend);
    EXPECT_EQ(main()->ui->lstItem.size(), 4u);
}

TEST_F(EventSceneTest, EventMatchesWinRewardsInOrderAndAResetRefillsTheTickets) {
    Join(kVictory);
    // Books a won match on the server directly, without playing one. The client knows nothing of
    // it until it asks again.
    events->RecordMatch(key, kVictory, true);
    // Back from the match: the list names the event, its box opens and the match is settled.
    OpenScene();
    ASSERT_TRUE(Settle());
    auto* info = Record<EventVictoryInfo>(kVictory);
    ASSERT_NE(info, nullptr);
    // One win out of three challenges: the count is 1 and 3 - 1 = 2 challenges remain.
    EXPECT_EQ(info->currCount, 1);
    EXPECT_EQ(info->challengeRemainCount, 2);
    EventVictoryBoxUI* box = VictoryBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isActive());
    // The first reward needs one win and can be taken; the second needs two and cannot.
    EXPECT_TRUE(box->lstItem[0]->isEnableRecv);
    EXPECT_FALSE(box->lstItem[1]->isEnableRecv);

    // The first reward: 1,000 gold, no box to open.
    box->lstItem[0]->OnClickRecv();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(info->lstVicInfo[0].isRecv);
    EXPECT_TRUE(box->lstItem[0]->recvGroup->activeSelf());
    // The starting 10,000 plus the reward of 1,000.
    EXPECT_EQ(Money(MoneyType::Gold), 11000);
    // Not reached yet: the server refuses the second.
    main()->OnClickVicRecvItem(kVictory, 2);
    // The handler was called directly, as the row itself is not enabled. It takes the number of
    // wins, so 2 means the row at index 1.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(NoticeText(), Manage::Utility::GetString(908020));
    EXPECT_FALSE(info->lstVicInfo[1].isRecv);

    // Two losses use the last challenges: the reset button shows its price.
    events->RecordMatch(key, kVictory, false);
    // Opening the box asks the server for the record again, which is how the client learns of each
    // loss.
    main()->OnClickOpenBoxUI(kVictory);
    ASSERT_TRUE(Settle());
    events->RecordMatch(key, kVictory, false);
    main()->OnClickOpenBoxUI(kVictory);
    ASSERT_TRUE(Settle());
    // The record is looked up again after the refresh, so the checks do not depend on the earlier
    // pointer.
    info = Record<EventVictoryInfo>(kVictory);
    EXPECT_EQ(info->challengeRemainCount, 0);
    // Losses use up challenges but leave the wins alone: the remaining challenges went from 2 to 0
    // while the count stays 1.
    EXPECT_EQ(info->currCount, 1);
    box = VictoryBox();
    EXPECT_FALSE(box->button_GameStart->gameObject()->activeSelf());
    EXPECT_TRUE(box->button_InitChallenge->gameObject()->activeSelf());
    EXPECT_EQ(box->label_ResetCost->text(), "50");
    // A used ticket shows this icon whatever the result was: the first of the three matches was
    // won.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Sprite(box->ticketItemUI[i].atlas_Ticket), "EVENT_FAIL_ICON") << i;

    main()->OnClickVicReset(kVictory);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(NoticeText(), Manage::Utility::GetString(908028));
    EXPECT_EQ(info->challengeRemainCount, 3);
    // 120 diamonds less the price of 50.
    EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Cash), 70);
    EXPECT_TRUE(box->button_GameStart->gameObject()->activeSelf());
    EXPECT_EQ(Sprite(box->ticketItemUI[0].atlas_Ticket), "EVENT_TICKET_ICON");
    // With the challenges back, a second reset is refused.
    Net::GProtocol::OnSend_R_EVENT_RESET_CHALLANGE(kVictory);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(NoticeText(), Manage::Utility::GetString(908020));
    // Read from the server, to prove that the refused second reset cost nothing: still 70 and not
    // 20.
    EXPECT_EQ(Money(MoneyType::Cash), 70);
}

TEST_F(EventSceneTest, TheFinalVictoryRewardIsTheOneForTheMostWinsWhateverTheNumberOfRows) {
    Join(kVictory);
    auto* info = Record<EventVictoryInfo>(kVictory);
    // Three rows for 1, 3 and 5 wins: the final one is the row for 5, not the row for 3.
    info->lstVicInfo = {{1, 100001, 1000}, {3, 100001, 2000}, {5, 100003, 1}};
    // Five wins reach all three rows, so the only difference left between them is which one is the
    // final reward.
    info->currCount = 5;
    EventVictoryBoxUI* box = EventVictoryBoxUI::Open(info);
    ASSERT_EQ(box->lstItem.size(), 3u);
    EXPECT_FALSE(box->lstItem[1]->isVicMax);
    EXPECT_TRUE(box->lstItem[2]->isVicMax);
    // Taking it asks for the reward and completes the event.
    int rewards = 0, completes = 0;
    // The callbacks are replaced by counters, so the clicks below send nothing and only show which
    // requests the box would make.
    box->onClickRecvItem = [&](int, int) { ++rewards; };
    box->onClickEventComplte = [&](int) { ++completes; };
    // The row for three wins asks for its reward only. The last row asks for its reward and also
    // completes the event, which gives two rewards and one completion in all.
    box->lstItem[1]->OnClickRecv();
    EXPECT_EQ(completes, 0);
    box->lstItem[2]->OnClickRecv();
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(completes, 1);
}

TEST_F(EventSceneTest, QuestRewardsAreCollectableAtOrPastTheirGoalAndTheFinalRewardOpensItsBox) {
    Join(kQuest);
    // Three event matches played: the first quest (three matches) is done.
    for (int i = 0; i < 3; ++i) events->RecordMatch(key, kVictory, i == 0);
    // The matches were recorded for the victory event, yet the server counts them for the quests
    // too. Only the first was a win, so the state is three played and one won.
    main()->OnClickOpenBoxUI(kQuest);
    ASSERT_TRUE(Settle());
    auto* box = MainUI::GetUI<EventQuestBoxUI>(UI::EventQuestBoxUI);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->lstItem.size(), 4u);
    EventQuestListItemUI* first = box->lstItem[0].get();
    EXPECT_TRUE(first->isEnableRecv);
    EXPECT_TRUE(first->newGroup->activeSelf());
    EXPECT_TRUE(first->lineGroup->activeSelf());
    EXPECT_EQ(first->label_Desc->text(), "Play 3 event matches");
    EXPECT_FALSE(box->lstItem[1]->isEnableRecv) << "one win of ten";
    first->OnClickRecvItem();
    ASSERT_TRUE(Settle());
    // The starting 10,000 plus 3,000 from the first quest.
    EXPECT_EQ(Money(MoneyType::Gold), 13000);
    auto* info = Record<EventQuestInfo>(kQuest);
    EXPECT_TRUE(info->Find(201)->isRecv);
    EXPECT_EQ(info->currCount, 1);

    // Progress past the goal still makes the reward collectable.
    InfoAnswer answer;
    answer.uid = kQuest;
    answer.tid = 2;
    answer.maxCount = 4;
    answer.currCount = 1;
    answer.remainEnd = 600;
    // Each row is quest id, goal, progress and whether the reward was taken. Quest 202 stands at
    // 12 of 10, so a check for exact equality with the goal would wrongly keep its reward locked.
    answer.quests = {{201, 3, 3, 1}, {202, 10, 12, 0}, {203, 5, 0, 0}, {204, 1, 0, 0}};
    EventQuestBoxUI::Open(EventManager::Inst().ApplyQuestInfo(answer));
    // The box pointer from before is still valid here: opening the box again fills the same
    // object.
    EXPECT_TRUE(box->lstItem[1]->isEnableRecv);
    EXPECT_TRUE(box->lstItem[0]->clearGroup->activeSelf());

    // The final reward's box opens on the complete answer even with the quest box closed.
    box->Close();
    PacketWriter w;
    // The answer is written with the message's own writer and handed to the scene's protocol as if
    // it had come from the network. 77 is the key of the box that has to be asked for.
    RewardAnswer{0, kQuest, 0, 77, 0}.Write(w, RewardAnswer::Kind::Complete);
    PacketRead body(w.Bytes());
    scene()->sceneProtocol()->OnRecvMessage(static_cast<std::uint16_t>(PROTOCOL_TYPE::A_EVENT_COMPLETE),
                                            body);
    ASSERT_FALSE(askedBoxes.empty());
    EXPECT_EQ(askedBoxes.back(), 77);
    EXPECT_TRUE(info->isComplete);
}

TEST_F(EventSceneTest, AnActionsGainedPointsRiseOverTheGaugeAndGoAway) {
    Join(kSeason);
    auto* info = Record<EventSeasonalInfo>(kSeason);
    auto* box = MainUI::GetUI<SeasonalEventBoxUI>(UI::SeasonalEventBoxUI);
    ASSERT_TRUE(info && box);
    engine::Transform* root = box->uiGaugeGroup.goRootAddPoint->transform();
    // The root starts empty, so the single child counted after the action is the effect of that
    // action.
    EXPECT_EQ(root->childCount(), 0);
    box->OnClickNormalAction();
    ASSERT_TRUE(Settle());
    ASSERT_GT(info->addPoint, 0);
    ASSERT_EQ(root->childCount(), 1);
    auto* effect = root->GetChild(0)->GetComponent<SeasonalEventAddPointItemUI>();
    ASSERT_NE(effect, nullptr);
    // The zeros are a fixed part of the name and not padding: 5 points give E_GAUGE_EFF_005.
    EXPECT_EQ(effect->sprite_AddPoint->spriteName(), fmt::format("E_GAUGE_EFF_00{0}", info->addPoint));
    StepUntil([] { return false; }, 60);
    EXPECT_EQ(root->childCount(), 0) << "its animation removed it";
}

TEST_F(EventSceneTest, SeasonalActionsMoveTheStepTrackAndAReachedStepPaysItsReward) {
    Join(kSeason);
    auto* info = Record<EventSeasonalInfo>(kSeason);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(main()->seasonalInfo(), info);
    // Step 1 needs 120 points; each normal action costs one action item.
    auto* box = MainUI::GetUI<SeasonalEventBoxUI>(UI::SeasonalEventBoxUI);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->isActive());
    EXPECT_EQ(box->uiGaugeGroup.label_CurrStepNo->text(), Manage::Utility::GetStringFormat(951003, 1));
    EXPECT_TRUE(box->uiBottomGroup.button_NorAction->interactable());
    int actions = 0;
    // The points of an action are not assumed, so the loop counts how many it takes. The limit of
    // 30 is the number of action items the account has; it keeps the loop from running on if the
    // points never arrive.
    while (info->totalPoint < 120 && actions < 30) {
        box->OnClickNormalAction();
        ASSERT_TRUE(Settle());
        ++actions;
    }
    EXPECT_EQ(box->uiGaugeGroup.label_CurrStepNo->text(), Manage::Utility::GetStringFormat(951003, 2));
    EXPECT_TRUE(box->sprite_NotiIcon->activeSelf()) << "a reward waits";
    ASSERT_GE(info->totalPoint, 120);
    EXPECT_GT(info->addPoint, 0);
    // Each action costs one item, so 30 less the number of clicks must be left.
    EXPECT_EQ(InvenManager::Inst().GetItemCount(200001), 30 - actions);
    // Points at the shared table row, not at a copy. The later checks see its state change as the
    // answers arrive.
    const SeasonalRewardData* step1 = info->rewardListData->Find(1);
    ASSERT_TRUE(step1->norRewardInfo.IsTake());
    EXPECT_FALSE(step1->spcRewardInfo.IsTake()) << "the special track is locked";

    // The menu: the first step's normal reward waits, the special track is locked.
    box->OnClickRewardMenu();
    auto* menu = MainUI::GetUI<SeasonalEventMenuBoxUI>(UI::SeasonEventMenuBoxUI);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->lstItem.size(), 10u);
    SeasonalEventMenuRewardItemUI* row = menu->lstItem[0].get();
    EXPECT_TRUE(row->uiNormalReward.sprite_TakeIcon->activeSelf());
    EXPECT_TRUE(row->uiSpecialReward.sprite_LockIcon->activeSelf());
    EXPECT_TRUE(menu->uiTitleGroup.button_SpecialBuy->activeSelf());
    EXPECT_TRUE(menu->lstItem[5]->uiNormalReward.dimmed) << "a later step";
    row->OnClickSpecialTake();
    // Checked right after the click, before any step: a request would have locked the type at
    // once.
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE::R_EVENT_REWARD_SEASON)) << "nothing to take on a locked track";
    row->OnClickNormalTake();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(step1->norRewardInfo.IsComplete());
    EXPECT_TRUE(box->isActive()) << "shown again once the reward is had";
    EXPECT_TRUE(menu->isActive());
    EXPECT_TRUE(menu->lstItem[0]->uiNormalReward.sprite_Complete->activeSelf());
    EXPECT_EQ(NoticeText(), Manage::Utility::GetString(951001));
    // The starting 10,000 plus 500 from the first step.
    EXPECT_EQ(Money(MoneyType::Gold), 10500);
    // Taken once only.
    main()->OnSeasonalTakeReward(*step1, false);
    // The handler was called past the menu, which no longer offers a reward that was taken, so the
    // server itself has to refuse. The second argument picks the track: false the normal one, true
    // the special one.
    ASSERT_TRUE(Settle());
    EXPECT_EQ(NoticeText(), Manage::Utility::GetString(908013));
    EXPECT_EQ(Money(MoneyType::Gold), 10500);
    // The special track is bought in the test store: no money, a signed receipt the server takes.
    const int diamonds = Money(MoneyType::Cash);
    menu->OnClickSpecialBuy();
    // Settle sees only event packets, and the purchase passes through the store first. Waiting for
    // the flag keeps the test from going on before the unlock request has been sent.
    ASSERT_TRUE(StepUntil([&] { return info->isSpecialBuy(); }));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Money(MoneyType::Cash), diamonds);
    EXPECT_FALSE(menu->uiTitleGroup.button_SpecialBuy->activeSelf());
    EXPECT_TRUE(menu->uiTitleGroup.sprite_BuyComplete->activeSelf());
    EXPECT_FALSE(menu->lstItem[0]->uiSpecialReward.sprite_LockIcon->activeSelf());
    ASSERT_TRUE(step1->spcRewardInfo.IsTake()) << "a reached step's special reward waits";
    main()->OnSeasonalTakeReward(*step1, true);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(step1->spcRewardInfo.IsComplete());
    EXPECT_EQ(Money(MoneyType::Cash), diamonds + 5) << "the special reward is the step's own";
}

TEST_F(EventSceneTest, TheSpecialTrackTakesOnlyTheStoresReceiptForItsProductAndIsBoughtOnce) {
    Join(kSeason);
    auto* info = Record<EventSeasonalInfo>(kSeason);
    ASSERT_NE(info, nullptr);
    // Each case carries its own order id, where it has one at all, so none can be refused merely
    // because an order was used before.
    const struct {
        std::string receipt;
        int notice;
        const char* why;
    } refused[] = {
        {Receipt("order-1", 3, "another-key"), 908011, "a signature of another key"},
        {Receipt("order-2", 4), 908011, "another event's product"},
        {R"({"orderID":"order-3","productID":"season_special_3","signature":"00"})", 908011, "a forged one"},
        {"not a receipt", 908011, "no receipt at all"},
    };
    for (const auto& c : refused) {
        Net::GProtocol::OnSend_R_EVENT_SPECIAL_UNLOCK_SEASON(kSeason, 3, c.receipt);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(NoticeText(), Manage::Utility::GetString(c.notice)) << c.why;
        EXPECT_FALSE(info->isSpecialBuy()) << c.why;
    }
    Net::GProtocol::OnSend_R_EVENT_SPECIAL_UNLOCK_SEASON(kSeason, 3, Receipt("order-4"));
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(info->isSpecialBuy());
    // The account stands at step 1, so the stored step is 1, and the order is recorded once.
    EXPECT_EQ(StoredUnlock("order-4"), std::make_pair(1, 1));
    // The same receipt again, and a new order for the track it already has: nothing more.
    for (const char* order : {"order-4", "order-5"}) {
        // The first order repeats a used receipt, the second is new and correctly signed. Both
        // have to meet the same refusal, as the track is already owned.
        Net::GProtocol::OnSend_R_EVENT_SPECIAL_UNLOCK_SEASON(kSeason, 3, Receipt(order));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(NoticeText(), Manage::Utility::GetString(908013)) << order;
    }
    EXPECT_EQ(StoredUnlock("order-4"), std::make_pair(1, 1));
    // The refused order is not recorded either, so a receipt that bought nothing is not marked as
    // used.
    EXPECT_EQ(StoredUnlock("order-5").second, 0);
}

TEST_F(EventSceneTest, APurchaseCutOffByARestartIsAppliedOnceOrNotAtAll) {
    Join(kSeason);
    Net::GProtocol::OnSend_R_EVENT_SPECIAL_UNLOCK_SEASON(kSeason, 3, Receipt("order-cut"));
    // A single step after the send, so the restart may fall before or after the server has handled
    // the request. Both outcomes are allowed, and the checks below are written to hold for either.
    engine::Engine::Step(engine::Time::fixedDeltaTime());
    NetworkManager::Inst().Release();
    local->Restart(services);
    const auto [step, orders] = StoredUnlock("order-cut");
    // Either both are stored or neither is: {0, 0} and {1, 1} pass, while a track without its
    // order or an order without its track fails.
    EXPECT_EQ(step != 0, orders == 1) << "the order is used exactly when the track is bought";
    // The game starts again (no request of the old run outstanding), the store hands the unfinished
    // purchase over again and the game sends its receipt again.
    Packet::UnlockAll();
    // The connection was released, so the network is set up from the start. Certificate and port
    // are read from the server again, after its restart. The club is not seeded again, because the
    // account outlives the restart.
    NetworkManager& net = NetworkManager::Inst();
    net.Initialize(actions);
    net.UpdateCertificateAuthority((*local)->certificateFile());
    net.UpdateAddress(SERVER_TYPE::GSERVER, "127.0.0.1", (*local)->lobbyPort());
    ASSERT_TRUE(testsupport::LogInAndLoad("event-a", 3000));
    Net::GProtocol::OnSend_R_EVENT_SPECIAL_UNLOCK_SEASON(kSeason, 3, Receipt("order-cut"));
    ASSERT_TRUE(Settle());
    // Both outcomes of the cut end here: an unlock that was lost is applied now, and one that was
    // stored is not applied a second time.
    EXPECT_EQ(StoredUnlock("order-cut"), std::make_pair(1, 1));
}

// The chef is what a player touches for the reward menu: the touch must reach its button.
TEST_F(EventSceneTest, TouchingTheSeasonalChefOpensTheRewardMenu) {
    Join(kSeason);
    auto* box = MainUI::GetUI<SeasonalEventBoxUI>(UI::SeasonalEventBoxUI);
    ASSERT_TRUE(box && box->isActive());
    // The tap goes through the pointer by the object's path in the hierarchy, unlike the other
    // tests, which call the handlers. It fails if something covers the button, and the path has to
    // follow any renaming or change of depth.
    testsupport::Pointer::Tap("MainUI/Root_Overlay/Depth0910/SeasonalEventBoxUI/Chef");
    auto* menu = MainUI::GetUI<SeasonalEventMenuBoxUI>(UI::SeasonEventMenuBoxUI);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isActive());
}

TEST_F(EventSceneTest, AtTheLastStepNeitherActionIsSentAndTheNormalOneNeedsItsWholeCost) {
    Join(kSeason);
    auto* box = MainUI::GetUI<SeasonalEventBoxUI>(UI::SeasonalEventBoxUI);
    ASSERT_NE(box, nullptr);
    // Thirty action items for a cost of one: enabled; none: disabled.
    EXPECT_TRUE(box->uiBottomGroup.button_NorAction->interactable());
    // Only the client's inventory is emptied here. The button changes when the box is applied
    // again, not by itself.
    InvenManager::Inst().FindItem(200001)->UseItemCount(30);
    box->Apply(Record<EventSeasonalInfo>(kSeason));
    EXPECT_FALSE(box->uiBottomGroup.button_NorAction->interactable());
    // The ten steps need 2,100 points in all.
    SeasonInfoAnswer answer;
    answer.uid = kSeason;
    answer.tid = 3;
    // The whole sum for the ten steps, so there is no next step to show or to collect points for.
    answer.totalPoint = 2100;
    answer.remainEnd = 600;
    SeasonalEventBoxUI::OpenBox(EventManager::Inst().ApplySeasonInfo(answer));
    EXPECT_EQ(box->uiGaugeGroup.label_NextStepNo->text(), Manage::Utility::GetString(951004));
    EXPECT_FALSE(box->uiGaugeGroup.sprite_NextIcon->activeSelf());
    box->OnClickNormalAction();
    EXPECT_EQ(NoticeText(), Manage::Utility::GetString(951005));
    box->OnClickSpecialAction();
    // One check after both clicks covers both actions, since either of them would have locked this
    // type.
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE::R_EVENT_UPDATE_SEASON));
}

TEST_F(EventSceneTest, SlotSpinsAreFreeThenGoldThenDiamondsAndTheStackPaysItsRewardsInOrder) {
    Join(kSlot);
    auto* info = Record<EventSlotInfo>(kSlot);
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->isFree());
    main()->OnClickSpin();
    ASSERT_TRUE(Settle());
    // The reels show the won prize at the reward position; they go only after eight seconds, and
    // then the prize's box opens.
    auto* reels = MainUI::GetUI<EffectSlotEventAniUI>(UI::EffectSlotEventAniUI);
    ASSERT_NE(reels, nullptr);
    ASSERT_EQ(reels->lstItemA.size(), 10u);
    // Position 8 of a reel is the reward position, where the prize won has to stand when the reel
    // stops. The data list and the widget showing it are checked separately.
    EXPECT_EQ(reels->lstItemA[8].slotNum, info->slotItemIndex);
    EXPECT_EQ(reels->arrayItem_A[8]->data.slotNum, info->slotItemIndex);
    // 7.9 seconds is just short of the eight, so the close is ignored; 0.2 more makes 8.1 and the
    // next close works.
    Seconds(7.9);
    reels->OnClose();
    EXPECT_TRUE(reels->isActive());
    Seconds(0.2);
    reels->OnClose();
    EXPECT_FALSE(reels->isActive());
    // The test does not fix which prize comes up, so it follows both ways: a prize with a box asks
    // for that box, a prize without one is simply announced.
    if (reels->itemOpenKey > 0) {
        ASSERT_FALSE(askedBoxes.empty());
        EXPECT_EQ(askedBoxes.back(), reels->itemOpenKey);
        EXPECT_FALSE(MainUI::IsActiveUI(UI::SlotEventBoxUI)) << "closed under the prize's box";
    } else {
        EXPECT_TRUE(MainUI::IsActiveUI(UI::SlotEventBoxUI)) << "a prize without a box is had at once";
        EXPECT_EQ(NoticeText(), Manage::Utility::GetString(951001));
    }
    EXPECT_EQ(info->freeCount, 1);
    EXPECT_EQ(info->myStackCount, 1);
    ASSERT_GT(info->slotItemIndex, 0);
    const EventSlotItemBase* won = info->haveSlotItem.Find(4, info->slotItemIndex);
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->itemCount, 1);
    // Nine more: two free, five for 1,000 gold each, two for 50 diamonds each.
    for (int i = 0; i < 9; ++i) {
        // With the first spin this makes ten: 1 + 2 free, then 5 for gold, then 2 for diamonds.
        main()->OnClickSpin();
        ASSERT_TRUE(Settle());
    }
    EXPECT_EQ(info->myStackCount, 10);
    EXPECT_EQ(info->useGoldCount, 5);
    EXPECT_EQ(info->useDiaCount, 2);
    // A diamond spin the account cannot pay is not sent.
    UserInfo::Inst().SetMoney(MoneyType::Cash, 49);
    main()->OnClickSpin();
    // The balance of 49 was set on the client only and is one short of the price of 50, so the
    // client itself has to hold the spin back.
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE::R_EVENT_UPDATE_SLOT));
    EXPECT_EQ(NoticeText(), Manage::Utility::GetString(922032));

    // Ten spins reach the first stack reward; the second needs thirty.
    main()->OnSlotRewardTake();
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(info->myRewardList.lstData[0].isGet);
    EXPECT_FALSE(info->myRewardList.lstData[1].isGet);
    main()->OnSlotRewardTake();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(NoticeText(), Manage::Utility::GetStringFormat(970012, 2));
    EXPECT_FALSE(info->myRewardList.lstData[1].isGet);
}

TEST_F(EventSceneTest, ARefusedJoinOrSpinChangesNoRecordAndNoMoney) {
    OpenScene();
    ASSERT_TRUE(Settle());
    EventManager& manager = EventManager::Inst();
    // The 3 is a result other than 0, a refusal. The record still comes back, so the caller has
    // one to show, but it is not marked as joined.
    EXPECT_NE(manager.ApplyJoin({3, kVictory}), nullptr);
    EXPECT_FALSE(Record<EventInfo>(kVictory)->isJoin);
    const int gold = UserInfo::Inst().GetMoney(MoneyType::Gold);
    // The leading 4 is again a refusal, while the rest carries spin data that would change money,
    // stack and prize counts if it were applied. The checks below look at slot 2, the last number.
    SlotSpinAnswer refused{4, kSlot, 4, 3, 5, 0, 8, 3, 0, 0, 0, 2};
    EXPECT_EQ(manager.ApplySlotSpin(refused), nullptr);
    EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Gold), gold);
    EXPECT_EQ(Record<EventSlotInfo>(kSlot)->haveSlotItem.Find(4, 2)->itemCount, 0);
    EXPECT_EQ(Record<EventSlotInfo>(kSlot)->myStackCount, 0);
}

TEST_F(EventSceneTest, TheReelIndexWrapsIntoTheListAndAnEmptyListFillsNothing) {
    // Twelve prizes, slot 5 won: reel A holds 8 to 11 and 0 to 5, position 8 the fifth prize.
    const int expected[] = {8, 9, 10, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0, 1, 2, 3};
    // The expected values follow (slot - 1 + i - 8) modulo the count. For slot 5 of 12, position 0
    // gives -4, which wraps to 8, and position 8 gives 4, the fifth prize.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(EffectSlotEventAniUI::ReelIndex(12, 5, i), expected[i]) << i;
    // Three prizes, slot 1 won: the start is far below 0 and still lands in the list.
    for (int i = 0; i < 20; ++i) {
        // Position 0 gives 1 - 1 - 8 = -8. Adding the count of 3 once leaves -5, still outside the
        // list, and % in C++ keeps the negative sign, so the wrap has to hold for any distance
        // below 0.
        const int at = EffectSlotEventAniUI::ReelIndex(3, 1, i);
        EXPECT_GE(at, 0) << i;
        EXPECT_LT(at, 3) << i;
    }
    EXPECT_EQ(EffectSlotEventAniUI::ReelIndex(3, 1, 8), 0);
    OpenScene();
    ASSERT_TRUE(Settle());
    auto* info = Record<EventSlotInfo>(kSlot);
    SlotListTBL::SlotList* prizes = info->slotList;
    info->slotList = nullptr;
    EffectSlotEventAniUI* reels = EffectSlotEventAniUI::Open(info, 0);
    // Put back before the first assertion: a failing ASSERT leaves the test at once and would
    // otherwise leave the manager's record without its list.
    info->slotList = prizes;
    ASSERT_NE(reels, nullptr);
    EXPECT_TRUE(reels->lstItemA.empty());
    EXPECT_TRUE(reels->lstItemB.empty());
}

TEST_F(EventSceneTest, TheSlotResetCountdownAsksAgainOnceAndOnlyWhenItRanOut) {
    OpenScene();
    ASSERT_TRUE(Settle());
    auto* info = Record<EventSlotInfo>(kSlot);
    // An hour to the event's end keeps that countdown out of the way, so only the slot reset can
    // ask for a refresh.
    info->remainEndSecond(3600);
    int asked = 0;
    info->SetSlotRemainTime(0);
    SlotEventBoxUI* box = SlotEventBoxUI::Open(info);
    ASSERT_NE(box, nullptr);
    box->onRefresh = [&](int) { ++asked; };
    Seconds(1.0);
    EXPECT_EQ(asked, 0) << "a reset time of 0 from the server is no countdown";
    info->SetSlotRemainTime(2);
    box->Apply(info);
    // 1.5 of the 2 seconds have passed, so nothing is asked yet. The next second reaches 2.5 and
    // asks once, and 2 more seconds must not ask again.
    Seconds(1.5);
    EXPECT_EQ(asked, 0);
    Seconds(1.0);
    EXPECT_EQ(asked, 1);
    Seconds(2.0);
    EXPECT_EQ(asked, 1);
}

TEST_F(EventSceneTest, OnlyTheNextReachedStackRewardCanBeTaken) {
    OpenScene();
    ASSERT_TRUE(Settle());
    auto* info = Record<EventSlotInfo>(kSlot);
    // The third number of each row is the spins it needs and the flag says whether it was taken.
    // With 25 spins the first is taken, the second at 20 is reached and the third at 30 is not,
    // which gives one row for each icon type.
    info->myRewardList.lstData = {
        {{4, 1, 10, 100003, 1}, true}, {{4, 2, 20, 100005, 1}, false}, {{4, 3, 30, 100005, 2}, false}};
    info->rewardMaxCount = 30;
    info->SetMyStackCount(25);
    info->remainEndSecond(3600);
    SlotEventBoxUI* box = SlotEventBoxUI::Open(info);
    ASSERT_NE(box, nullptr);
    SlotRewardGroupUI* track = box->uiRewardGroup.get();
    ASSERT_NE(track, nullptr);
    ASSERT_EQ(track->lstItem.size(), 3u);
    using Icon = SlotRewardItemUI::IconType;
    EXPECT_EQ(track->lstItem[0]->type, Icon::COMPLETED);
    EXPECT_EQ(track->lstItem[1]->type, Icon::POSSIBLE);
    EXPECT_EQ(track->lstItem[2]->type, Icon::IMPOSSIBLE);
    EXPECT_EQ(Sprite(track->lstItem[1]->img_Icon), "E_SLOT_ICON_002");
    EXPECT_TRUE(track->lstItem[1]->fx_Icon->activeSelf());
    // A track of no length keeps its gauge empty.
    info->rewardMaxCount = 0;
    // With a maximum of 0 the share of spins done would be a division by zero; the slider has to
    // show 0 and not an undefined value.
    box->Apply(info);
    EXPECT_FLOAT_EQ(track->uiSlider->value(), 0.0f);
}

TEST_F(EventSceneTest, AStackRewardsBoxListsThePackageItOpens) {
    OpenScene();
    ASSERT_TRUE(Settle());
    SlotRewardBoxUI* box = SlotRewardBoxUI::Open(100005, false);
    ASSERT_NE(box, nullptr);
    // The effect value of a box item is the id of the package it opens.
    const RulePackageData* package = RulePackageTBL::GetData(ItemTBL::GetData(100005)->itemEffectValue);
    ASSERT_NE(package, nullptr);
    // The same lines as the shop's package boxes: money apart, one line per other item.
    std::vector<std::string> names;
    // Builds the expected lines from the tables, in the order of the package, leaving out gold,
    // diamonds and items the item table lacks.
    for (const PackageItemData& entry : package->lstItems) {
        const ItemData* item = ItemTBL::GetData(entry.itemID);
        if (item && item->itemEffectType != ItemEffectType::Gold &&
            item->itemEffectType != ItemEffectType::Dia)
            names.push_back(Manage::Utility::GetString(item->nameStringTID));
    }
    ASSERT_FALSE(names.empty());
    // Walks all line widgets, not just the used ones, so a leftover line past the last name also
    // fails the test.
    for (std::size_t i = 0; i < box->uiSubItemInfo.subItems.size(); ++i) {
        const ShopSubItemInfoUI::SubItemIconUI& line = box->uiSubItemInfo.subItems[i];
        EXPECT_EQ(line.root->activeSelf(), i < names.size()) << i;
        if (i < names.size()) {
            EXPECT_EQ(line.label_ItemName->text(), names[i]) << i;
        }
    }
    EXPECT_TRUE(box->btn_Take->interactable());
}

TEST_F(EventSceneTest, ACardPrizeShowsItsPlayerCardOnTheStripAndTheReelsAndInTheList) {
    OpenScene();
    ASSERT_TRUE(Settle());
    // The scout card (item 300001) names player 101, whom the account does not own.
    SlotListData prize{4, 9, 300001, 1, 100, 920020, SlotType::Rare};
    // The widgets hang on a canvas of the test's own, not in a box, so the test destroys it at the
    // end.
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    auto* strip = UIBase::MakeUI<SlotItemUI>(canvas->transform(), UIResc("SlotEvent", "SlotItemUI"), true);
    auto* row = UIBase::MakeUI<SlotViewItem>(canvas->transform(), UIResc("SlotEvent", "SlotViewItem"), true);
    ASSERT_TRUE(strip && row);
    // The same prize goes into both widgets, so any difference below comes from the widget: the
    // strip shrinks the card and hides the item background, the list keeps both.
    strip->Apply(prize);
    row->Apply(prize);
    PlayerSmallCard* small = strip->itemUI->GetCardResc();
    ASSERT_NE(small, nullptr);
    ASSERT_NE(small->playerBase, nullptr);
    EXPECT_EQ(small->playerBase->playerTID(), 101);
    EXPECT_FLOAT_EQ(small->transform()->localScale().x, 0.7f) << "drawn smaller on the strip and reels";
    EXPECT_FALSE(strip->img_ItemBG->gameObject()->activeSelf());
    PlayerSmallCard* listed = row->itemUI->GetCardResc();
    ASSERT_TRUE(listed && listed->playerBase);
    EXPECT_EQ(listed->playerBase->playerTID(), 101);
    EXPECT_FLOAT_EQ(listed->transform()->localScale().x, 1.0f) << "the list keeps the card's size";
    EXPECT_TRUE(row->img_ItemBG->gameObject()->activeSelf());
    engine::GameObject::Destroy(canvas);
}

TEST_F(EventSceneTest, ThePrizeListShowsRarePrizesFirstWithTheirChance) {
    OpenScene();
    ASSERT_TRUE(Settle());
    auto* info = Record<EventSlotInfo>(kSlot);
    ASSERT_NE(info->slotList, nullptr);
    info->remainEndSecond(3600);
    SlotEventBoxUI* box = SlotEventBoxUI::Open(info);
    ASSERT_NE(box, nullptr);
    box->OnClickListView();
    auto* list = MainUI::GetUI<SlotListViewBoxUI>(UI::SlotListViewBoxUI);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->lstItem.size(), info->slotList->lstData.size());
    // The first and last entries are enough to show the order only because the shipped list holds
    // both rare and normal prizes.
    EXPECT_EQ(list->lstData.front().type, SlotType::Rare);
    EXPECT_EQ(list->lstData.back().type, SlotType::Normal);
    EXPECT_EQ(info->slotList->lstData.front().type, SlotType::Normal)
        << "the event's own list keeps its order";
    for (const auto& row : list->lstItem) {
        const SlotListData& data = row->data;
        // The probability is kept in hundredths of a percent and shown with one decimal: 250 gives
        // 2.5.
        EXPECT_EQ(row->label_Percent->text(),
                  Manage::Utility::GetStringFormat(970019, fmt::format("{0:.1f}", data.probability / 100.0)));
        EXPECT_EQ(row->label_RareName->gameObject()->activeSelf(), data.type == SlotType::Rare);
        // A box prize has its detail button; the shipped boxes are items 100003 and 100005.
        EXPECT_EQ(row->btn_Detail->activeSelf(), data.itemUID == 100003 || data.itemUID == 100005)
            << data.slotNum;
    }
}

TEST_F(EventSceneTest, ABrokenOrUnknownEventListAnnouncesOnlyWhatTheTablesKnow) {
    // The first list is not valid JSON. The second names tid 999, which the event table lacks, and
    // uses uid 7 twice.
    for (const char* list : {"{ not json", R"({"events": [{"uid": 7, "tid": 999, "endSeconds": 60},
                                          {"uid": 7, "tid": 1}, {"uid": 8, "tid": 2, "endSeconds": 60}]})"}) {
        // The override has to be in place before the server starts, because the event service
        // reads its list while it is created. It is cleared straight afterwards so that later
        // loads see the shipped file again.
        engine::Resources::AddText("server/Events", list);
        // A separate server for each list, independent of the fixture's. The service gets no item
        // service, as nothing is paid out here.
        std::unique_ptr<EventService> other;
        testsupport::LocalServer server(
            [&](GameServer& s) { other = std::make_unique<EventService>(s, nullptr); });
        engine::Resources::ClearOverrides();
        // Tells the two lists apart by their first characters: the broken one has a space after
        // the brace, the other a quotation mark. Changing either text can send a list to the wrong
        // check.
        if (list[0] == '{' && list[1] == ' ') {
            EXPECT_TRUE(server.Logged("the event list \"server/Events\" is missing or malformed"));
        } else {
            EXPECT_TRUE(server.Logged("which the event table lacks: left out"));
            EXPECT_TRUE(server.Logged("a repeated one: left out"));
        }
    }
}

}  // namespace
