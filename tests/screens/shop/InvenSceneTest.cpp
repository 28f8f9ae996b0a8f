/*
 * Presses the buttons of the inventory scene against the local server: opening boxes, starting a
 * practice match, and finding an opponent for a versus match. The base fixture registers and opens
 * the scene, while the derived one adds the league services, a signed-in guest and a second club
 * to be paired with. Tests step frames until the scene's state, its texts or the model show the
 * answer. All of it is compiled only when BASEBALL_DEVELOPMENT is nonzero.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#if BASEBALL_DEVELOPMENT

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/LogLevel.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"
#include "match/flow/DataManager.h"
#include "match/flow/GameData.h"
#include "match/flow/HeadlessMatch.h"
#include "model/ItemManager.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE_AX.h"
#include "net/Packet.h"
#include "net/PacketRead.h"
#include "platform/QVSDK.h"
#include "platform/ServiceKit.h"
#include "screens/content/LeagueManager.h"
#include "screens/content/PracticeManager.h"
#include "screens/inven/InvenScene.h"
#include "screens/inven/InvenSceneUI.h"
#include "sdk/PlatformPlugin.h"
#include "tests/screens/shop/ItemBoxFixture.h"
#include "tests/support/LeaguePeer.h"
#include "tests/support/SeededClub.h"
#include "ui/AppScene.h"

namespace {

class InvenSceneTest : public itembox::ItemBoxTest {
  protected:
    // The flag goes on to ItemBoxTest, and the match tests pass true to get the league services.
    explicit InvenSceneTest(bool league = false) : ItemBoxTest(league) {
        InvenScene::Register();
        // An empty scene, so that leaving for the match works without building one.
        engine::SceneManager::RegisterScene("GamePlayScene", [] {});
    }
    InvenSceneUI* OpenScene() {
        engine::SceneManager::LoadScene("InvenScene");
        // The scene is looked up after two frames because loading does not finish within the call.
        // The result is null when the scene did not appear, so callers assert it.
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
    // Only the key is filled in at first. The info request has to bring the item ID and the bundle
    // count before the open request can take something out of the box.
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
    // Asserted before the teams are read, since the manager's match pointer may be empty if the
    // start failed.
    ASSERT_TRUE(match);
    ASSERT_TRUE(match->teamMgr.homeTeam());
    ASSERT_TRUE(match->teamMgr.awayTeam());
    // Compares pointers, so the first entry must be the home team object itself and not an equal
    // copy.
    EXPECT_EQ(match->teamMgr.gameTeams.front(), match->teamMgr.homeTeam()) << "the own team first";
    EXPECT_EQ(GameData::matchMode(), GameMode::Practice);
}

TEST_F(InvenSceneTest, TheTestMatchDataAreTwoBasicClubsInTheEditorsMode) {
    std::shared_ptr<DataManager> data;
    // The capture has to exist before the call, or the warning would be missed.
    engine::LogCapture log;
    InvenScene::BuildTestMatchData(data);
    ASSERT_TRUE(data);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "a test match of two basic clubs"));
    EXPECT_EQ(data->gameMode(), GameMode::Editor);
    EXPECT_EQ(data->setInfo.stadiumTID, 200002);
    ASSERT_TRUE(data->teamMgr.awayTeam());
    ASSERT_TRUE(data->teamMgr.homeTeam());
    EXPECT_TRUE(data->teamMgr.awayTeam()->myTeam);
    EXPECT_FALSE(data->teamMgr.homeTeam()->myTeam);
    EXPECT_EQ(data->teamMgr.awayTeam()->userCode, 100);
    EXPECT_EQ(data->teamMgr.homeTeam()->userCode, 101);
    for (const auto& team : {data->teamMgr.awayTeam(), data->teamMgr.homeTeam()}) {
        EXPECT_FALSE(team->teamName.empty());
        // Both clubs are built from the same basic club and so share its name; the user codes 100
        // and 101 and the myTeam flag tell them apart.
        EXPECT_EQ(team->teamName, Match::HeadlessMatch::ClubName(1));
    }
}

// The match-server test against the local server's league queue and match service: the scene's
// account is paired with a peer, the lobby names the match server, the main button connects and
// logs in with the match id, and the match data start the versus match.
class InvenSceneMatchTest : public InvenSceneTest {
  protected:
    InvenSceneMatchTest() : InvenSceneTest(true) {
        // The match login sends the platform user's id, as the lobby login does.
        engine::SettingsStore::SetString("QVSDK_GuestID", itembox::kPlayer);
        // The guest ID is stored first, then the plugin is reset and the login made, so that the
        // login takes up this ID. The versus test checks the outcome through ServiceKit::UID
        // before anything else.
        sdk::PlatformPlugin::Reset();
        Zelt::Platform::QVSDK::Login(kGuestLogin);
    }
    ~InvenSceneMatchTest() override {
        // The peer is stopped first, while the local server it talks to still exists. The match
        // modes, the platform login and the stored ID outlast the fixture, so they are put back
        // for later tests.
        peer.Stop();
        GameData::SetMatchMode(GameMode::Practice);
        GameData::SetMatchSubMode(GameSubMode::None);
        sdk::PlatformPlugin::Reset();
        engine::SettingsStore::SetString("QVSDK_GuestID", "");
        NetworkManager::Inst().Disconnect(SERVER_TYPE::ASERVER);
    }
    // Gives an empty string for a missing node or component, as well as for blank text.
    static std::string Text(InvenSceneUI* ui, const char* path) {
        engine::Transform* node = ui->transform()->Find(path);
        engine::Text* text = node ? node->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : std::string();
    }

    static constexpr int kGuestLogin = 1000;
    static constexpr const char* kPeer = "INVEN-PEER-0001";
    // Built on the base fixture's server, which outlives it because derived members are destroyed
    // first.
    testsupport::LeaguePeer peer{local, kPeer};
};

TEST_F(InvenSceneMatchTest, AMatchServerNamedByTheLobbyIsJoinedAndItsMatchDataStartTheVersusMatch) {
    ASSERT_EQ(service::ServiceKit::UID(), itembox::kPlayer);
    ASSERT_TRUE(LogIn());
    // The peer's club must exist on the server before the peer starts and enters the queue.
    ASSERT_GT(
        testsupport::SeedClub(local.server(), kPeer, "Peers", accounts->newGameData, accounts->newCardData),
        0);
    InvenSceneUI* ui = OpenScene();
    ASSERT_NE(ui, nullptr);
    auto* scene = engine::GameObject::Find("InvenScene")->GetComponent<InvenScene>();
    // The scene sends no queue entry itself: the search is entered from outside.
    Net::GProtocol::OnSend_R_LEAGUE_Q_ENTER();
    scene->OnMatching(true);
    EXPECT_EQ(scene->leagueState, InvenScene::LEAGUE_STATE::E_MATCHING);
    EXPECT_EQ(Text(ui, "Btn/Text"), "취소");
    // This account's entry is in the queue before the peer's.
    ASSERT_TRUE(StepUntil([] { return Packet::Locked().empty(); }));
    // Started only now because the order in the queue decides the sides: the account that came
    // first plays away, as checked at the end.
    peer.Start();

    ASSERT_TRUE(StepUntil([&] { return scene->leagueState == InvenScene::LEAGUE_STATE::E_PLAY; }));
    const int matchUID = LeagueManager::Inst().svrInfo.matchUID;
    EXPECT_NE(matchUID, 0);
    EXPECT_EQ(Text(ui, "Desc"), "매칭성공");
    EXPECT_EQ(Text(ui, "Detail"), fmt::format("matchuid:{0}", matchUID));
    EXPECT_EQ(Text(ui, "Btn/Text"), "게임플레이");

    ui->OnClickButton();
    EXPECT_FALSE(ui->transform()->Find("Btn")->gameObject()->activeSelf());
    EXPECT_EQ(Text(ui, "Desc"), "대전서버 접속중");
    // The match scene replaces this one at the end of the frame the match data arrive in: the
    // screen is read right after the scene's handler.
    std::string desc, detail;
    // A handle instead of the raw pointer, since packets may still arrive after the scene has been
    // replaced; the callback then returns early.
    engine::Handle<InvenScene> held = scene;
    // Takes the scene's place as receiver but passes each message on to its handler first, so the
    // texts read afterwards are those the handler has just set. Other message types are passed on
    // without being recorded.
    NetworkManager::Inst().CallBackRecvAx([&](std::uint16_t type, PacketRead& reader) {
        InvenScene* s = held.get();
        if (!s) return;
        s->sceneProtocol()->OnRecvMessageAX(type, reader);
        if (type != static_cast<std::uint16_t>(PROTOCOL_TYPE_AX::E_MATCH_DATA) || !s->sceneUI()) return;
        desc = Text(s->sceneUI(), "Desc");
        detail = Text(s->sceneUI(), "Detail");
    });
    // Set to another mode beforehand, so that finding Versus later proves the match data set it.
    GameData::SetMatchMode(GameMode::Practice);
    // The recorded text is empty until the match data have been handled, so it doubles as the
    // signal that they came.
    ASSERT_TRUE(StepUntil([&] { return !desc.empty(); }, 6000));
    EXPECT_EQ(GameData::matchMode(), GameMode::Versus);
    EXPECT_EQ(desc, "매치 data 수신완료 게임 고고");
    const Net::LeagueMessages::MatchData& data = LeagueManager::Inst().matchData;
    EXPECT_EQ(detail, fmt::format("away{0} vs home{1}", data.away.userName, data.home.userName));
    EXPECT_EQ(data.away.userName, "Box Sox") << "the account that queued first plays away";
    EXPECT_FALSE(data.away.listPlayer.empty());
    EXPECT_FALSE(data.home.listPlayer.empty());
    // The scene change follows the handler, so it is awaited separately.
    EXPECT_TRUE(StepUntil([] { return AppScene::sceneType() == SceneType::GamePlayScene; }));
}

TEST_F(InvenSceneMatchTest, WhileMatchingTheButtonLeavesTheQueue) {
    ASSERT_TRUE(LogIn());
    InvenSceneUI* ui = OpenScene();
    ASSERT_NE(ui, nullptr);
    auto* scene = engine::GameObject::Find("InvenScene")->GetComponent<InvenScene>();
    Net::GProtocol::OnSend_R_LEAGUE_Q_ENTER();
    scene->OnMatching(true);
    // The same button that later starts the game cancels while the state is matching. No peer is
    // started here, so no pairing can end the search first.
    ui->OnClickButton();
    // The state goes back when the answer to the leave request has arrived, not at the click.
    ASSERT_TRUE(StepUntil([&] { return scene->leagueState == InvenScene::LEAGUE_STATE::E_GAMESTART; }));
    EXPECT_EQ(Text(ui, "Btn/Text"), "유저검색");
}

}  // namespace

#endif
