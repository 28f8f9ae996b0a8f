#include <gtest/gtest.h>

#include <memory>

#include "app/AppData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "match/characters/TeamFactory.h"
#include "model/CostumeData.h"
#include "model/ExpupDirectInfo.h"
#include "model/InvenManager.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/AccountMessages.h"
#include "net/GProtocol.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "screens/common/TutorialManager.h"
#include "screens/login/AccountDataLoader.h"
#include "screens/management/AutoLineupBoxUI.h"
#include "screens/management/AutoSelectItemUI.h"
#include "screens/management/AutoSelectPlayerGroupUI.h"
#include "screens/management/AutoSliderItemUI.h"
#include "screens/management/AutoStartGroupUI.h"
#include "screens/management/LineupAbilityGroupUI.h"
#include "screens/management/LineupCardItemUI.h"
#include "screens/management/LineupChangeFromLineupUI.h"
#include "screens/management/LineupGroupUI.h"
#include "screens/management/LineupInvenGroupUI.h"
#include "screens/management/LineupItemUI.h"
#include "screens/management/LineupMainScene.h"
#include "screens/management/LineupMainSceneUI.h"
#include "screens/management/LineupOptimizer.h"
#include "screens/management/LineupPlayerInfoUI.h"
#include "screens/management/LineupPositionCardItemUI.h"
#include "screens/management/LineupRosterInfoGroupUI.h"
#include "screens/management/LineupScene.h"
#include "screens/management/LineupSceneManager.h"
#include "screens/management/LineupSceneProtocol.h"
#include "screens/management/ManagementScenes.h"
#include "screens/management/PlayerDetailDataGroupUI.h"
#include "screens/management/PlayerDetailPopupUI.h"
#include "screens/management/PlayerInfoPopupUI.h"
#include "screens/management/PlayerListGroupUI.h"
#include "screens/management/RosterListItem.h"
#include "screens/management/RosterMainScene.h"
#include "screens/management/RosterMainSceneUI.h"
#include "screens/management/RosterScene.h"
#include "screens/management/RosterSceneManager.h"
#include "screens/shop/account/AccountExpupEventData.h"
#include "screens/shop/items/LevelupNeedItemUI.h"
#include "screens/shop/items/TierupEventData.h"
#include "server/AccountService.h"
#include "server/AccountStore.h"
#include "server/CostumeService.h"
#include "server/LineupService.h"
#include "tables/AccountLevelTBL.h"
#include "tables/ItemTBL.h"
#include "tables/PlayerCostumeTBL.h"
#include "tables/PlayerLevelTBL.h"
#include "tests/screens/management/LineupFixture.h"
#include "tests/support/LobbyLogin.h"
#include "tests/support/LocalServer.h"
#include "tests/support/NetClient.h"
#include "tests/support/SeededClub.h"
#include "ui/FuncEventManager.h"
#include "ui/MainUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/RecycleScrollRect.h"
#include "ui/RefreshUI.h"
#include "ui/UITweener.h"

namespace {

using Net::AccountMessages::CardData;
using Net::AccountMessages::GameData;
constexpr const char* kDevice = "lineup-device";

// The lineup scene of a logged-in account on the local server: 14 batters and 5 pitchers owned
// and open, three lineups of pitchers 1001 and 1002 and batters 1 to 9 (C, 1B, ... RF, bench).
class LineupProtocolTest : public LineupFixture {
  protected:
    void SetUp() override {
        LoadPlayers(14, 5);
        LoadAutoLineups();
        LoadLevelsAndRentals();
        // The tables of this league stand for the shared data: the panels must not load the app's.
        AppData::SetIsValid(true);
        local = std::make_unique<testsupport::LocalServer>([this](GameServer& server) {
            accounts = std::make_unique<AccountService>(server, "127.0.0.1");
            lineups = std::make_unique<LineupService>(server);
            // A stopped clock: the rentals' days add up to the second.
            costumes = std::make_unique<CostumeService>(server, [] { return std::int64_t{1'800'000'000}; });
        });
        SeedAccount();
        NetworkManager& net = NetworkManager::Inst();
        net.Initialize(actions);
        net.UpdateCertificateAuthority((*local)->certificateFile());
        net.UpdateAddress(SERVER_TYPE::GSERVER, "127.0.0.1", (*local)->lobbyPort());
        ASSERT_TRUE(LogIn());
        MainUI::SettingUI();
        engine::GameObject::Create("LineupScene")->AddComponent<LineupScene>();
        Step(2);
        scene = engine::GameObject::Find("LineupScene")->GetComponent<LineupScene>();
        ASSERT_NE(scene, nullptr);
        main = dynamic_cast<LineupMainScene*>(scene->sceneMgr()->currentObject());
        ASSERT_NE(main, nullptr);
    }
    void TearDown() override {
        NetworkManager::Inst().Release();
        local.reset();
        FuncEventManager::Inst().Clear();
        MainUI::RemoveUI(UI::PlayerDetailPopupUI);
        MainUI::RemoveUI(UI::PlayerInfoPopupUI);
        ItemTBL::Inst().Destroy();
        AccountLevelTBL::Inst().Destroy();
        PlayerCostumeTBL::Inst().Destroy();
        AppData::SetIsValid(false);
        LineupFixture::TearDown();
    }

    // Player 3 levels from 1 to 2 for 10 tokens, 100 gold and one item 801, and to its top level
    // 3 for 20 tokens and 900 gold; costume 2 of player 4 rents for 100 CCoin a day, 500 a week
    // or 2000 for good. The account needs 100 experience for level 2.
    static void LoadLevelsAndRentals() {
        engine::Resources::AddText("TBL/KQ/PlayerLevel",
                                   "3,1,p3,10,0,100,801,1,0,0,0,0\n3,2,p3,20,0,900,0,0,0,0,0,0\n"
                                   "3,3,p3,0,0,0,0,0,0,0,0,0\n");
        ASSERT_TRUE(PlayerLevelTBL::Inst().Initialize());
        engine::Resources::AddText("TBL/KQ/Item", "801,0,0,5,0,Icon_Ball,1\n");
        ASSERT_TRUE(ItemTBL::Inst().Initialize());
        engine::Resources::AddText("TBL/KQ/AccountLevel", "1,Lv1,100\n2,Lv2,200\n3,Lv3,0\n");
        ASSERT_TRUE(AccountLevelTBL::Inst().Initialize());
        engine::Resources::AddText("TBL/KQ/PlayerCostume",
                                   "4,1,0,0,0,0,0,0,0,0,0,0,0,0,0,P4,P4_01,C,P,I,1\n"
                                   "4,2,0,0,1,0,1,2,100,7,2,500,1,2,2000,P4,P4_02,C,P,I,1\n");
        ASSERT_TRUE(PlayerCostumeTBL::Inst().Initialize());
    }

    void SeedAccount() {
        GameData game;
        game.teamName = "Lineup Larks";
        game.mainPlayerID = 1;
        game.exp = 95;
        game.gold = 150;
        game.ccoin = 600;
        CardData cards;
        for (int id : allIds()) {
            cards.cards.push_back({id, id == 3 ? 15 : 0, 1, 0, 1});
            cards.openCards.push_back({id, 0});
        }
        cards.items.push_back({801, 2});
        cards.cards.back().isNew = 1;
        cards.costumes.push_back({3, 2, 1, 0});
        for (std::uint8_t roster = 0; roster < 3; ++roster) {
            cards.lineups.push_back({roster, static_cast<std::uint8_t>(PlayerPosition::ePP_P), 0, 1001});
            cards.lineups.push_back({roster, static_cast<std::uint8_t>(PlayerPosition::ePP_SubP), 1, 1002});
            for (std::uint8_t slot = 0; slot < 9; ++slot)
                cards.lineups.push_back(
                    {roster, static_cast<std::uint8_t>(slot == 8 ? 11 : 2 + slot), slot, slot + 1});
        }
        userKey = testsupport::SeedClub(local->server(), kDevice, game.teamName, game, cards);
    }
    static std::vector<int> allIds() {
        std::vector<int> ids;
        for (int id = 1; id <= 14; ++id) ids.push_back(id);
        for (int id = 1001; id <= 1005; ++id) ids.push_back(id);
        return ids;
    }

    bool LogIn() { return testsupport::LogInAndLoad(kDevice, 2000); }

    static bool StepUntil(const std::function<bool()>& done) {
        return testsupport::StepWithNetwork(done, 2000);
    }
    static void Step(int frames) {
        for (int i = 0; i < frames; ++i) engine::Engine::Step(engine::Time::fixedDeltaTime());
    }
    // Until the request's answer has been handled.
    static bool Answered(PROTOCOL_TYPE request) {
        return StepUntil([&] { return !Packet::IsLock(request); });
    }

    // The lineup the server keeps for roster n, by (pitching, slot): player id and position.
    std::map<std::pair<bool, int>, std::pair<int, int>> Stored(int n) {
        std::map<std::pair<bool, int>, std::pair<int, int>> slots;
        (*local)->Call([&] {
            std::optional<AccountStore::Club> club = (*local)->accounts().FindClub(userKey);
            PacketRead r(club->cardData);
            for (const CardData::LineupSlot& s : CardData::Read(r).lineups)
                if (s.rosterNo == n)
                    slots[{s.position == 1 || s.position == 10, s.index}] = {s.playerID, s.position};
        });
        return slots;
    }
    GameData StoredGame() {
        GameData game;
        (*local)->Call([&] {
            PacketRead r((*local)->accounts().FindClub(userKey)->gameData);
            game = GameData::Read(r);
        });
        return game;
    }
    static Roster& Main() { return *RosterManager::Inst().FindRoster(RosterManager::Inst().rosterNo()); }
    static int BatterAt(int slot) { return Main().lineupBatters[slot].playerTID(); }
    static PlayerPosition PositionAt(int slot) { return Main().lineupBatters[slot].position; }
    // Starts a change from one lineup row and picks the second.
    void Prepare(int dest, int src, SelectType from = SelectType::Lineup) {
        main->OnClickItem(Card(dest), from);
        main->OnClickChange(from);
        main->OnClickItem(Card(src), SelectType::Lineup);
        ASSERT_EQ(main->setInfo->changeInfo.destTID(), dest);
        ASSERT_EQ(main->setInfo->changeInfo.srcTID(), src);
    }

    std::shared_ptr<testsupport::RecordingNetworkAction> actions =
        std::make_shared<testsupport::RecordingNetworkAction>();
    std::unique_ptr<AccountService> accounts;
    std::unique_ptr<LineupService> lineups;
    std::unique_ptr<CostumeService> costumes;
    std::unique_ptr<testsupport::LocalServer> local;
    int userKey = 0;
    LineupScene* scene = nullptr;
    LineupMainScene* main = nullptr;
};

TEST_F(LineupProtocolTest, ABatterSwapIsAppliedOnlyWhenTheServerAnswers) {
    Prepare(2, 5);
    main->OnClickPlayer();
    // Sent, not yet answered: nothing has moved.
    EXPECT_EQ(BatterAt(1), 2);
    ASSERT_TRUE(Answered(PROTOCOL_TYPE::R_LINEUP_SWAPPLAYER));
    EXPECT_EQ(BatterAt(1), 5);
    EXPECT_EQ(BatterAt(4), 2);
    // They trade turns at bat, each keeping his field position.
    EXPECT_EQ(PositionAt(1), PlayerPosition::ePP_SS);
    EXPECT_EQ(PositionAt(4), PlayerPosition::ePP_1B);
    EXPECT_TRUE(Card(2)->IsIncludeToRoster(0));
    EXPECT_TRUE(Card(5)->IsIncludeToRoster(0));
    EXPECT_FALSE(main->setInfo->isChange());
    EXPECT_EQ(main->setInfo->lineupPB, Card(2));
    auto stored = Stored(0);
    EXPECT_EQ((stored[{false, 1}]), (std::pair<int, int>{5, 6}));
    EXPECT_EQ((stored[{false, 4}]), (std::pair<int, int>{2, 3}));
    // The other lineups are untouched.
    EXPECT_EQ((Stored(1)[{false, 1}]), (std::pair<int, int>{2, 3}));
}

TEST_F(LineupProtocolTest, ABenchBatterSwappedInTakesTheStartersTurnAndPosition) {
    Prepare(9, 3);
    main->OnClickPlayer();
    ASSERT_TRUE(Answered(PROTOCOL_TYPE::R_LINEUP_SWAPPLAYER));
    EXPECT_EQ(BatterAt(2), 9);
    EXPECT_EQ(PositionAt(2), PlayerPosition::ePP_2B);
    EXPECT_EQ(BatterAt(8), 3);
    EXPECT_EQ(PositionAt(8), PlayerPosition::ePP_SubB);
}

TEST_F(LineupProtocolTest, APositionExchangeKeepsTheBattingOrder) {
    Prepare(2, 5);
    main->OnClickPosition();
    EXPECT_EQ(PositionAt(1), PlayerPosition::ePP_1B);
    ASSERT_TRUE(Answered(PROTOCOL_TYPE::R_LINEUP_SWAPPOSITION));
    EXPECT_EQ(BatterAt(1), 2);
    EXPECT_EQ(BatterAt(4), 5);
    EXPECT_EQ(PositionAt(1), PlayerPosition::ePP_SS);
    EXPECT_EQ(PositionAt(4), PlayerPosition::ePP_1B);
    EXPECT_EQ((Stored(0)[{false, 1}]), (std::pair<int, int>{2, 6}));
}

TEST_F(LineupProtocolTest, APitcherFromTheInventoryTakesTheMound) {
    main->setInfo->GetList(LineUpFilterType::Pitcher);
    Prepare(1003, 1001, SelectType::Inven);
    main->OnClickPlayer();
    EXPECT_EQ(Main().lineupPitchers[0].playerTID(), 1001);
    ASSERT_TRUE(Answered(PROTOCOL_TYPE::R_INVEN_SWAPPPLAYER));
    EXPECT_EQ(Main().lineupPitchers[0].playerTID(), 1003);
    EXPECT_EQ(Main().lineupPitchers[0].position, PlayerPosition::ePP_P);
    EXPECT_FALSE(Card(1001)->IsIncludeToRoster(0));
    // The pitcher who left is back in the inventory, the one who came in is not.
    const auto& inven = main->setInfo->lstInven;
    EXPECT_NE(std::find(inven.begin(), inven.end(), Card(1001)), inven.end());
    EXPECT_EQ(std::find(inven.begin(), inven.end(), Card(1003)), inven.end());
    EXPECT_EQ((Stored(0)[{true, 0}]), (std::pair<int, int>{1003, 1}));
}

TEST_F(LineupProtocolTest, RefusedChangesLeaveTheRostersAsTheyWere) {
    struct Case {
        const char* name;
        int dest, src;
        SelectType from;
        bool position;
        PROTOCOL_TYPE request;
        const char* log;
    };
    const Case cases[] = {
        {"a pitcher for a batter", 1001, 3, SelectType::Lineup, false, PROTOCOL_TYPE::R_LINEUP_SWAPPLAYER,
         "A_LINEUP_SWAPPLAYER refused by the server: code 2"},
        {"the bench batter's position", 9, 3, SelectType::Lineup, true, PROTOCOL_TYPE::R_LINEUP_SWAPPOSITION,
         "A_LINEUP_SWAPPOSITION refused by the server: code 3"},
        {"a batter for the sub pitcher", 12, 1002, SelectType::Inven, false,
         PROTOCOL_TYPE::R_INVEN_SWAPPPLAYER, "A_INVEN_SWAPPPLAYER refused by the server: code 2"},
    };
    const auto before = Stored(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        Prepare(c.dest, c.src, c.from);
        c.position ? main->OnClickPosition() : main->OnClickPlayer();
        ASSERT_TRUE(Answered(c.request));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.log));
        EXPECT_FALSE(main->setInfo->isChange());
        for (int slot = 0; slot < 9; ++slot) EXPECT_EQ(BatterAt(slot), slot + 1);
        EXPECT_EQ(Main().lineupPitchers[0].playerTID(), 1001);
        EXPECT_EQ(Main().lineupPitchers[1].playerTID(), 1002);
        EXPECT_EQ(Stored(0), before);
    }
}

TEST_F(LineupProtocolTest, ALineupTabMakesItTheMainLineupAtOnceAndOnTheServer) {
    main->OnClickRoster(2);
    EXPECT_EQ(RosterManager::Inst().rosterNo(), 2);
    EXPECT_EQ(main->setInfo->rosterNo, 2);
    ASSERT_TRUE(StepUntil([&] { return StoredGame().rosterNo == 2; }));
    // The next swap goes to lineup 2.
    Prepare(3, 4);
    main->OnClickPlayer();
    ASSERT_TRUE(Answered(PROTOCOL_TYPE::R_LINEUP_SWAPPLAYER));
    EXPECT_EQ(RosterManager::Inst().FindRoster(2)->lineupBatters[2].playerTID(), 4);
    EXPECT_EQ(RosterManager::Inst().FindRoster(0)->lineupBatters[2].playerTID(), 3);
    EXPECT_EQ((Stored(2)[{false, 2}].first), 4);
    EXPECT_EQ((Stored(0)[{false, 2}].first), 3);
}

TEST_F(LineupProtocolTest, AnOptimisedLineupIsStoredWholeAndARefusedOneChangesNothing) {
    for (int id = 1; id <= 14; ++id) {
        SetStat(id, PlayerStat::B_Power, id);
        SetStat(id, PlayerStat::B_Contact, 20 + id);
    }
    for (int id = 1001; id <= 1005; ++id) SetPitching(id, id - 1000);
    LineupOptimizer::Cards batters = main->setInfo->GetHaveBatter();
    LineupOptimizer::Cards pitchers = main->setInfo->GetHavePitcher();
    auto order = LineupOptimizer::GetBatterOptimize(batters);
    auto staff = LineupOptimizer::GetPitcherOptimizer(pitchers);
    ASSERT_TRUE(order && staff);
    // Every listing of a lineup rewrites its cards' slots, so the picks are written just before
    // each send, as the wizard does.
    auto picks = [&] {
        LineupSetInfo::Cards cards;
        for (const OptimizerData& d : *order) {
            d.playerBase->batterIndex = d.lineupIndex;
            d.playerBase->batterPosition = d.position;
            cards.push_back(d.playerBase);
        }
        for (const OptimizerData& d : *staff) {
            d.playerBase->pitcherIndex = d.lineupIndex;
            d.playerBase->pitcherPosition = d.position;
            cards.push_back(d.playerBase);
        }
        return cards;
    };

    // Two catchers: refused with code 4, nothing changes.
    engine::LogCapture log;
    const auto before = Stored(0);
    main->setInfo->lstAutoLineup = picks();
    main->setInfo->lstAutoLineup[1]->batterPosition = PlayerPosition::ePP_C;
    main->OnCheckPosition();
    ASSERT_TRUE(Answered(PROTOCOL_TYPE::R_LINEUP_OPTIMIZE));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "A_LINEUP_OPTIMIZE refused by the server: code 4"));
    EXPECT_EQ(Stored(0), before);
    EXPECT_EQ(BatterAt(0), 1);

    main->setInfo->lstAutoLineup = picks();
    main->OnCheckPosition();
    ASSERT_TRUE(Answered(PROTOCOL_TYPE::R_LINEUP_OPTIMIZE));
    for (const OptimizerData& d : *order) {
        EXPECT_EQ(Main().lineupBatters[d.lineupIndex].playerBase, d.playerBase) << d.lineupIndex;
        EXPECT_EQ(Main().lineupBatters[d.lineupIndex].position, d.position) << d.lineupIndex;
    }
    EXPECT_EQ(Main().lineupPitchers[0].playerTID(), 1005);
    EXPECT_EQ(Main().lineupPitchers[1].playerTID(), 1004);
    // Cleanup hitter 14 bats fourth; the four cards left out are out of the lineup.
    EXPECT_EQ(BatterAt(3), 14);
    EXPECT_EQ((Stored(0)[{false, 3}].first), 14);
    EXPECT_EQ(Stored(0).size(), 11u);
}

// A match built from the edited lineup fields and bats in the edited order.
TEST_F(LineupProtocolTest, AMatchTeamOfTheEditedLineupBatsAndFieldsAsEdited) {
    Prepare(2, 5);
    main->OnClickPlayer();
    ASSERT_TRUE(Answered(PROTOCOL_TYPE::R_LINEUP_SWAPPLAYER));
    Prepare(3, 6);
    main->OnClickPosition();
    ASSERT_TRUE(Answered(PROTOCOL_TYPE::R_LINEUP_SWAPPOSITION));
    auto team = TeamFactory::_Build_Practice_MyTeam(FieldType::Home, RosterManager::Inst().rosterNo(), 0);
    ASSERT_NE(team, nullptr);
    ASSERT_EQ(team->players.size(), 11u);
    const int order[] = {1, 5, 3, 4, 2, 6, 7, 8, 9};
    const PlayerPosition fields[] = {
        PlayerPosition::ePP_C,  PlayerPosition::ePP_SS, PlayerPosition::ePP_LF,
        PlayerPosition::ePP_3B, PlayerPosition::ePP_1B, PlayerPosition::ePP_2B,
        PlayerPosition::ePP_CF, PlayerPosition::ePP_RF, PlayerPosition::ePP_SubB};
    for (int slot = 0; slot < 9; ++slot) {
        const PlayerBase& batter = *team->players[2 + slot];
        EXPECT_EQ(batter.playerTID(), order[slot]) << slot;
        EXPECT_EQ(batter.batterIndex, slot);
        EXPECT_EQ(batter.batterPosition, fields[slot]) << slot;
    }
    EXPECT_EQ(team->startPitcher()->playerTID(), 1001);
}

// The wizard: eleven picks, each the best of three candidates by the table's stats, then the
// positions by defence; the server stores the lineup and the result page follows.
TEST_F(LineupProtocolTest, TheWizardsElevenPicksBuildTheLineupTheTableAsksFor) {
    for (int id = 1; id <= 14; ++id) {
        SetStat(id, PlayerStat::B_Contact, 3 * id);
        SetStat(id, PlayerStat::D_Defense, 20 - id);
    }
    for (int id = 1001; id <= 1005; ++id) SetStat(id, PlayerStat::P_Mental, id - 1000);
    ASSERT_TRUE(main->setInfo->IsActiveAuto());
    main->OnClickAuto();
    ASSERT_NE(MessageBoxUI::main(), nullptr);
    MessageBoxUI::main()->OnOk();
    ASSERT_TRUE(StepUntil([] { return AutoLineupBoxUI::uiBox() != nullptr; }));
    AutoLineupBoxUI* box = AutoLineupBoxUI::uiBox();
    ASSERT_EQ(box->currentType(), AutoLineupBoxUI::Type::Start);
    // A tap before the guide has typed his greeting does nothing.
    box->startGroupUI()->OnNext();
    EXPECT_EQ(box->currentType(), AutoLineupBoxUI::Type::Start);
    // The guide comes in, then types his greeting.
    AutoStartGroupUI* start = box->startGroupUI();
    ASSERT_TRUE(StepUntil([&] { return !start->label_Text->text().empty(); }));
    EXPECT_FALSE(start->isNext);
    EXPECT_NE(start->label_Text->text(), Manage::Utility::GetString(901152));
    ASSERT_TRUE(StepUntil([&] { return start->isNext; }));
    EXPECT_EQ(start->label_Text->text(), Manage::Utility::GetString(901152));
    box->startGroupUI()->OnNext();
    ASSERT_EQ(box->currentType(), AutoLineupBoxUI::Type::SelectPlayer);

    AutoSelectPlayerGroupUI* picks = box->selectPlayerGroupUI();
    // Each stat bar carries a tooltip with the stat's name and value, shown when the bar is pressed.
    AutoSliderItemUI* bar = picks->items[0]->item_Slider1.get();
    ASSERT_NE(bar->uiTooltip.get(), nullptr);
    EXPECT_FALSE(bar->uiTooltip->isActive());
    bar->OnShowToolTip();
    EXPECT_TRUE(bar->uiTooltip->isActive());
    bar->uiTooltip->Close();
    std::vector<int> picked;
    for (int pick = 0; pick < 11; ++pick) {
        SCOPED_TRACE(pick);
        std::vector<int> offered;
        for (const auto& item : picks->items)
            if (item->isActive()) offered.push_back(item->playerBase->playerTID());
        const std::vector<int> expected =
            pick < 9 ? std::vector<int>{14 - pick, 13 - pick, 12 - pick}
                     : (pick == 9 ? std::vector<int>{1005, 1004, 1003} : std::vector<int>{1004, 1003, 1002});
        ASSERT_EQ(offered, expected);
        picked.push_back(offered.front());
        picks->items[0]->OnSelectCard();
    }
    // Further taps are ignored; the lineup is on its way.
    picks->OnSelectCard(Card(1));
    EXPECT_EQ(picks->lstSelect.size(), 11u);
    ASSERT_TRUE(Answered(PROTOCOL_TYPE::R_LINEUP_OPTIMIZE));
    EXPECT_EQ(box->currentType(), AutoLineupBoxUI::Type::Position);
    EXPECT_FALSE(box->btn_Exit->activeSelf());

    const PlayerPosition fielded[] = {
        PlayerPosition::ePP_1B, PlayerPosition::ePP_LF, PlayerPosition::ePP_RF,
        PlayerPosition::ePP_3B, PlayerPosition::ePP_CF, PlayerPosition::ePP_2B,
        PlayerPosition::ePP_SS, PlayerPosition::ePP_C,  PlayerPosition::ePP_SubB};
    for (int slot = 0; slot < 9; ++slot) {
        EXPECT_EQ(BatterAt(slot), 14 - slot) << slot;
        EXPECT_EQ(PositionAt(slot), fielded[slot]) << slot;
    }
    EXPECT_EQ(Main().lineupPitchers[0].playerTID(), 1005);
    EXPECT_EQ(Main().lineupPitchers[1].playerTID(), 1004);
    EXPECT_EQ((Stored(0)[{false, 7}]), (std::pair<int, int>{7, 2}));

    box->OnNext();
    EXPECT_EQ(box->currentType(), AutoLineupBoxUI::Type::End);
    box->OnNext();
    EXPECT_FALSE(box->isActive());
}

// The player's path through the panel: a touch on a row, its change button, a touch on the
// second row and its swap button.
TEST_F(LineupProtocolTest, ThePanelsRowsPrepareAndSendAChange) {
    LineupMainSceneUI* panel = main->uiMain.get();
    ASSERT_NE(panel, nullptr);
    LineupGroupUI* rows = panel->uiRosterGroup->uiLineupGroup.get();
    ASSERT_EQ(rows->lstItem.size(), 11u);
    auto row = [&](int id) -> LineupItemUI* {
        for (const auto& item : rows->lstItem)
            if (item->playerTID() == id) return item.get();
        return nullptr;
    };
    ASSERT_NE(row(2), nullptr);
    row(2)->OnClickItem();
    EXPECT_TRUE(row(2)->img_Change->activeSelf());
    row(2)->OnClickChange();
    ASSERT_TRUE(main->setInfo->isChange());
    EXPECT_TRUE(row(1001)->img_Mask->activeSelf());
    EXPECT_FALSE(panel->btn_BatterGroup->interactable());
    row(5)->OnClickItem();
    ASSERT_TRUE(row(5)->btn_Player->activeSelf());
    EXPECT_TRUE(row(5)->btn_Position->activeSelf());
    EXPECT_FALSE(row(4)->btn_Player->activeSelf());
    row(5)->OnClickPlayer();
    ASSERT_TRUE(Answered(PROTOCOL_TYPE::R_LINEUP_SWAPPLAYER));
    EXPECT_EQ(BatterAt(1), 5);
    EXPECT_EQ(rows->lstItem[2 + 1]->playerTID(), 5);
    EXPECT_EQ(rows->lstItem[2 + 4]->playerTID(), 2);
    EXPECT_FALSE(row(5)->btn_Player->activeSelf());
    EXPECT_TRUE(panel->btn_BatterGroup->interactable());
    // The inventory lists the 8 cards outside the lineup, against 100.
    LineupInvenGroupUI* inven = panel->uiInvenGroup.get();
    EXPECT_EQ(inven->lstCard.size(), 8u);
    EXPECT_EQ(inven->label_CharacterCount->text(), Manage::Utility::GetStringFormat(900007, 8, 100));
}

TEST_F(LineupProtocolTest, TheMainPlayerAndANewMarkAreStoredOnTheServer) {
    main->OnClickMainPlayer(5);
    EXPECT_EQ(UserInfo::Inst().mainPlayerID, 5);
    ASSERT_TRUE(StepUntil([&] { return StoredGame().mainPlayerID == 5; }));
    // A player the club does not own is dropped by the server, with a line in its log.
    main->OnClickMainPlayer(77);
    ASSERT_TRUE(StepUntil([&] { return local->Logged("N_MAIN_PLAYER 77 dropped"); }));
    EXPECT_EQ(StoredGame().mainPlayerID, 5);

    ASSERT_TRUE(Card(1005)->isNew);
    EXPECT_FALSE(main->OnClickNew(Card(1005)));
    EXPECT_FALSE(Card(1005)->isNew);
    // A card without the mark sends nothing.
    EXPECT_FALSE(main->OnClickNew(Card(1004)));
    auto storedNew = [&] {
        int isNew = -1;
        (*local)->Call([&] {
            PacketRead r((*local)->accounts().FindClub(userKey)->cardData);
            for (const CardData::OwnedCard& c : CardData::Read(r).cards)
                if (c.playerID == 1005) isNew = c.isNew;
        });
        return isNew;
    };
    ASSERT_TRUE(StepUntil([&] { return storedNew() == 0; }));
}

// The costume messages belong to the costume screen; the catalogue and the server are tested
// here, with a receive handler of the test's own.
TEST_F(LineupProtocolTest, ACardWearsOnlyACostumeTheAccountOwns) {
    std::vector<int> codes;
    NetworkManager::Inst().CallBackRecv([&](std::uint16_t type, PacketRead& r) {
        if (static_cast<PROTOCOL_TYPE>(type) == PROTOCOL_TYPE::A_PLAYERCOSTUME_TAKEON)
            codes.push_back(Net::GProtocol::OnRecv_A_PLAYERCOSTUME_TAKEON(r).server());
    });
    auto storedCostume = [&] {
        int costume = -1;
        (*local)->Call([&] {
            PacketRead r((*local)->accounts().FindClub(userKey)->cardData);
            for (const CardData::OwnedCard& c : CardData::Read(r).cards)
                if (c.playerID == 3) costume = c.costume;
        });
        return costume;
    };
    struct Case {
        int player, costume, code;
    };
    for (Case c : {Case{3, 5, 2}, Case{77, 1, 1}, Case{3, 2, 0}}) {
        ASSERT_TRUE(Net::GProtocol::OnSend_R_PLAYERCOSTUME_TAKEON(c.player, c.costume).isOK());
        ASSERT_TRUE(Answered(PROTOCOL_TYPE::R_PLAYERCOSTUME_TAKEON));
        ASSERT_FALSE(codes.empty());
        EXPECT_EQ(codes.back(), c.code) << c.player << " " << c.costume;
        EXPECT_EQ(Card(3)->costumeNo, c.code == 0 ? 2 : 1);
        EXPECT_EQ(storedCostume(), c.code == 0 ? 2 : 1);
    }
}

// The card's level and tokens and the account's money on the server.
struct StoredCard {
    int level = 0, tokens = 0, gold = 0, items = 0, exp = 0;
    bool operator==(const StoredCard&) const = default;
};

TEST_F(LineupProtocolTest, ALevelUpRaisesTheCardOnTheServerAndQueuesItsPresentations) {
    auto stored = [&] {
        StoredCard card;
        (*local)->Call([&] {
            std::optional<AccountStore::Club> club = (*local)->accounts().FindClub(userKey);
            PacketRead cr(club->cardData), gr(club->gameData);
            const CardData data = CardData::Read(cr);
            for (const CardData::OwnedCard& c : data.cards)
                if (c.playerID == 3) card = {c.level, c.totalToken, 0, 0, 0};
            for (const CardData::Item& i : data.items)
                if (i.itemID == 801) card.items = i.count;
            const GameData game = GameData::Read(gr);
            card.gold = game.gold;
            card.exp = game.exp;
        });
        return card;
    };
    ASSERT_EQ(stored(), (StoredCard{1, 15, 150, 2, 95}));
    main->OnClickDetail(Card(3));
    PlayerDetailPopupUI* popup = PlayerDetailPopupUI::uiBox();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->btn_Levelup->interactable());
    main->OnClickLevelup(Card(3));
    // Sent, not yet answered: the card is as it was.
    EXPECT_EQ(Card(3)->level, 1);
    ASSERT_TRUE(Answered(PROTOCOL_TYPE::R_PLAYER_LEVELUP));
    EXPECT_EQ(stored(), (StoredCard{2, 5, 50, 1, 105}));
    EXPECT_EQ(Card(3)->level, 2);
    EXPECT_EQ(Card(3)->totalToken, 5);
    EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Gold), 50);
    EXPECT_EQ(InvenManager::Inst().GetItemCount(801), 1);
    EXPECT_FALSE(popup->isActive());
    // The card's presentation, then the account's experience and its new level.
    const auto& queued = FuncEventManager::Inst().lstEvents;
    ASSERT_EQ(queued.size(), 3u);
    auto* expup = dynamic_cast<ExpupDirectInfo*>(queued[0].get());
    ASSERT_NE(expup, nullptr);
    EXPECT_EQ(expup->prevBase->level, 1);
    EXPECT_EQ(expup->currBase->level, 2);
    EXPECT_EQ(expup->prevBase->totalToken, 15);
    EXPECT_EQ(expup->prevUserExp, 95);
    EXPECT_EQ(expup->currUserExp, 105);
    EXPECT_EQ(expup->prevUserLevel, 1);
    EXPECT_EQ(expup->currUserLevel, 2);
    EXPECT_NE(dynamic_cast<AccountExpupEventData*>(queued[1].get()), nullptr);
    EXPECT_NE(dynamic_cast<TierupEventData*>(queued[2].get()), nullptr);
}

TEST_F(LineupProtocolTest, ALevelUpWithoutItsPriceOffersTheShopOrIsRefusedAndChangesNothing) {
    // Level 2 costs 900 gold: the account holds 150, so the shop is offered and nothing is sent.
    Card(3)->SetLevel(2);
    main->OnClickLevelup(Card(3));
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE::R_PLAYER_LEVELUP));
    ASSERT_NE(MessageBoxUI::main(), nullptr);
    EXPECT_TRUE(MessageBoxUI::main()->isActive());
    MessageBoxUI::main()->SetActive(false);
    // Money the client believes in but the server lacks: the server refuses (too little money, 4).
    Card(3)->SetLevel(1);
    InvenManager::Inst().Use(801, 2);
    engine::LogCapture log;
    ASSERT_TRUE(Net::GProtocol::OnSend_R_PLAYER_LEVELUP(77).isOK());
    ASSERT_TRUE(Answered(PROTOCOL_TYPE::R_PLAYER_LEVELUP));
    EXPECT_TRUE(log.Contains("[LINEUP] A_PLAYER_LEVELUP refused by the server: code 1"));
    EXPECT_EQ(Card(3)->level, 1);
    EXPECT_TRUE(FuncEventManager::Inst().lstEvents.empty());
    // A card without the tokens its level needs keeps the button disabled.
    Card(3)->totalToken = 9;
    main->OnClickDetail(Card(3));
    EXPECT_FALSE(PlayerDetailPopupUI::uiBox()->btn_Levelup->interactable());
}

TEST_F(LineupProtocolTest, ACostumeIsRentedForItsPlanAndItsPriceOnly) {
    std::vector<int> codes;
    std::shared_ptr<CostumeData> rented;
    NetworkManager::Inst().CallBackRecv([&](std::uint16_t type, PacketRead& r) {
        if (static_cast<PROTOCOL_TYPE>(type) == PROTOCOL_TYPE::A_PLAYERCOSTUME_UPDATE)
            codes.push_back(Net::GProtocol::OnRecv_A_PLAYERCOSTUME_UPDATE(r, rented).server());
    });
    struct Case {
        int player, costume;
        std::uint8_t plan;
        int code, ccoin;
    };
    // A week (500 of the 600), a plan the costume does not offer, the basic costume, a card the
    // account lacks, a day on top (the last 100), and for good with nothing left.
    for (Case c : {Case{4, 2, 2, 0, 100}, Case{4, 2, 4, 3, 100}, Case{4, 1, 1, 3, 100},
                   Case{77, 2, 1, 1, 100}, Case{4, 2, 1, 0, 0}, Case{4, 2, 3, 2, 0}}) {
        ASSERT_TRUE(Net::GProtocol::OnSend_R_PLAYERCOSTUME_UPDATE(c.player, c.costume, c.plan).isOK());
        ASSERT_TRUE(Answered(PROTOCOL_TYPE::R_PLAYERCOSTUME_UPDATE));
        ASSERT_FALSE(codes.empty());
        EXPECT_EQ(codes.back(), c.code) << c.player << " " << c.costume << " " << int(c.plan);
        EXPECT_EQ(rented != nullptr, c.code == 0);
        EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::CCoin), c.ccoin);
        if (rented) {
            EXPECT_FALSE(rented->isInfinify());
        }
    }
    // Eight days in all: a week and a day.
    int seconds = 0;
    (*local)->Call([&] {
        PacketRead r((*local)->accounts().FindClub(userKey)->cardData);
        for (const CardData::Costume& c : CardData::Read(r).costumes)
            if (c.playerID == 4 && c.costumeID == 2) seconds = c.remainSeconds;
    });
    EXPECT_EQ(seconds, 8 * 86400);
}

TEST_F(LineupProtocolTest, ACardUnlockedWhileTheScreenIsUpJoinsTheInventory) {
    Card(1004)->openUnit.btOpen = 0;
    main->Adjust();
    auto listed = [&] {
        LineupInvenGroupUI* inven = main->uiMain->uiInvenGroup.get();
        return std::any_of(inven->lstCard.begin(), inven->lstCard.end(), [](const auto& item) {
            return item && item->playerBase && item->playerBase->playerTID() == 1004;
        });
    };
    ASSERT_FALSE(listed());
    PacketWriter w;
    Net::ItemMessages::Unlock{{1004}}.Write(w);
    PacketRead r(w.Bytes());
    scene->sceneProtocol()->OnRecvMessage(static_cast<std::uint16_t>(PROTOCOL_TYPE::E_PLAYER_UNLOCK), r);
    EXPECT_EQ(Card(1004)->openUnit.btOpen, 1);
    EXPECT_TRUE(listed());
    EXPECT_FALSE(FuncEventManager::Inst().lstEvents.empty());
}

TEST_F(LineupProtocolTest, TheViewButtonOpensTheDetailPopupWithTheLevelUpSection) {
    LineupInvenGroupUI* inven = main->uiMain->uiInvenGroup.get();
    ASSERT_FALSE(inven->lstCard.empty());
    LineupCardItemUI* item = inven->lstCard.front().get();
    main->OnClickItem(item->playerBase, SelectType::Inven);
    item->OnClickDetail();
    PlayerDetailPopupUI* popup = PlayerDetailPopupUI::uiBox();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isActive());
    EXPECT_EQ(popup->playerBase, item->playerBase);
    // The crown marks the main player only; choosing it again sends nothing.
    popup->Apply(Card(3));
    EXPECT_EQ(popup->arrayItem[0]->isActive(), true);
    EXPECT_EQ(popup->arrayItem[1]->isActive(), false);
    EXPECT_TRUE(popup->goLevelUp->activeSelf());
    EXPECT_FALSE(popup->goMaxLevel->activeSelf());
    EXPECT_EQ(popup->label_Money->text(), "100");
    Card(3)->SetLevel(3);
    popup->Apply(Card(3));
    EXPECT_FALSE(popup->goLevelUp->activeSelf());
    EXPECT_TRUE(popup->goMaxLevel->activeSelf());
    EXPECT_FALSE(popup->btn_Levelup->interactable());
    popup->OnChangeMainPlayer();
    EXPECT_EQ(UserInfo::Inst().mainPlayerID, 3);
    // The profile button opens the information popup; a player without his grade and costume
    // rows shows nothing but the biography's start.
    popup->dataGroupUI->OnClickInfo();
    PlayerInfoPopupUI* info = PlayerInfoPopupUI::uiBox();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isActive());
    EXPECT_EQ(info->label_Name->text(), "");
    EXPECT_TRUE(info->Shuts());
    EXPECT_FALSE(info->isActive());
}

TEST_F(LineupProtocolTest, TheBackKeyLeavesTheDetailPopupOpenDuringTheLevelUpTutorial) {
    LineupInvenGroupUI* inven = main->uiMain->uiInvenGroup.get();
    ASSERT_FALSE(inven->lstCard.empty());
    inven->lstCard.front()->OnClickDetail();
    PlayerDetailPopupUI* popup = PlayerDetailPopupUI::uiBox();
    ASSERT_NE(popup, nullptr);
    TutorialManager::Inst().SetTutorial(TutorialContentsType::Levelup, 1);
    EXPECT_TRUE(popup->Shuts()) << "the key is taken";
    EXPECT_TRUE(popup->isActive()) << "the tutorial works on the open popup";
    TutorialManager::Inst().Reset();
    EXPECT_TRUE(popup->Shuts());
    EXPECT_FALSE(popup->isActive());
}

TEST_F(LineupProtocolTest, TheLineupSceneLoadsByItsName) {
    ManagementScenes::Register();
    engine::SceneManager::LoadScene("LineUpScene");
    Step(2);
    EXPECT_EQ(engine::SceneManager::activeSceneName(), "LineUpScene");
    engine::GameObject* go = engine::GameObject::Find("LineupScene");
    ASSERT_NE(go, nullptr);
    LineupScene* loaded = go->GetComponent<LineupScene>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded, scene);
    auto* sub = dynamic_cast<LineupMainScene*>(loaded->sceneMgr()->currentObject());
    ASSERT_NE(sub, nullptr);
    EXPECT_NE(sub->uiMain.get(), nullptr);
}

// The rows' pulse, the change panel's detail buttons, the sections' arrows and summary cards.
TEST_F(LineupProtocolTest, ThePanelPulsesTheChangeRowsAndFoldsItsSectionsWithTheirArrows) {
    LineupMainSceneUI* panel = main->uiMain.get();
    LineupGroupUI* rows = panel->uiRosterGroup->uiLineupGroup.get();
    auto pulsing = [&](int id) {
        Step(1);
        for (const auto& item : rows->lstItem)
            if (item->playerTID() == id) {
                auto* tween = item->GetComponent<engine::TweenAnimation>();
                return tween && tween->tween().IsPlaying();
            }
        return false;
    };
    main->OnClickItem(Card(2), SelectType::Lineup);
    main->OnClickChange(SelectType::Lineup);
    EXPECT_TRUE(pulsing(2));
    EXPECT_FALSE(pulsing(5));
    LineupChangeFromLineupUI* change = panel->uiRosterGroup->uiChangeFromLineup.get();
    // Before the second player only the incoming card shows, without detail buttons.
    EXPECT_FALSE(change->btn_InCardInfo->activeSelf());
    EXPECT_FALSE(change->btn_OutCardInfo->activeSelf());
    main->OnClickItem(Card(5), SelectType::Lineup);
    EXPECT_TRUE(pulsing(2));
    EXPECT_TRUE(pulsing(5));
    ASSERT_TRUE(change->btn_OutCardInfo->activeSelf());
    change->OnClickOutCardInfo();
    ASSERT_NE(PlayerDetailPopupUI::uiBox(), nullptr);
    EXPECT_EQ(PlayerDetailPopupUI::uiBox()->playerBase, Card(5));
    main->OnClickCancel();
    EXPECT_FALSE(pulsing(5));

    // The batter section folds to its summary, the arrow turned; the cards go C first, bench last.
    main->OnClickBatterPosGroup();
    EXPECT_TRUE(panel->BatterPosGroup->activeSelf());
    EXPECT_FALSE(panel->BatterLineupGroup->activeSelf());
    EXPECT_NEAR(panel->sprite_Batter->transform()->localEulerAngles().z, 180.0f, 0.01f);
    const auto& summary = rows->batterGroup;
    ASSERT_EQ(summary.players.size(), 9u);
    EXPECT_EQ(summary.lstBase.front()->position(), PlayerPosition::ePP_C);
    EXPECT_EQ(summary.lstBase.back()->position(), PlayerPosition::ePP_SubB);
    EXPECT_EQ(summary.players[8]->label_Text->text(), "1");
    main->OnClickBatterPosGroup();
    EXPECT_NEAR(panel->sprite_Batter->transform()->localEulerAngles().z, 0.0f, 0.01f);
    // The pitchers' summary has a card per slot.
    ASSERT_EQ(rows->PitcherGroup.players.size(), 2u);
    EXPECT_TRUE(rows->PitcherGroup.players[1]->isActive());
    // The information area's ability group was made from its template.
    LineupPlayerInfoUI* info = panel->uiRosterGroup->uiPlayerInfoGroup.get();
    ASSERT_NE(info->uiAbilityGroup.get(), nullptr);
    EXPECT_NE(info->uiAbilityGroup->abilityGroupUI.get(), nullptr);
}

// The roster scene's main sub-scene, loaded by its name.
static RosterMainScene* LoadRosterScene() {
    ManagementScenes::Register();
    engine::SceneManager::LoadScene("RosterScene");
    for (int i = 0; i < 2; ++i) engine::Engine::Step(engine::Time::fixedDeltaTime());
    engine::GameObject* go = engine::GameObject::Find("RosterScene");
    RosterScene* roster = go ? go->GetComponent<RosterScene>() : nullptr;
    return roster ? dynamic_cast<RosterMainScene*>(roster->sceneMgr()->currentObject()) : nullptr;
}

// The roster scene over the same club: the shown roster's list, a roster switch, a level-up.
TEST_F(LineupProtocolTest, TheRosterSceneListsTheRosterSwitchesItAndLevelsAPlayerUp) {
    RosterMainScene* sub = LoadRosterScene();
    ASSERT_NE(sub, nullptr);
    PlayerListGroupUI* list = sub->uiRoster->lstGroupUI.get();
    ASSERT_NE(list, nullptr);
    // Nine batters in batting order, then the two pitchers; the main player selected. Seven items
    // cover the view (440 units of 76-unit rows, and one more).
    ASSERT_EQ(list->lstRoster.size(), 11u);
    EXPECT_EQ(list->lstRoster[10]->playerTID(), 1002);
    ASSERT_EQ(list->lstItem.size(), 7u);
    EXPECT_EQ(list->lstItem[0]->playerBase->playerTID(), 1);
    EXPECT_EQ(sub->setInfo.selectPB, Card(1));
    EXPECT_EQ(list->dropDown->options()[1].text, Manage::Utility::GetString(900004));

    // The roster shown already sends nothing; another is told to the server and shown from its
    // lead-off batter.
    sub->OnClickItem(Card(3));
    sub->OnClickFilter(0);
    EXPECT_EQ(sub->setInfo.selectPB, Card(3));
    sub->OnClickFilter(2);
    EXPECT_EQ(RosterManager::Inst().rosterNo(), 2);
    EXPECT_EQ(sub->setInfo.selectPB, Card(1));
    ASSERT_TRUE(StepUntil([&] { return StoredGame().rosterNo == 2; }));

    // Player 3 levels up from the detail popup; the list shows the new level.
    sub->OnClickItem(Card(3));
    sub->OnClickDetailPopup(Card(3));
    PlayerDetailPopupUI::uiBox()->OnClickLevelup();
    ASSERT_TRUE(Answered(PROTOCOL_TYPE::R_PLAYER_LEVELUP));
    EXPECT_EQ(Card(3)->level, 2);
    EXPECT_FALSE(PlayerDetailPopupUI::uiBox()->isActive());
    EXPECT_EQ(list->label_Lv->text(), Manage::Utility::GetStringFormat(900008, 2));
    ASSERT_FALSE(FuncEventManager::Inst().lstEvents.empty());

    // The selected player's area hides while an item box is shown.
    RefreshUI::Action(RefreshType::ItemBox_Show);
    EXPECT_FALSE(sub->uiRoster->playerGroupUi->activeSelf());
    RefreshUI::Action(RefreshType::ItemBox_Close);
    EXPECT_TRUE(sub->uiRoster->playerGroupUi->activeSelf());
}

// The list recycles its items as it scrolls; the list, the block and the character's place slide.
TEST_F(LineupProtocolTest, TheRosterListRecyclesItsItemsAndSlidesWithTheBlock) {
    RosterMainScene* sub = LoadRosterScene();
    ASSERT_NE(sub, nullptr);
    PlayerListGroupUI* list = sub->uiRoster->lstGroupUI.get();
    auto position = [](engine::GameObject* go) {
        return dynamic_cast<engine::RectTransform*>(go->transform())->anchoredPosition();
    };
    engine::GameObject* rows = list->scroll->gameObject();
    engine::GameObject* block = list->playerInfoTween->gameObject();
    engine::GameObject* character = list->charPosTween->gameObject();
    auto seconds = [](float s) { Step(static_cast<int>(s / engine::Time::fixedDeltaTime())); };

    // At first the list is shut and the block open.
    EXPECT_TRUE(list->btn_Open->activeSelf());
    EXPECT_FALSE(list->btn_Close->activeSelf());
    EXPECT_FLOAT_EQ(position(rows).x, -980.0f);
    list->OnClickRosterList();
    seconds(0.4f);
    EXPECT_FLOAT_EQ(position(rows).x, -330.0f);
    EXPECT_FLOAT_EQ(position(character).x, 300.0f);
    EXPECT_FLOAT_EQ(position(block).x, 900.0f);
    EXPECT_FALSE(list->isOpenInfoTween);
    EXPECT_FALSE(list->btn_Open->activeSelf());
    EXPECT_TRUE(list->btn_Close->activeSelf());

    // An item click brings the block back for a second; a second click within it changes nothing.
    list->OnClickItem(Card(3));
    seconds(0.5f);
    EXPECT_FLOAT_EQ(position(block).x, 300.0f);
    list->OnClickItem(Card(4));
    seconds(0.85f);
    EXPECT_FLOAT_EQ(position(block).x, 900.0f);
    // The information button twice: the block back where it was, the automatic slide as it was.
    list->OnClickPlayerInfo();
    seconds(0.4f);
    EXPECT_FLOAT_EQ(position(block).x, 300.0f);
    EXPECT_FALSE(list->isInfoAuto);
    list->OnClickPlayerInfo();
    seconds(0.4f);
    EXPECT_FLOAT_EQ(position(block).x, 900.0f);
    EXPECT_TRUE(list->isInfoAuto);

    // Five rows up: the items that left the top show the last rows, the pitchers among them.
    engine::RectTransform* content = list->scroll->content();
    list->scroll->SetContentAnchoredPosition({content->anchoredPosition().x, 5 * 76.0f});
    std::vector<int> shown;
    for (int i = 0; i < content->childCount(); ++i)
        shown.push_back(content->GetChild(i)->gameObject()->GetComponent<RosterListItem>()->rowIndex);
    EXPECT_EQ(shown, (std::vector<int>{4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(content->GetChild(6)->gameObject()->GetComponent<RosterListItem>()->playerBase->playerTID(),
              1002);
    EXPECT_EQ(list->SetFindPlayerBase(1002), list->lstRoster[10]);

    list->OnClickRosterList();
    seconds(0.4f);
    EXPECT_FLOAT_EQ(position(rows).x, -980.0f);
    EXPECT_FLOAT_EQ(position(character).x, 0.0f);

    // A roster of four players: the list is made anew, its first row shown at the top.
    Roster* short_ = RosterManager::Inst().FindRoster(2);
    for (int slot = 4; slot < 9; ++slot)
        short_->ApplyLineup(slot, short_->lineupBatters[static_cast<size_t>(slot)].position, nullptr);
    for (int slot = 0; slot < 2; ++slot)
        short_->ApplyLineup(slot, short_->lineupPitchers[static_cast<size_t>(slot)].position, nullptr);
    sub->OnClickFilter(2);
    ASSERT_EQ(list->lstRoster.size(), 4u);
    ASSERT_EQ(list->lstItem.size(), 4u);
    EXPECT_EQ(content->childCount(), 4);
    EXPECT_EQ(list->lstItem[3]->playerBase, list->lstRoster[3]);
    EXPECT_EQ(content->anchoredPosition().y, 0.0f);
}

}  // namespace
