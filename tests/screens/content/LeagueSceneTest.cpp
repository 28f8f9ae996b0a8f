/*
 * Runs the league screens against an in-process server and, further down, against the local tables
 * alone. The server-backed fixture seeds three clubs, logs in as the first and writes match
 * results straight into the record service, so the client only has to fetch and settle them. Tests
 * then press the panels' handlers, step the engine until requests are answered, and compare
 * labels, client state and server records. The later fixtures fill the client's league manager by
 * hand to check panels, point arithmetic, ranking rows and the lineup copy check. Engine objects
 * and manager singletons are shared state, which setup, teardown and some tests put back.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AppData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "model/ItemManager.h"
#include "model/RosterManager.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/GProtocol.h"
#include "net/LeagueInfo.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "net/PacketRead.h"
#include "screens/common/TutorialManager.h"
#include "screens/content/LeagueAdvencedUI.h"
#include "screens/content/LeagueBoxUI.h"
#include "screens/content/LeagueComponentTypes.h"
#include "screens/content/LeagueEndScene.h"
#include "screens/content/LeagueEndSceneUI.h"
#include "screens/content/LeagueGaugeItem.h"
#include "screens/content/LeagueGaugeUI.h"
#include "screens/content/LeagueMainScene.h"
#include "screens/content/LeagueMainSceneUI.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/LeagueRankItemUI.h"
#include "screens/content/LeagueRankPopupUI.h"
#include "screens/content/LeagueRankSetInfo.h"
#include "screens/content/LeagueRecordBoxUI.h"
#include "screens/content/LeagueRecordElement.h"
#include "screens/content/LeagueRecordLineupBoxUI.h"
#include "screens/content/LeagueRewardRescUI.h"
#include "screens/content/LeagueRosterUI.h"
#include "screens/content/LeagueScene.h"
#include "screens/content/LeagueSceneManager.h"
#include "screens/content/LeagueSceneProtocol.h"
#include "screens/content/LeagueSearchUI.h"
#include "screens/content/LeagueStartScene.h"
#include "screens/content/LeagueStartSceneUI.h"
#include "screens/content/QuestComponentTypes.h"
#include "screens/content/TutorialGroupUI.h"
#include "screens/login/AccountDataLoader.h"
#include "screens/shop/store/ShopComponentTypes.h"
#include "screens/shop/store/ShopPackageDetailViewBoxUI.h"
#include "server/AccountService.h"
#include "server/AccountStore.h"
#include "server/LeagueRecordService.h"
#include "server/LeagueService.h"
#include "server/LineupService.h"
#include "server/MatchService.h"
#include "tables/ItemTBL.h"
#include "tables/LeagueConfigTBL.h"
#include "tables/LeagueTBL.h"
#include "tables/LeagueWinRewardTBL.h"
#include "tables/RulePackageTBL.h"
#include "tables/StringTBL.h"
#include "tables/TutorialStepTBL.h"
#include "tests/screens/management/LineupFixture.h"
#include "tests/support/LobbyLogin.h"
#include "tests/support/LocalServer.h"
#include "tests/support/NetClient.h"
#include "tests/support/SeededClub.h"
#include "ui/AtlasImage.h"
#include "ui/MainUI.h"
#include "ui/MessageNotiUI.h"
#include "ui/RecycleScrollRect.h"
#include "ui/TutorialItemUI.h"
#include "ui/TutorialModelItemUI.h"
#include "ui/UIUtil.h"

namespace {

using Net::AccountMessages::CardData;
using Net::AccountMessages::GameData;
using Net::LeagueMessages::LeaguePlayer;
using Net::LeagueMessages::LeagueState;
using Net::LeagueMessages::MatchTeam;
using Type = LeagueSubSceneType;

// Three leagues by points (0-999, 1000-1499, 1500 up); seasons start at 990 and reset to 1000
// plus half the excess; a win between equals gains 15 and a loss loses 15.
void LoadLeagueTables() {
    // In the first row, points 0 to 999 make the league, 915001 is its name string, and gold is
    // held to 2000 per 3600 seconds, with 200 for a win, 80 for a loss and 50 for good play. Many
    // expected values below come from these rows, so changing a number here breaks tests far away.
    engine::Resources::AddText("TBL/KQ/League",
                               "1,915001,a,b,c,d,0,999,100003,2000,3600,200,80,120,50,1,1\n"
                               "2,915002,a,b,c,d,1000,1499,100003,3000,3600,300,120,180,80,1,2\n"
                               "3,915003,a,b,c,d,1500,99999,100005,4000,3600,400,160,240,100,1,3\n");
    // The first two values are the starting points, 990, and the season reset level, 1000.
    // Starting ten below the second league lets a single win of 15 cross its border.
    engine::Resources::AddText("TBL/KQ/LeagueConfig", "990\n1000\n10\n1000\n10\n-5\n3\n1\n");
    // Group 1 gets three steps, rewarded with one, two and three of item 100003. The step button
    // test relies on there being exactly three.
    engine::Resources::AddText("TBL/KQ/LeagueWinReward",
                               "1,1,1,100003,0,0\n1,2,1,100003,100003,0\n1,3,1,100003,100003,100003\n");
    // The texts have to be registered before the tables initialise, because that is when the rows
    // are read.
    ASSERT_TRUE(LeagueTBL::Inst().Initialize());
    ASSERT_TRUE(LeagueConfigTBL::Inst().Initialize());
    ASSERT_TRUE(LeagueWinRewardTBL::Inst().Initialize());
    StringTBL::Inst().Initialize();
}

// A lineup of two pitchers and nine batters (slots 0-7 at C..RF, slot 8 the bench).
struct Lineup {
    int starter, reliever;
    std::array<int, 9> batters;
};

// Gives an empty string when there is no notice or it is hidden, so a test expecting a message
// fails on the comparison instead of on a null pointer.
std::string NoticeText() {
    MessageNotiUI* notice = MessageNotiUI::main();
    if (!notice || !notice->isActive()) return {};
    return notice->gameObject()->GetComponentInChildren<engine::Text>(true)->text();
}

std::string Text(const engine::Handle<engine::Text>& label) { return label.get() ? label->text() : "<none>"; }

// The league scene of account A on the local server, beside accounts B and C. A owns batters
// 1 to 12 and pitchers 1001 to 1004; B plays 1003, 1004 and batters 4 to 12; C plays 1005 and
// batter 13, which A does not own.
class LeagueSceneTest : public LineupFixture {
  protected:
    static constexpr Lineup kLineupA{1001, 1002, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    static constexpr Lineup kLineupB{1003, 1004, {4, 5, 6, 7, 8, 9, 10, 11, 12}};
    static constexpr Lineup kLineupC{1005, 1001, {13, 2, 3, 4, 5, 6, 7, 8, 9}};

    void SetUp() override {
        // The seeds below use batters up to 14 and pitchers up to 1005, so the player tables have
        // to reach that far.
        LoadPlayers(14, 5);
        LoadLeagueTables();
        AppData::SetIsValid(true);
        // The services are built in the order of their dependencies: matches takes the record
        // service and queue takes matches. The fixture owns them, so tests can call the record
        // service directly without going through the client.
        local = std::make_unique<testsupport::LocalServer>([this](GameServer& server) {
            accounts = std::make_unique<AccountService>(server, "127.0.0.1");
            lineups = std::make_unique<LineupService>(server);
            records = std::make_unique<LeagueRecordService>(server, nullptr);
            matches = std::make_unique<MatchService>(server, *records);
            queue = std::make_unique<LeagueService>(server, *matches, "127.0.0.1");
            // Server time is read from the test's own counter, so periods and seasons pass only
            // when a test adds to now. Nothing here waits for real hours.
            records->clock = [this] { return static_cast<std::time_t>(now.load()); };
        });
        // The clubs must exist before the login, which loads the first one. It gets batters 1 to
        // 12 and pitchers 1001 to 1004, while the others also own batters 13 and 14 and pitcher
        // 1005. That gap is what makes a lineup copy fail later.
        keyA = Seed("league-a", "Harbor Hawks", kLineupA, 12, 1004);
        keyB = Seed("league-b", "Ridge Owls", kLineupB, 14, 1005);
        keyC = Seed("league-c", "Delta Cranes", kLineupC, 14, 1005);
        NetworkManager& net = NetworkManager::Inst();
        net.Initialize(actions);
        net.UpdateCertificateAuthority((*local)->certificateFile());
        net.UpdateAddress(SERVER_TYPE::GSERVER, "127.0.0.1", (*local)->lobbyPort());
        // A fatal failure in SetUp makes the test framework skip the test body but still run
        // TearDown, so no test goes on without a loaded account.
        ASSERT_TRUE(LogIn("league-a"));
        ItemManager::sendItemBoxInfo = nullptr;
        MainUI::SettingUI();
    }
    void TearDown() override {
        // The client lets go of its connection before the server is destroyed, and the services
        // outlive the server because they are only freed with the fixture. The table overrides are
        // dropped so the next test does not read them.
        NetworkManager::Inst().Release();
        local.reset();
        AppData::SetIsValid(false);
        engine::Resources::ClearOverrides();
        LineupFixture::TearDown();
    }

    // Creates a club on the server and returns its user key. It owns batters 1 to `batters` and
    // pitchers 1001 to `lastPitcher`, so a lineup naming a higher id would use a card the club
    // lacks.
    int Seed(const std::string& device, const std::string& name, const Lineup& lineup, int batters,
             int lastPitcher) {
        GameData game;
        game.teamName = name;
        game.mainPlayerID = lineup.batters[0];
        CardData cards;
        for (int id = 1; id <= batters; ++id) cards.cards.push_back({id, 0, 1, 0, 1});
        for (int id = 1001; id <= lastPitcher; ++id) cards.cards.push_back({id, 0, 1, 0, 1});
        for (const auto& card : cards.cards) cards.openCards.push_back({card.playerID, 0});
        // All three rosters start with the same lineup. The copy test depends on it: copying the
        // club's own lineup into roster 0 changes nothing, and a copy into roster 2 can be told
        // from the untouched roster 1.
        for (std::uint8_t roster = 0; roster < 3; ++roster) {
            cards.lineups.push_back({roster, 1, 0, lineup.starter});
            cards.lineups.push_back({roster, 10, 1, lineup.reliever});
            // Position codes are 1 for the starter, 10 for the reliever, 2 to 9 for batter slots 0
            // to 7, and 11 for the bench in slot 8. Slot 3, for example, is stored at position 5.
            for (std::uint8_t slot = 0; slot < 9; ++slot)
                cards.lineups.push_back({roster, static_cast<std::uint8_t>(slot == 8 ? 11 : 2 + slot), slot,
                                         lineup.batters[slot]});
        }
        return testsupport::SeedClub(local->server(), device, name, game, cards);
    }
    // Builds a match side from a lineup with the same position codes as Seed, so a lineup taken
    // from the match history can be compared with a stored roster.
    static MatchTeam Team(int key, const Lineup& lineup) {
        MatchTeam team;
        team.userKey = key;
        team.AddPlayer(lineup.starter, 1, 1, 0);
        team.AddPlayer(lineup.reliever, 1, 10, 1);
        for (int slot = 0; slot < 9; ++slot)
            team.AddPlayer(lineup.batters[slot], 1, slot == 8 ? 11 : 2 + slot, slot);
        return team;
    }
    // Records a finished match directly, with the away side first. The higher score wins, and an
    // equal score would name the home side as winner. It returns void because the fatal assertions
    // inside need that.
    void Play(int away, const Lineup& awayLineup, int home, const Lineup& homeLineup, int awayScore,
              int homeScore) {
        LeagueRecordService::MatchResult result{Team(away, awayLineup), Team(home, homeLineup), awayScore,
                                                homeScore, awayScore > homeScore ? away : home};
        ASSERT_TRUE(records->RecordMatch(result).has_value());
        // Ten minutes between matches give each its own time, so the history has a definite order.
        now += 600;
    }

    bool LogIn(const std::string& device) { return testsupport::LogInAndLoad(device, 3000); }

    // Steps engine and network together until the condition holds. The step limit turns a
    // condition that never comes true into a failed assertion instead of an endless loop.
    static bool StepUntil(const std::function<bool()>& done, int steps = 3000) {
        return testsupport::StepWithNetwork(done, steps);
    }
    // Until every league request has been answered and the scene has settled in `type`.
    bool Settle(Type type) {
        // A held lock means the request is still unanswered. Locks are tested before the screen
        // because the right screen can already be showing while its data is on the way. The win
        // reward, gauge and search requests are not in this list, so tests using them wait for
        // those separately.
        return StepUntil([&] {
            for (PROTOCOL_TYPE request :
                 {PROTOCOL_TYPE::R_LEAGUE, PROTOCOL_TYPE::R_LEAGUE_START, PROTOCOL_TYPE::R_LEAGUE_END,
                  PROTOCOL_TYPE::R_LEAGUE_MATCHOVER, PROTOCOL_TYPE::R_LEAGUE_RANKER,
                  PROTOCOL_TYPE::R_LEAGUE_MATCHHISTORY, PROTOCOL_TYPE::R_LEAGUE_MATCHHISTORY_LINEUP,
                  PROTOCOL_TYPE::R_LINEUP_COPY})
                if (Packet::IsLock(request)) return false;
            // The scene and its manager may not exist yet in the first frames, so each pointer is
            // tested before the current screen is compared.
            return scene() && scene()->sceneMgr() && scene()->sceneMgr()->currentScene() == type;
        });
    }
    // Reopens the league screen as if the player came back to it. The step between destroying and
    // creating lets the old object go first, since scene() finds it by name and could otherwise
    // return the old one. LeagueManager is left as it was.
    void OpenScene() {
        if (engine::GameObject* old = engine::GameObject::Find("LeagueScene"))
            engine::GameObject::Destroy(old);
        engine::Engine::Step(engine::Time::fixedDeltaTime());
        engine::GameObject::Create("LeagueScene")->AddComponent<LeagueScene>();
    }
    // Looks the object up by name on every call, so no stale pointer survives OpenScene. Null
    // means that no scene is open.
    static LeagueScene* scene() {
        engine::GameObject* go = engine::GameObject::Find("LeagueScene");
        return go ? go->GetComponent<LeagueScene>() : nullptr;
    }
    // Returns the active sub-scene as T, or null when another kind is showing. Tests that use the
    // result unchecked do so after Settle has confirmed the screen.
    template <typename T>
    static T* Current() {
        return scene() && scene()->sceneMgr() ? dynamic_cast<T*>(scene()->sceneMgr()->current()) : nullptr;
    }
    // The lineup the server keeps for A's roster n, by slot kind and index.
    std::map<std::pair<bool, int>, int> Stored(int n) {
        // Reads the club on the server, not the client's roster, so it shows what was really
        // saved. The key's first part is true for positions 1 and 10: {true, 0} is the starter,
        // {false, 0} the first batter and {false, 8} the bench. The lambda fills this local map,
        // so Call has to finish before the return.
        std::map<std::pair<bool, int>, int> slots;
        (*local)->Call([&] {
            PacketRead r((*local)->accounts().FindClub(keyA)->cardData);
            for (const CardData::LineupSlot& s : CardData::Read(r).lineups)
                if (s.rosterNo == n) slots[{s.position == 1 || s.position == 10, s.index}] = s.playerID;
        });
        return slots;
    }
    // A plays two matches (beats B, then beats C) and settles them on the main screen.
    void PlayAndSettle() {
        // A is the away side in the first match and the home side in the second, so both places
        // are covered. Two wins worth 15 each take it from 990 through 1005 to 1020.
        Play(keyA, kLineupA, keyB, kLineupB, 5, 2);
        Play(keyC, kLineupC, keyA, kLineupA, 1, 3);
        OpenScene();
        // The settlement goes back through Init, which asks again: Main with the state Normal.
        ASSERT_TRUE(StepUntil([] { return LeagueManager::Inst().leagueState() == LeagueState::Normal; }));
        // Main can already be showing while the settlement is still open, so waiting for the
        // screen alone could end too early. The state Normal comes first, then the screen with no
        // league request outstanding.
        ASSERT_TRUE(Settle(Type::Main));
    }

    std::shared_ptr<testsupport::RecordingNetworkAction> actions =
        std::make_shared<testsupport::RecordingNetworkAction>();
    // Members are destroyed in reverse order, so queue goes before matches and matches before
    // records, each ahead of the service it was built on.
    std::unique_ptr<AccountService> accounts;
    std::unique_ptr<LineupService> lineups;
    std::unique_ptr<LeagueRecordService> records;
    std::unique_ptr<MatchService> matches;
    std::unique_ptr<LeagueService> queue;
    std::unique_ptr<testsupport::LocalServer> local;
    // Atomic because the test moves the clock while the server may be reading it.
    std::atomic<long long> now{1'700'000'000};
    int keyA = 0, keyB = 0, keyC = 0;
};

// Follows the start screen through its three touches. One during the speech is ignored, one after
// bBossout sends the guide away, and one after bGone moves on to Main.
TEST_F(LeagueSceneTest, ANewAccountStartsItsSeasonAndReachesTheMainScreen) {
    OpenScene();
    // The seeded club has no season yet, so the scene has to stop at Start instead of going on to
    // Main.
    ASSERT_TRUE(Settle(Type::Start));
    auto* start = Current<LeagueStartScene>();
    ASSERT_NE(start, nullptr);
    LeagueStartSceneUI* panel = start->ui.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->label_Point), "990");
    EXPECT_EQ(Text(panel->label_LeageuName), Manage::Utility::GetString(915001));
    // The guide is the tutorial's coach figure, shown until he leaves.
    ASSERT_NE(panel->goModel.get(), nullptr);
    EXPECT_NE(panel->goModel->GetComponent<TutorialModelItemUI>(), nullptr);
    EXPECT_TRUE(panel->goModel->activeInHierarchy());
    // The guide must finish speaking and leave before a touch continues.
    panel->OnClickPanel();
    // The touch during the speech must neither change the screen nor be remembered for later.
    EXPECT_EQ(scene()->sceneMgr()->currentScene(), Type::Start);
    ASSERT_TRUE(StepUntil([&] { return panel->bBossout; }));
    panel->OnClickPanel();
    ASSERT_TRUE(StepUntil([&] { return panel->bGone; }));
    EXPECT_FALSE(panel->goModel->activeSelf());
    panel->OnClickPanel();
    ASSERT_TRUE(Settle(Type::Main));
    EXPECT_EQ(LeagueManager::Inst().leagueState(), LeagueState::Normal);
}

// Checks that one settlement reaches the manager, the main panel, the promotion panel and the
// player's gold.
TEST_F(LeagueSceneTest, SettledMatchesShowTheServersPointsAndGaugeAndPromote) {
    PlayAndSettle();
    // Two wins over equals from 990: 1020, the second league, two of five gauge marks.
    auto* main = Current<LeagueMainScene>();
    ASSERT_NE(main, nullptr);
    LeagueMainSceneUI* panel = main->ui.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(LeagueManager::Inst().leagueInfo->leaugePoint, 1020);
    EXPECT_EQ(Text(panel->lable_LeaguePoint), Manage::Utility::GetStringFormat(911007, "1,020"));
    EXPECT_EQ(Text(panel->lable_LeagueName), Manage::Utility::GetString(915002));
    EXPECT_EQ(Text(panel->label_WinRewardCount), Manage::Utility::GetStringFormat(911072, 2, 5));
    // Two wins of the five needed give 2 / 5 = 0.4.
    EXPECT_FLOAT_EQ(panel->winGaugeUI->value(), 0.4f);
    // The settlement rose from the first league to the second: the promotion panel is up.
    auto* promotion = MainUI::GetUI<LeagueAdvencedUI>(UI::LeagueAdvencedUI);
    ASSERT_NE(promotion, nullptr);
    EXPECT_TRUE(promotion->isActive());
    EXPECT_EQ(Text(promotion->label_EnterLeague),
              Manage::Utility::GetStringFormat(911030, Manage::Utility::GetString(915002)));
    // Both wins paid the first league's win and good-play gold.
    EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Gold), 2 * (200 + 50));
}

// Walks the hourly gold limit to its end. Seven wins at 250 make 1750, a loss adds 80 for 1830,
// the next win gets the remaining 170 to reach 2000, and the one after gets nothing.
TEST_F(LeagueSceneTest, LeagueGoldIsHeldUnderTheLeaguesLimitForItsPeriod) {
    // The fixture's first league pays 200 for a win, 50 for the good play and 80 for a loss, up
    // to 2,000 gold an hour.
    const LeagueRecordService::MatchResult win{Team(keyA, kLineupA), Team(keyB, kLineupB), 5, 2, keyA};
    const LeagueRecordService::MatchResult loss{Team(keyA, kLineupA), Team(keyB, kLineupB), 1, 4, keyB};
    // Records a match and reads its outcome from A's side before moving the clock by a minute. The
    // seconds left are therefore seen at the moment of the match. A missing outcome becomes a
    // default one, so the checks fail without an empty optional being read.
    auto play = [&](const LeagueRecordService::MatchResult& result) {
        const std::optional<int> index = records->RecordMatch(result);
        EXPECT_TRUE(index.has_value());
        const std::optional<LeagueRecordService::Outcome> outcome =
            index ? records->OutcomeOf(*index, keyA) : std::nullopt;
        now += 60;
        return outcome.value_or(LeagueRecordService::Outcome{});
    };
    struct Case {
        // A reference to win or loss above, both of which outlive the list of cases.
        const LeagueRecordService::MatchResult& result;
        int gold, earlier;
    };
    std::vector<Case> cases;
    for (int i = 0; i < 7; ++i) cases.push_back({win, 250, 250 * i});
    cases.push_back({loss, 80, 1750});
    cases.push_back({win, 170, 1830});  // only what the limit leaves
    cases.push_back({win, 0, 2000});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const LeagueRecordService::Outcome paid = play(cases[i].result);
        EXPECT_EQ(paid.gold, cases[i].gold) << "match " << i;
        EXPECT_EQ(paid.earlierGold, cases[i].earlier) << "match " << i;
        EXPECT_EQ(paid.goldLimit, 2000);
        // The period begins with the first match, not with the latest one. Each match comes a
        // minute after the last, so match 0 sees 3600 seconds left and match 9 sees 3060.
        EXPECT_EQ(paid.limitSeconds, 3600 - 60 * static_cast<int>(i));
    }
    // The period has run out: the next win pays in full and starts another.
    now += 3600;
    const LeagueRecordService::Outcome fresh = play(win);
    EXPECT_EQ(fresh.gold, 250);
    EXPECT_EQ(fresh.earlierGold, 0);
    EXPECT_EQ(fresh.limitSeconds, 3600);
}

// Checks the rows behind the ranking as well as the row objects that show them: a heading, A, a
// second heading, then B and C.
TEST_F(LeagueSceneTest, TheRankingListsEveryClubByPointsWithTheOwnRowMarked) {
    PlayAndSettle();
    Current<LeagueMainScene>()->RequestRanker();
    // The popup opens over Main, so the screen does not change. What this waits for is the ranking
    // request's answer.
    ASSERT_TRUE(Settle(Type::Main));
    auto* popup = MainUI::GetUI<LeagueRankPopupUI>(UI::LeagueRankPopupUI);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->info, nullptr);
    // A settled at 1020 (second league); B and C have settled nothing yet: 990 (first league).
    const std::vector<RankerData>& rows = popup->info->lstRanking;
    ASSERT_EQ(rows.size(), 5u);
    const std::vector<std::pair<RankerData::UIType, int>> expected{{RankerData::UIType::League, 0},
                                                                   {RankerData::UIType::Ranker, keyA},
                                                                   {RankerData::UIType::League, 0},
                                                                   {RankerData::UIType::Ranker, keyB},
                                                                   {RankerData::UIType::Ranker, keyC}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].uiType, expected[i].first) << i;
        if (rows[i].uiType == RankerData::UIType::Ranker) {
            EXPECT_EQ(rows[i].userKey, expected[i].second) << i;
        }
    }
    EXPECT_EQ(rows[1].leagueRank, 1);
    // Places run on across league headings, and C is third although it has the same 990 points as
    // B.
    EXPECT_EQ(rows[4].leagueRank, 3);
    ASSERT_EQ(popup->lstRankItem.size(), 5u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LeagueRankItemUI* row = popup->lstRankItem[i].get();
        ASSERT_NE(row, nullptr);
        // The mark must be on A's row alone; headings and other clubs must not carry it.
        EXPECT_EQ(row->goMine.get() && row->goMine->activeSelf(), i == 1) << i;
    }
    EXPECT_EQ(Text(popup->lstRankItem[1]->label_Name), "Harbor Hawks");
    // The ranking prints points without a thousands separator, while the main panel shows the same
    // value as "1,020".
    EXPECT_EQ(Text(popup->lstRankItem[1]->label_Point), "1020");
}

// Covers the three answers to a copy: refused for missing cards, nothing to do because the roster
// is the same, and carried out. The first two must send no request.
TEST_F(LeagueSceneTest, AHistoryLineupIsCopiedIntoARosterUnlessCardsAreMissing) {
    PlayAndSettle();
    Current<LeagueMainScene>()->RequestRecord();
    ASSERT_TRUE(Settle(Type::Main));
    auto* box = MainUI::GetUI<LeagueRecordBoxUI>(UI::LeagueRecordBoxUI);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->goRoot->transform()->childCount(), 2);
    // Newest first: the win at C's park, then the win over B.
    auto element = [&](int n) {
        return box->goRoot->transform()->GetChild(n)->gameObject()->GetComponent<LeagueRecordElement>();
    };
    EXPECT_EQ(element(0)->p2, keyC);
    EXPECT_EQ(element(1)->p2, keyB);
    EXPECT_EQ(Text(element(0)->label_MatchResult), Manage::Utility::GetString(911038));
    // A's side comes first in a record wherever it played: here it was the home side, and its 3
    // still stands before C's 1.
    EXPECT_EQ(Text(element(0)->uileagueUser[0].label_Score), "3");
    EXPECT_EQ(Text(element(0)->uileagueUser[1].label_Score), "1");
    EXPECT_EQ(Text(element(1)->uileagueUser[0].label_ObtainPoint),
              Manage::Utility::GetStringFormat(911035, "15"));
    // Only the account's own side shows the points it gained.
    EXPECT_FALSE(element(1)->uileagueUser[1].label_ObtainPoint->gameObject()->activeSelf());

    // C's lineup plays batter 13 and pitcher 1005, which A does not own: refused with the count.
    element(0)->OnClickDestRoster();
    // Opening a lineup asks the server for it, so the box is read only after that answer.
    ASSERT_TRUE(Settle(Type::Main));
    auto* lineup = MainUI::GetUI<LeagueRecordLineupBoxUI>(UI::LeagueRecordLineupBoxUI);
    ASSERT_NE(lineup, nullptr);
    EXPECT_FALSE(lineup->bMyTeam);
    EXPECT_EQ(lineup->userKey, keyC);
    // The rows are named: the bench batter's cell beside the pitchers' is the bench's.
    EXPECT_EQ(Text(lineup->uiRoster->label_Pitcher), Manage::Utility::GetString(901008));
    EXPECT_EQ(Text(lineup->uiRoster->label_Backup), Manage::Utility::GetString(907020));
    EXPECT_EQ(Text(lineup->uiRoster->label_Batter), Manage::Utility::GetString(901007));
    // Kept so that the end of the test can show that the refused copy left roster 1 untouched.
    const auto before = Stored(1);
    lineup->OnClickCopy(1);
    // No lock means the client refused on its own, before sending anything. The count of 2 is
    // batter 13 and pitcher 1005.
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE::R_LINEUP_COPY));
    EXPECT_EQ(NoticeText(), Manage::Utility::GetStringFormat(911050, 2));
    // A's own lineup into roster 0, where it stands already: nothing to send.
    lineup->OnClickMyTeam();
    EXPECT_EQ(lineup->userKey, keyA);
    lineup->OnClickCopy(0);
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE::R_LINEUP_COPY));
    EXPECT_EQ(NoticeText(), Manage::Utility::GetString(911051));

    // B's lineup, every card owned, goes into roster 2 on the server and on the client.
    element(1)->OnClickDestRoster();
    ASSERT_TRUE(Settle(Type::Main));
    // The lineup box opened earlier is reused, now showing B's team.
    EXPECT_EQ(lineup->userKey, keyB);
    lineup->OnClickCopy(2);
    ASSERT_TRUE(Settle(Type::Main));
    EXPECT_EQ(NoticeText(), Manage::Utility::GetStringFormat(911048, Manage::Utility::GetString(901004)));
    const auto stored = Stored(2);
    // The starter, the first batter and the bench of B's lineup, read from the server's copy.
    EXPECT_EQ(stored.at({true, 0}), 1003);
    EXPECT_EQ(stored.at({false, 0}), 4);
    EXPECT_EQ(stored.at({false, 8}), 12);
    EXPECT_EQ(Stored(1), before);
    // The client must have updated its own roster too, without a new login. Index 7 is B's eighth
    // batter, id 11.
    Roster* roster = RosterManager::Inst().FindRoster(2);
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(roster->GetLineupPitcherByIndex(0)->playerTID(), 1003);
    EXPECT_EQ(roster->GetLineupBatterByIndex(7)->playerTID(), 11);
}

// A record shows both clubs with the points the match left them at, the promotion included, and
// the wins and the season's end are the account's own.
TEST_F(LeagueSceneTest, TheRecordsShowThePointsEachMatchLeftTheClubsAt) {
    // The points in a record belong to that match and not to today: after both matches A stands at
    // 1,020, yet the older record has to show 1,005.
    PlayAndSettle();
    Current<LeagueMainScene>()->RequestRecord();
    ASSERT_TRUE(Settle(Type::Main));
    auto* box = MainUI::GetUI<LeagueRecordBoxUI>(UI::LeagueRecordBoxUI);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->goRoot->transform()->childCount(), 2);
    auto points = [&](int match, int side) {
        auto* element =
            box->goRoot->transform()->GetChild(match)->gameObject()->GetComponent<LeagueRecordElement>();
        return Text(element->uileagueUser[side].label_LeaguePoint);
    };
    // Newest first: the second win took A from 1,005 to 1,020, the first from 990 to 1,005.
    EXPECT_EQ(points(0, 0), "1,020");
    // C lost 15 from 990, and so did B in the older match, which is why both opponents show 975.
    EXPECT_EQ(points(0, 1), "975");
    EXPECT_EQ(points(1, 0), "1,005");
    EXPECT_EQ(points(1, 1), "975");
    EXPECT_EQ(records->Wins(keyA), 2);
    EXPECT_EQ(records->Wins(keyB), 0);
    EXPECT_LE(records->SeasonSecondsLeft(), LeagueRecordService::kSeasonSeconds);
    // The two matches moved the clock by 1200 seconds, so less than an hour of the season may be
    // gone.
    EXPECT_GT(records->SeasonSecondsLeft(), LeagueRecordService::kSeasonSeconds - 3600);
}

// Takes A through two season ends, the first raising its tier and the second keeping it, and then
// looks up the ranking of the season just closed.
TEST_F(LeagueSceneTest, TheSeasonEndPromotesOrKeepsTheTierAndCarriesThePoints) {
    PlayAndSettle();
    // The tier stays at 1 although 1020 points lie in the second league. It changes only when the
    // season's end is processed.
    EXPECT_EQ(records->Tier(keyA), 1);
    records->EndSeason();
    OpenScene();
    ASSERT_TRUE(Settle(Type::End));
    LeagueEndSceneUI* panel = Current<LeagueEndScene>()->ui.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->label_Point), "1,020");
    // Touches while the guide speaks, and on the guide before it has left, close nothing.
    panel->OnClickPanel();
    ASSERT_TRUE(StepUntil([&] { return panel->bBossout; }));
    panel->OnClickPanel();
    // This touch came after the speech but before the reward was shown, so it must not close the
    // season yet.
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE::R_LEAGUE_END));
    ASSERT_TRUE(StepUntil([&] { return panel->bReward; }));
    panel->OnClickPanel();
    // With the reward on show the touch sends the request, and the lock shows that it is under
    // way. Another touch follows while it waits and must not disturb it.
    EXPECT_TRUE(Packet::IsLock(PROTOCOL_TYPE::R_LEAGUE_END));
    panel->OnClickPanel();
    ASSERT_TRUE(StepUntil([&] { return panel->bNext; }));
    // 1020 reached the second league: the tier rises; the points carry over as 1000 + 20 / 2.
    EXPECT_EQ(records->Tier(keyA), 2);
    panel->OnClickPanel();
    ASSERT_TRUE(Settle(Type::Start));
    LeagueStartSceneUI* start = Current<LeagueStartScene>()->ui.get();
    ASSERT_NE(start, nullptr);
    // The excess over 1000 is halved: 1000 + (1020 - 1000) / 2 = 1010.
    EXPECT_EQ(Text(start->label_Point), "1,010");
    EXPECT_EQ(LeagueManager::Inst().leagueState(), LeagueState::Normal);

    // A loss drops A to 995, back in the first league: the next season end keeps tier 2.
    Play(keyB, kLineupB, keyA, kLineupA, 4, 1);
    // A started this season with 1010 and lost 15, which leaves 995.
    records->EndSeason();
    OpenScene();
    ASSERT_TRUE(Settle(Type::End));
    panel = Current<LeagueEndScene>()->ui.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel->label_Point), "995");
    ASSERT_TRUE(StepUntil([&] { return panel->bBossout; }));
    panel->OnClickPanel();
    ASSERT_TRUE(StepUntil([&] { return panel->bReward; }));
    panel->OnClickPanel();
    ASSERT_TRUE(StepUntil([&] { return panel->bNext; }));
    EXPECT_EQ(records->Tier(keyA), 2);
    panel->OnClickPanel();
    ASSERT_TRUE(Settle(Type::Start));
    // Points at or below the reset level carry over unchanged, so 995 is not lifted to 1000.
    EXPECT_EQ(Text(Current<LeagueStartScene>()->ui->label_Point), "995");

    // Last season's ranking: A closed it with 995 points.
    Current<LeagueStartScene>()->ui->onEnd();
    // Calling onEnd directly passes over the guide's speech and touches, which an earlier test
    // covers.
    ASSERT_TRUE(Settle(Type::Main));
    Current<LeagueMainScene>()->RequestRanker();
    ASSERT_TRUE(Settle(Type::Main));
    auto* popup = MainUI::GetUI<LeagueRankPopupUI>(UI::LeagueRankPopupUI);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->info->isPrev);
    // The popup opens on the running season and asks for the previous one only on this press.
    popup->OnClikcPrevRank();
    ASSERT_TRUE(Settle(Type::Main));
    ASSERT_TRUE(popup->info->isPrev);
    // One league heading and A: the other clubs have no row in last season's list.
    ASSERT_EQ(popup->info->lstRanking.size(), 2u);
    EXPECT_EQ(popup->info->lstRanking[1].userKey, keyA);
    EXPECT_EQ(popup->info->lstRanking[1].leaguePoint, 995);
}

// A season is over when its days are: the next request finds it ended, and the next season ends
// a season's length after it, however long the server was left.
TEST_F(LeagueSceneTest, ASeasonEndsOnItsOwnOnceItsDaysAreOver) {
    PlayAndSettle();
    // Seasons of one minute let the test pass several of them with a small step of the clock.
    records->SetSeasonSeconds(60);
    OpenScene();
    ASSERT_TRUE(Settle(Type::Main));
    EXPECT_EQ(LeagueManager::Inst().leagueState(), LeagueState::Normal);
    EXPECT_LE(LeagueManager::Inst().leagueInfo->leagueRemainSecond, 60);
    // 210 seconds on, seasons have ended at 60, 120 and 180 seconds. The running one ends at 240,
    // which leaves the 30 seconds expected below.
    now += 60 + 150;
    OpenScene();
    ASSERT_TRUE(Settle(Type::End));
    EXPECT_EQ(LeagueManager::Inst().leagueState(), LeagueState::NeedEnd);
    EXPECT_EQ(LeagueManager::Inst().leagueInfo->leagueRemainSecond, 30)
        << "the seasons of the 150 s the server missed are passed over, on their own clock";
}

// Collects both win rewards once and then asks again, to see that the server refuses the second
// time.
TEST_F(LeagueSceneTest, AWinStepAndAFullGaugeAreCollectedOnceEach) {
    for (int match = 0; match < 5; ++match) {
        // Even matches are against B and odd ones against C. With the two in PlayAndSettle, A has
        // seven wins.
        const bool b = match % 2 == 0;
        Play(keyA, kLineupA, b ? keyB : keyC, b ? kLineupB : kLineupC, 4, 1);
    }
    PlayAndSettle();
    // A reference into the manager, not a copy, so the checks after each request see the updated
    // values.
    const auto& info = LeagueManager::Inst().leagueInfo;
    // Five wins fill the gauge; the first win step has become collectable.
    EXPECT_EQ(info->winGaugeCurrent, 5);
    EXPECT_TRUE(info->hasGaugeReward());
    EXPECT_EQ(info->winRewardHas, 1);
    EXPECT_EQ(info->winRewardCurrentStepCount, 0);
    auto* main = Current<LeagueMainScene>();
    main->RequestWinReward();
    // Settle does not watch this request, so the test waits for its lock itself.
    ASSERT_TRUE(StepUntil([] { return !Packet::IsLock(PROTOCOL_TYPE::R_LEAGUE_WINREWARD); }));
    EXPECT_EQ(info->winRewardCurrentStepCount, 1);
    EXPECT_EQ(info->winRewardHas, 0);
    // Collecting a step starts a timer, which must still be running.
    EXPECT_FALSE(info->tWinRewardTimer.isExpire());
    main->RequestGaugeReward();
    ASSERT_TRUE(StepUntil([] { return !Packet::IsLock(PROTOCOL_TYPE::R_LEAGUE_WINGAUGE); }));
    EXPECT_EQ(info->winGaugeCurrent, 0);
    EXPECT_EQ(info->winGaugeMax, 5);
    // Neither can be collected a second time: the server refuses, and nothing changes.
    main->RequestWinReward();
    // Both requests go out before either is answered, so the wait below has to see both locks
    // released.
    main->RequestGaugeReward();
    ASSERT_TRUE(StepUntil([] {
        return !Packet::IsLock(PROTOCOL_TYPE::R_LEAGUE_WINREWARD) &&
               !Packet::IsLock(PROTOCOL_TYPE::R_LEAGUE_WINGAUGE);
    }));
    EXPECT_EQ(info->winRewardCurrentStepCount, 1);
    EXPECT_EQ(info->winGaugeCurrent, 0);
}

// Checks that a tutorial step can drive the real reward request and then pass on to the next
// tutorial.
TEST_F(LeagueSceneTest, TheLeagueRewardTutorialShowsItsGuideOnTheMainScreenAndCollectsTheWinReward) {
    // The tutorial is left as it was found, whatever the test's end.
    struct Restore {
        // A failed ASSERT returns from the test at once, so the clean-up sits in a destructor,
        // which runs on that path too. Without it the tutorial step would still be set in later
        // tests.
        ~Restore() {
            TutorialManager::Inst().Initialize();
            TutorialStepTBL::Inst().Destroy();
        }
    } restore;
    ASSERT_TRUE(TutorialStepTBL::Inst().Initialize());
    QuestComponentTypes::Register();
    TutorialManager& tutorial = TutorialManager::Inst();
    // Set before the scene opens, because the main screen looks for a tutorial to show when it
    // appears.
    tutorial.SetTutorial(TutorialContentsType::LeagueReward, 1);
    // With the two wins of PlayAndSettle this makes three, enough to make a win reward
    // collectable.
    Play(keyA, kLineupA, keyB, kLineupB, 4, 1);
    PlayAndSettle();
    TutorialGroupUI* guide = TutorialGroupUI::Find();
    ASSERT_NE(guide, nullptr) << "the main screen opens the guide";
    ASSERT_NE(guide->stepItem(), nullptr);
    EXPECT_TRUE(guide->stepItem()->isActive());
    EXPECT_EQ(guide->stepItem()->label_Desc->text(), "You earned a league win reward. Tap to collect it.");
    const auto& info = LeagueManager::Inst().leagueInfo;
    ASSERT_EQ(info->winRewardHas, 1);
    // The tap asks for the reward itself.
    guide->stepItem()->OnNext();
    ASSERT_TRUE(StepUntil([] { return !Packet::IsLock(PROTOCOL_TYPE::R_LEAGUE_WINREWARD); }));
    EXPECT_EQ(info->winRewardCurrentStepCount, 1);
    EXPECT_EQ(tutorial.tutorialStepNo(), 2);
    // With no reward presentation to work through, the next tap hands over to the pitcher
    // tutorial and asks to save it.
    guide->stepItem()->OnNext();
    EXPECT_EQ(tutorial.contentsType(), TutorialContentsType::Pitcher);
    EXPECT_TRUE(Packet::IsLock(PROTOCOL_TYPE::R_TUTORIAL_UPDATE));
}

// The panel exists from the start of the search but stays hidden until the server has queued the
// club, and the protocol's state is checked alongside it.
TEST_F(LeagueSceneTest, TheSearchPanelCountsDownOnceQueuedAndClosesWhenStopped) {
    PlayAndSettle();
    Current<LeagueMainScene>()->SearchStart();
    auto* panel = MainUI::GetUI<LeagueSearchUI>(UI::LeagueSearchUI);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isActive());
    ASSERT_TRUE(StepUntil([&] { return panel->isActive(); }));
    EXPECT_EQ(Text(panel->lable_LeaguePoint), Manage::Utility::GetStringFormat(911007, "1,020"));
    // Label and timer are read in the same frame, so the countdown cannot move between them.
    EXPECT_EQ(Text(panel->label_Timer),
              Manage::Utility::GetStringFormat(911021, Manage::Utility::ToTime(panel->tTimer)));
    LeagueSceneProtocol* protocol = scene()->sceneProtocol();
    EXPECT_EQ(protocol->state(), LeagueSceneProtocol::SearchState::Searching);
    panel->OnClickStopSearch();
    // Stopping also needs its round trip, so the panel is awaited instead of being checked at
    // once.
    ASSERT_TRUE(StepUntil([&] { return !panel->isActive(); }));
    EXPECT_EQ(protocol->state(), LeagueSceneProtocol::SearchState::Idle);
}

// --- without a server ---

class LeagueScreensTest : public LineupFixture {
  protected:
    // The same tables and interface as the server-backed fixture but with no login, so these tests
    // supply by hand whatever would come from the server.
    void SetUp() override {
        LoadPlayers(14, 5);
        LoadLeagueTables();
        AppData::SetIsValid(true);
        MainUI::SettingUI();
        ItemManager::sendItemBoxInfo = nullptr;
    }
    void TearDown() override {
        AppData::SetIsValid(false);
        engine::Resources::ClearOverrides();
        LineupFixture::TearDown();
    }
    static Net::LeagueMessages::LeagueUser User(int key, int points) {
        Net::LeagueMessages::LeagueUser user;
        user.userKey = key;
        user.leaguePoint = points;
        user.userName = "Club " + std::to_string(key);
        return user;
    }
};

// With a maximum of 0 the rate is 0, yet the gauge still counts as full because current is not
// below max. Above the maximum the rate stops at 1, as 7 of 5 shows.
TEST_F(LeagueScreensTest, TheGaugeRateNeverDividesByZero) {
    Net::LeagueMessages::LeagueInfo info;
    const struct {
        int current, max;
        float rate;
        bool full;
    } cases[] = {
        {0, 0, 0.0f, true}, {3, 0, 0.0f, true}, {7, 5, 1.0f, true}, {3, 5, 0.6f, false}, {5, 5, 1.0f, true}};
    for (const auto& c : cases) {
        info.winGaugeCurrent = c.current;
        info.winGaugeMax = c.max;
        EXPECT_FLOAT_EQ(info.winGaugeRate(), c.rate) << c.current << "/" << c.max;
        EXPECT_EQ(info.hasGaugeReward(), c.full) << c.current << "/" << c.max;
    }
}

TEST_F(LeagueScreensTest, SeasonEndPointsKeepHalfTheExcessOverTheResetLevel) {
    EXPECT_EQ(LeagueConfigTBL::SeasonEndPoint(150, 100), 125);
    // An odd excess is rounded down: 51 / 2 gives 25, so 151 ends at the same 125 as 150.
    EXPECT_EQ(LeagueConfigTBL::SeasonEndPoint(151, 100), 125);
    EXPECT_EQ(LeagueConfigTBL::SeasonEndPoint(90, 100), 90);
    EXPECT_EQ(LeagueConfigTBL::SeasonEndPoint(100, 100), 100);
}

// The arguments start with a side's own points, the other side's points and the result, where 0 is
// a win, 1 a loss and 2 a draw. Equal sides move by 15 either way.
TEST_F(LeagueScreensTest, MatchPointsFavourTheWeakerSideAndKeepTheirMinimums) {
    EXPECT_EQ(LeagueRecordService::MatchPoint(1000, 1000, 0, 10, -5, 1000), 15);
    EXPECT_EQ(LeagueRecordService::MatchPoint(1000, 1000, 1, 10, -5, 1000), -15);
    EXPECT_EQ(LeagueRecordService::MatchPoint(1000, 1000, 2, 10, -5, 1000), 0);
    EXPECT_GT(LeagueRecordService::MatchPoint(1000, 1400, 0, 10, -5, 1000),
              LeagueRecordService::MatchPoint(1400, 1000, 0, 10, -5, 1000));
    // Beating a far weaker side still gains the minimum of 10, and losing to a far stronger one
    // still costs 5.
    EXPECT_EQ(LeagueRecordService::MatchPoint(3000, 0, 0, 10, -5, 1000), 10);
    EXPECT_EQ(LeagueRecordService::MatchPoint(0, 3000, 1, 10, -5, 1000), -5);
}

// In keys a 0 stands for a heading. Leagues run from the highest down, and the first league gets
// no heading because nobody is in it.
TEST_F(LeagueScreensTest, RankingRowsOpenEachLeagueWithAHeading) {
    LeagueRankSetInfo set;
    set.SetRankerData({User(3, 1200), User(1, 1500), User(2, 1200), User(4, 150000)}, false);
    // 1500 lies in the third league, both 1200s in the second (in the answer's order); 150000 is
    // above every league and left out.
    const std::vector<int> keys{0, 1, 0, 3, 2};
    ASSERT_EQ(set.lstRanking.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(set.lstRanking[i].uiType == RankerData::UIType::League, keys[i] == 0) << i;
        if (keys[i]) {
            EXPECT_EQ(set.lstRanking[i].userKey, keys[i]) << i;
        }
    }
    LeagueRankSetInfo none;
    // Negative points lie below every league, so the row is dropped and no heading is left behind.
    none.SetRankerData({User(9, -5)}, true);
    EXPECT_TRUE(none.lstRanking.empty());
    EXPECT_TRUE(none.isPrev);
}

// Scrolls a long ranking down and back up, checking that the upward movement ends exactly at the
// top and does not start again.
TEST_F(LeagueScreensTest, TheAutomaticUpwardScrollStopsAtTheTop) {
    auto set = std::make_shared<LeagueRankSetInfo>();
    std::vector<Net::LeagueMessages::LeagueUser> users;
    // Points 1001 to 1024 all lie in the second league, giving 25 rows with the one heading. Only
    // 10 row objects exist for them, so they are reused during scrolling.
    for (int key = 1; key <= 24; ++key) users.push_back(User(key, 1000 + key));
    set->SetRankerData(users, false);
    LeagueComponentTypes::Register();
    LeagueRankPopupUI* popup = LeagueRankPopupUI::Open(set);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->lstRankItem.size(), 10u);
    popup->OnClickDown();
    Frames(30);
    // The list must have moved away from the top before the upward press, or that press would
    // prove nothing.
    ASSERT_TRUE(popup->isManual);
    engine::RectTransform* content = popup->scroll->content();
    EXPECT_GT(popup->scroll->firstIndex, 0);
    popup->OnClickUp();
    Frames(120);
    EXPECT_TRUE(popup->isManual);
    EXPECT_EQ(popup->scroll->firstIndex, 0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    // A finished routine moves nothing more.
    Frames(10);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
}

}  // namespace

namespace {

// The main panel over league information of the given gauge, in a scene without a server.
class LeagueMainPanelTest : public LeagueScreensTest {
  protected:
    // Puts the league information in place before the scene is created, then moves to Main by
    // hand, since no server answer will do it. 1240 points lie in the second league, and reward
    // group 1 is the one in the test tables. Returns null if Main did not become current.
    LeagueMainSceneUI* Open(int current, int max) {
        LeagueManager::Inst().Initialize();
        Net::LeagueMessages::LeagueInfo info;
        info.leaugePoint = 1240;
        info.winGaugeCurrent = current;
        info.winGaugeMax = max;
        info.winRewardGroupID = 1;
        LeagueManager::Inst().leagueInfo = info;
        engine::GameObject::Create("LeagueScene")->AddComponent<LeagueScene>();
        Frames(2);
        auto* scene = engine::GameObject::Find("LeagueScene")->GetComponent<LeagueScene>();
        scene->OnMove(static_cast<int>(LeagueSubSceneType::Main), 0);
        auto* main = dynamic_cast<LeagueMainScene*>(scene->sceneMgr()->current());
        return main ? main->ui.get() : nullptr;
    }
    static int Cells(LeagueMainSceneUI* panel) {
        return panel->uiGaugeCells->goRoot->transform()->childCount();
    }
};

// A maximum of 0 must not reach the division that gives the cell width. The icon is the full one,
// because a gauge without a maximum counts as full even though its bar is empty.
TEST_F(LeagueMainPanelTest, AGaugeWithoutAMaximumShowsEmptyWithNoCells) {
    LeagueMainSceneUI* panel = Open(3, 0);
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->winGaugeUI->value(), 0.0f);
    EXPECT_EQ(panel->uiGaugeCells->itemWidth(), 0);
    EXPECT_EQ(Cells(panel), 0);
    EXPECT_EQ(panel->sprite_Gauge->spriteName(), "GAUGE_F_ICON");
}

TEST_F(LeagueMainPanelTest, TheGaugesPulseStandsStillUntilTheGaugeIsFull) {
    LeagueMainSceneUI* panel = Open(3, 5);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->dotween.get(), nullptr);
    Frames(2);
    EXPECT_FALSE(panel->dotween->tween().IsPlaying()) << "3 of 5";
    // A copy, so the panel can be given new values through Apply without touching the manager's.
    Net::LeagueMessages::LeagueInfo info = *LeagueManager::Inst().leagueInfo;
    info.winGaugeCurrent = 5;
    panel->Apply(info);
    Frames(2);
    EXPECT_TRUE(panel->dotween->tween().IsPlaying()) << "5 of 5";
    info.winGaugeCurrent = 0;
    panel->Apply(info);
    // No frame is stepped after Apply, so the pulse has to stop at once. The scale returns to 1 so
    // that the icon is not left half enlarged.
    EXPECT_FALSE(panel->dotween->tween().IsPlaying()) << "emptied by the reward";
    EXPECT_FLOAT_EQ(panel->dotween->transform()->localScale().x, 1.0f) << "rewound to its start";
}

TEST_F(LeagueMainPanelTest, TheGaugeShowsItsWinsAsCellsAndItsIcon) {
    LeagueMainSceneUI* panel = Open(3, 5);
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->winGaugeUI->value(), 0.6f);
    EXPECT_EQ(panel->sprite_Gauge->spriteName(), "GAUGE_Z_ICON");
    ASSERT_EQ(panel->uiGaugeCells->goItems.size(), 5u);
    // The bar's width of 340 is shared among five cells, 68 each.
    EXPECT_EQ(panel->uiGaugeCells->itemWidth(), 340 / 5);
    for (int i = 0; i < 5; ++i) {
        LeagueGaugeItem* cell = panel->uiGaugeCells->goItems[i].get();
        ASSERT_NE(cell, nullptr);
        // The first three cells are lit for three wins. The bar mark separates neighbours, so the
        // fifth cell has none.
        EXPECT_EQ(cell->spriteGaugeItem[0]->gameObject()->activeSelf(), i < 3) << i;
        EXPECT_EQ(cell->spriteBar->gameObject()->activeSelf(), i < 4) << i;
    }
    // Not full: the gauge button previews the reward instead of asking for it.
    panel->OnClickGaugeReward();
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE::R_LEAGUE_WINGAUGE));
}

TEST_F(LeagueMainPanelTest, TheStepButtonsFollowTheGroupsSteps) {
    LeagueMainSceneUI* panel = Open(3, 5);
    ASSERT_NE(panel, nullptr);
    const struct {
        int step;
        bool prev, next;
    } cases[] = {{0, false, true}, {1, true, true}, {2, true, false}};
    // Steps count from 0, so step 0 has no previous one and step 2, the last, has no next.
    for (const auto& c : cases) {
        panel->ApplyReward(c.step);
        EXPECT_EQ(panel->currentStepNo, c.step);
        EXPECT_EQ(panel->btnPrev->interactable(), c.prev) << c.step;
        EXPECT_EQ(panel->btnNext->interactable(), c.next) << c.step;
    }
    // Group 1 has three steps: a fourth has no row and changes nothing.
    panel->ApplyReward(3);
    EXPECT_EQ(panel->currentStepNo, 2);
}

// Two boxes are queued here, one opened earlier and the settlement's own. The scene may start
// again only after both have closed.
TEST_F(LeagueMainPanelTest, ASettledMatchWithABoxWaitsForTheBoxBeforeStartingAfresh) {
    ASSERT_NE(Open(3, 5), nullptr);
    LeagueScene* scene = engine::GameObject::Find("LeagueScene")->GetComponent<LeagueScene>();
    ItemManager::Inst().UpdateExecItemOpen(77, nullptr);  // a box being opened already
    LeagueManager::Inst().leagueMatchOver = Net::LeagueMessages::LeagueMatchOver{15, 200, 1, 0, 0, 5};
    scene->Refresh();
    // The settlement is used up by Refresh, so a second call could not add its points again. Its
    // 15 points turn 1240 into 1255.
    EXPECT_FALSE(LeagueManager::Inst().leagueMatchOver.has_value());
    EXPECT_EQ(LeagueManager::Inst().leagueInfo->leaugePoint, 1255);
    // Much longer than the restart delay, so still being on Main shows that the scene is waiting
    // for the boxes and not merely for time.
    Seconds(0.5);
    EXPECT_EQ(scene->sceneMgr()->currentScene(), LeagueSubSceneType::Main);
    // The first box closes, then the settlement's: 0.1 s later the scene starts again at Init.
    ItemManager::Inst().OnFinishAction();
    ItemManager::Inst().OnFinishAction();
    Seconds(0.2);
    EXPECT_EQ(scene->sceneMgr()->currentScene(), LeagueSubSceneType::Init);
}

TEST_F(LeagueMainPanelTest, ABoxRewardsInfoMarkShowsItsContentsInOneTooltip) {
    // The shipped item table: 100003 is the gold box, whose contents come from the package table.
    ASSERT_TRUE(ItemTBL::Inst().Initialize());
    ASSERT_TRUE(RulePackageTBL::Inst().Initialize());
    ShopComponentTypes::Register();
    LeagueMainSceneUI* panel = Open(3, 5);
    ASSERT_NE(panel, nullptr);
    LeagueRewardRescUI* cell = panel->reward_Win[0].get();
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->goInfo->activeSelf()) << "the step's reward is a box";
    auto* info = cell->goInfo->GetComponent<engine::Button>();
    ASSERT_NE(info, nullptr);
    info->Press();
    ToolTipUI* tip = cell->uiToolTip.get();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->gameObject()->activeInHierarchy());
    auto* view = tip->gameObject()->GetComponentInChildren<ShopPackageDetailViewBoxUI>(true);
    ASSERT_NE(view, nullptr);
    // The name is compared without its line breaks, so the same clean-up is applied to the table's
    // string first.
    const std::string name = UIUtil::RemoveNewLine(
        Manage::Utility::GetString(Manage::Utility::GetItemData(100003)->nameStringTID));
    bool named = false;
    // The name may be in any of the view's labels, so all of them are searched, hidden ones
    // included.
    for (engine::Text* text : view->gameObject()->GetComponentsInChildren<engine::Text>(true))
        named = named || text->text() == name;
    EXPECT_TRUE(named) << "the box's name in the tooltip: " << name;
    info->Press();
    EXPECT_EQ(cell->uiToolTip.get(), tip) << "made once, shown again";
}

// A search ends through onStopSearch, which is counted here: once for a time of 0 seconds and once
// for a pause during a 30-second search.
TEST_F(LeagueMainPanelTest, ASearchOfNoSecondsStopsAtOnce) {
    ASSERT_NE(Open(3, 5), nullptr);
    LeagueSearchUI* panel = LeagueSearchUI::Open();
    ASSERT_NE(panel, nullptr);
    int stops = 0;
    panel->onStopSearch = [&] { ++stops; };
    Net::LeagueMessages::LeagueInfo info;
    LeagueSearchUI::RefreshLeague(true, &info, 0);
    EXPECT_EQ(stops, 1);
    // The app sent to the background while searching stops the search too.
    LeagueSearchUI::RefreshLeague(true, &info, 30);
    engine::Engine::Pause(true);
    // Resuming must not count as another stop, so the total stays at 2.
    engine::Engine::Pause(false);
    EXPECT_EQ(stops, 2);
}

TEST_F(LeagueMainPanelTest, TheLeagueBoxShowsThePointsKeptIntoTheNextSeason) {
    ASSERT_NE(Open(3, 5), nullptr);
    ExpireTimer timer;
    timer.Active(3600);
    const struct {
        // 1500 keeps 1000 + 500 / 2 = 1250 and 1501 rounds down to the same, while 990 lies below
        // the reset level and stays.
        int point;
        const char* kept;
    } cases[] = {{1500, "1,250"}, {1501, "1,250"}, {990, "990"}};
    for (const auto& c : cases) {
        LeagueBoxUI* box = LeagueBoxUI::Open(2, c.point, timer);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Text(box->lable_SeasonEndPoint), c.kept) << c.point;
    }
}

}  // namespace

namespace {

// Exercises the copy decision directly on a roster and a list, with no scene and no server.
class LeagueCopyCheckTest : public LineupFixture {
  protected:
    void SetUp() override {
        LoadPlayers(14, 5);
        BuildCards();
    }
    // The standard roster as a stored lineup.
    static std::vector<LeaguePlayer> Same() {
        // Pitchers come first, so batter slot n is at index n + 2 of the list. The cases below
        // rely on it when they alter a single entry.
        std::vector<LeaguePlayer> list{{1001, 0, 1, 1, 0}, {1002, 0, 1, 10, 1}};
        for (int slot = 0; slot < 9; ++slot)
            list.push_back({slot + 1, 0, 1, static_cast<std::uint8_t>(slot == 8 ? 11 : 2 + slot),
                            static_cast<std::uint8_t>(slot)});
        return list;
    }
};

TEST_F(LeagueCopyCheckTest, SamenessComesFirstAndAnEmptySlotIsADifference) {
    using Check = LeagueScene::CopyCheck;
    struct Case {
        const char* what;
        std::function<void(Roster&, std::vector<LeaguePlayer>&)> change;
        // The expected decision and the expected count of missing cards are separate, since the
        // count is reported even when the answer is Same.
        Check check;
        int missing;
    };
    // Each case changes the matching lineup in one way. Swapping the positions of l[2] and l[3]
    // keeps the same players but is still a difference, and l[4] is batter slot 2, where 12
    // replaces 3.
    const Case cases[] = {
        {"the roster's own lineup", [](Roster&, std::vector<LeaguePlayer>&) {}, Check::Same, 0},
        {"a batter at another position",
         [](Roster&, std::vector<LeaguePlayer>& l) { std::swap(l[2].position, l[3].position); }, Check::Send,
         0},
        {"another batter in a slot", [](Roster&, std::vector<LeaguePlayer>& l) { l[4].playerID = 12; },
         Check::Send, 0},
        {"an empty slot of the roster",
         [](Roster& r, std::vector<LeaguePlayer>&) { r.lineupBatters[4].Clear(0); }, Check::Send, 0},
        {"two cards not owned, the owned ones in place",
         [](Roster&, std::vector<LeaguePlayer>& l) {
             // Players 13 and 14 become cards the club does not own and are added as extra bench
             // entries. The owned players still match their slots, so the roster counts as the
             // same although two cards are missing.
             Card(13)->isHave = false;
             Card(14)->isHave = false;
             l.push_back({13, 0, 1, 11, 8});
             l.push_back({14, 0, 1, 11, 8});
         },
         Check::Same, 2},
        {"two cards not owned and another batter in a slot",
         [](Roster&, std::vector<LeaguePlayer>& l) {
             Card(13)->isHave = false;
             Card(14)->isHave = false;
             l.push_back({13, 0, 1, 11, 8});
             l.push_back({14, 0, 1, 11, 8});
             l[4].playerID = 12;
         },
         Check::Missing, 2},
    };
    for (const Case& c : cases) {
        // Roster and list are built anew for each case, because every change edits them in place.
        Roster* roster = StandardRoster(0);
        std::vector<LeaguePlayer> list = Same();
        c.change(*roster, list);
        // Starting from -1 shows that the check writes the count itself, even when the count is 0.
        int missing = -1;
        EXPECT_EQ(LeagueScene::CheckCopyRoster(*roster, list, missing), c.check) << c.what;
        EXPECT_EQ(missing, c.missing) << c.what;
        // The cards are shared by all cases, so ownership is given back and the rosters are
        // cleared before the next one.
        for (int id : {13, 14}) Card(id)->isHave = true;
        RosterManager::Inst().Destroy();
    }
}

}  // namespace
