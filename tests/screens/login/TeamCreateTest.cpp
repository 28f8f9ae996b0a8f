/*
 * Runs the client's club creation in process against a local game server and checks what the
 * player sees, what the client keeps and what the server stores. The fixture starts the server
 * with its account and profile services, points the client at it and steps the engine by hand
 * until an awaited scene, page or notice appears. From the login scene a test walks or jumps to a
 * page, acts on it, and then compares the UI, UserInfo and the stored club. Account IDs live in
 * the settings store, clubs on the server, and the choices in the TeamCreateManager singleton, so
 * tests that loop over cases use a fresh guest each round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/GameSetting.h"
#include "match/characters/TeamInfo.h"
#include "match/flow/GameData.h"
#include "model/AccountInfo.h"
#include "model/PlayerBase.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/AccountMessages.h"
#include "net/GServer.h"
#include "net/NetworkManager.h"
#include "net/PROTOCOL_TYPE.h"
#include "net/Packet.h"
#include "net/PacketRead.h"
#include "net/PacketWriter.h"
#include "net/TeamCreateMessages.h"
#include "platform/ServiceKit.h"
#include "screens/common/TutorialManager.h"
#include "screens/common/TutorialSetInfo.h"
#include "screens/login/StartScenes.h"
#include "screens/login/TeamCreateManager.h"
#include "screens/login/TeamCreateScene.h"
#include "screens/login/TeamCreateSceneManager.h"
#include "screens/login/TeamCreateSceneProtocol.h"
#include "screens/shop/account/AccountInfoGroupUI.h"
#include "screens/shop/account/AccountPopupUI.h"
#include "sdk/PlatformPlugin.h"
#include "server/AccountService.h"
#include "server/AccountStore.h"
#include "server/ProfileService.h"
#include "tables/LanguageTBL.h"
#include "tables/LeagueTBL.h"
#include "tables/PlayerData.h"
#include "tables/TutorialStepData.h"
#include "tests/support/LocalServer.h"
#include "tests/support/Pointer.h"
#include "tests/support/SeededClub.h"
#include "tests/support/World.h"
#include "ui/AppBreak.h"
#include "ui/MainUI.h"
#include "ui/MessageNotiUI.h"
#include "ui/PlatformRecordBoxUI.h"
#include "ui/PlayerSmallCard.h"
#include "ui/TeamCreateLineupBatterUI.h"
#include "ui/TeamCreateLineupPitcherUI.h"
#include "ui/TeamCreateLineupSceneUI.h"
#include "ui/TeamCreatePlatformLoginItemUI.h"
#include "ui/TeamCreatePlatformLoginUI.h"
#include "ui/TeamCreatePlatformSceneUI.h"
#include "ui/TeamCreateSceneUI.h"
#include "ui/TeamCreateSelectConfirmUI.h"
#include "ui/TeamCreateSelectItemUI.h"
#include "ui/TeamCreateSelectSceneUI.h"
#include "ui/TeamCreateSelectUI.h"
#include "ui/TutorialItemUI.h"

namespace {

using testsupport::Pointer;
using Page = TeamCreateSubSceneType;

// Two different platform users: kGuest is the one the device signs in as, kOwner the one a
// platform account may be linked to. They must differ, since the tests tell by the ID whose club
// was stored.
constexpr const char* kGuest = "0123456789ABCDEF0123456789ABCDEF";
constexpr const char* kOwner = "FEDCBA9876543210FEDCBA9876543210";
// The league points the server keeps for every club here: a league above the lowest.
constexpr int kOwnerPoints = 1620;

// A new guest from a cold start against the local server, stepped until club creation shows; the
// pages are then walked with presses, as a player walks them.
class TeamCreateTest : public testsupport::WorldTest {
  protected:
    // The callback handed to the server fills service and profiles while the member list is still
    // being built. The body then reads the port and certificate from the running server, so it
    // cannot move ahead of local.
    TeamCreateTest()
        : local([this](GameServer& server) {
              service = std::make_unique<AccountService>(server, "127.0.0.1");
              profiles = std::make_unique<ProfileService>(server);
              service->leaguePointsOf = [](int) { return kOwnerPoints; };
          }) {
        // The data directory member already exists when this body runs, so the reload happens with
        // it in place. The guest ID is written afterwards, so that the reload cannot replace it.
        engine::SettingsStore::Reload();
        engine::SettingsStore::SetString("QVSDK_GuestID", kGuest);
        sdk::PlatformPlugin::Reset();
        engine::Application::SetVersion("1.0.0");
        AppBreak::SetBt(BreakType::Break_None);
        // The port and certificate are known only once the server is up, which is why the client's
        // address text is put together here instead of being a fixed resource.
        engine::Resources::AddText(
            "server/local", fmt::format(R"({{"address": "127.0.0.1", "port": {0}, "certificate": "{1}"}})",
                                        local->lobbyPort(), local->certificateFile().string()));
        StartScenes::Register();
        // An empty builder is enough: the tests ask whether this scene became the active one and
        // look at nothing inside it.
        engine::SceneManager::RegisterScene("RosterScene", [] {});
    }
    // A destructor body runs before the members go, so the client lets go of its network while the
    // local server still exists.
    ~TeamCreateTest() override {
        engine::Resources::RemoveText("server/local");
        NetworkManager::Inst().Release();
    }

    // Tests the condition before each step, so one that already holds costs no frame, and once
    // more after the last step. Running out of steps gives false rather than a failure, so callers
    // wrap it in ASSERT_TRUE. The condition may run many times and may store what it finds, as the
    // waits for the record box do.
    bool StepUntil(const std::function<bool()>& done, int steps = 3000) {
        for (int step = 0; step < steps; ++step) {
            if (done()) return true;
            // The network gets its turn before the engine step, so the loop drives both sides of
            // an exchange. The step uses the fixed delta, which keeps game time per step
            // independent of how long the wait took.
            NetworkManager::Inst().WaitForNetwork(2);
            engine::Engine::Step(engine::Time::fixedDeltaTime());
        }
        return done();
    }
    static bool In(const char* scene) { return engine::SceneManager::activeSceneName() == scene; }
    // Looked up anew on each call, because scenes are replaced during a test. Null while another
    // scene is active, which the helpers below turn into false or null.
    static TeamCreateScene* Scene() {
        engine::GameObject* go = engine::GameObject::Find("TeamCreateScene");
        return go ? go->GetComponent<TeamCreateScene>() : nullptr;
    }
    // False rather than a crash while the scene or its page manager does not exist yet, so it can
    // be polled right from the loading of the login scene.
    static bool OnPage(Page page) {
        TeamCreateScene* scene = Scene();
        return scene && scene->sceneMgr() && scene->sceneMgr()->currentScene() == page;
    }
    // T has to be the panel type that sits in that slot of the scene UI. The result is null until
    // the scene has its UI.
    template <typename T>
    static T* Panel(int slot) {
        TeamCreateScene* scene = Scene();
        return scene && scene->sceneUI() ? scene->sceneUI()->At<T>(slot) : nullptr;
    }
    // Goes through the login scene, so the client signs in as the guest ID now in the settings; a
    // test that wants another guest or a link sets it before this call. An ASSERT that fails in
    // here returns from this helper, not from the test that called it.
    void ReachClubCreation() {
        engine::SceneManager::LoadScene("LoginScene");
        Frames(1);
        ASSERT_TRUE(StepUntil([] { return In("TeamCreateScene") && OnPage(Page::Lineup); }));
    }
    // The finger on the object's centre, then a few steps for the answers.
    void Tap(engine::Component* target) {
        // A null target is reported here, so the results of Item and Choice can be passed in
        // unchecked.
        ASSERT_NE(target, nullptr);
        auto* rect = dynamic_cast<engine::RectTransform*>(target->transform());
        ASSERT_NE(rect, nullptr);
        Pointer::Tap(rect->worldRect().center());
    }
    // An unset label gives a marker text, so a comparison fails with a readable message instead of
    // reading through null.
    static std::string Text(const engine::Handle<engine::Text>& label) {
        return label.get() ? label->text() : std::string("<none>");
    }
    // Empty also stands for no notice on screen, which lets a test wait for a non-empty text and
    // then compare it.
    static std::string NoticeText() {
        MessageNotiUI* notice = MessageNotiUI::main();
        if (!notice || !notice->isActive()) return {};
        return notice->transform()->Find("Message")->gameObject()->GetComponent<engine::Text>()->text();
    }
    // The nation and language pages share one list, so the ID means a nation on the first and a
    // language number on the second. Null when the current list has no such item.
    TeamCreateSelectItemUI* Item(int id) {
        auto* select = Panel<TeamCreateSelectSceneUI>(TeamCreateSceneUI::Select);
        if (!select || !select->selectUI.get()) return nullptr;
        for (TeamCreateSelectItemUI* item : select->selectUI->items())
            if (item->itemID == id) return item;
        return nullptr;
    }
    TeamCreatePlatformLoginItemUI* Choice(LoginType type) {
        auto* platform = Panel<TeamCreatePlatformSceneUI>(TeamCreateSceneUI::Platform);
        return platform && platform->loginUI.get() ? platform->loginUI->GetItemUI(type) : nullptr;
    }
    // Straight to the platform page with a nation chosen.
    void ReachPlatform(int nation) {
        ReachClubCreation();
        // The nation is put straight into the selection and the page is changed without the select
        // page, so even a nation that no item offers, such as 999, can be sent to the server.
        TeamCreateManager::Inst().selectInfo.SetNation(nation);
        Scene()->OnMove(static_cast<int>(Page::Platform), 0);
        // Waits for the guest item to have its info and not merely for the page, because the tests
        // read info() and press the items right after this.
        ASSERT_TRUE(StepUntil([&] { return Choice(LoginType::Guest) && Choice(LoginType::Guest)->info(); }));
    }
    int SeedAccount(const std::string& platformId, const std::string& teamName) {
        // Works on a copy, so the server's template for new accounts stays as it was. Nation 4 is
        // chosen by none of the tests, which keeps a seeded club distinct from a created one. The
        // number returned is the account key that the tests compare with userKey and accountID.
        Net::AccountMessages::GameData game = service->newGameData;
        game.teamName = teamName;
        game.nation = 4;
        return testsupport::SeedClub(local.server(), platformId, teamName, game, service->newCardData);
    }
    // The stored club of the platform id, when there is one.
    std::optional<Net::AccountMessages::GameData> StoredClub(const std::string& platformId) {
        std::optional<Net::AccountMessages::GameData> game;
        // The store is read through the server's Call instead of directly from the test. The
        // lambda writes into a local variable, so this relies on Call having finished it before
        // returning. The result stays empty both for an unknown platform ID and for an account
        // without a club.
        local->Call([&] {
            std::optional<int> key = local->accounts().FindAccount(platformId);
            std::optional<AccountStore::Club> club = key ? local->accounts().FindClub(*key) : std::nullopt;
            if (!club) return;
            PacketRead r(club->gameData);
            game = Net::AccountMessages::GameData::Read(r);
        });
        return game;
    }

    // Declaration order matters in this block. Members are built from top to bottom and destroyed
    // in reverse, so the data directory is there before the server and outlasts it.
    testsupport::TempDataDir data;
    std::unique_ptr<AccountService> service;
    std::unique_ptr<ProfileService> profiles;
    // Has to stay last: its constructor argument assigns service and profiles, which must already
    // be constructed, and on the way out the server goes before the services that were registered
    // on it.
    testsupport::LocalServer local;
};

TEST_F(TeamCreateTest, AGuestWalksTheSquadChoosesNationAndLanguageAndReachesTheRosterWithItsNewClub) {
    // The texts compared below are English, so the language is set before any page is built. It
    // also gives the later switch to Korean something to change.
    GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::ENG));
    ReachClubCreation();

    // The starting squad: the introduction, the batters, the pitchers, each moved on by the guide.
    auto* lineup = Panel<TeamCreateLineupSceneUI>(TeamCreateSceneUI::Lineup);
    ASSERT_NE(lineup, nullptr);
    TutorialItemUI* guide = lineup->tutorialUI.get();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(Text(guide->label_Desc),
              "Welcome to your club! Let me introduce the players of your new club.");
    EXPECT_FALSE(lineup->batterUI->isActive());
    // The guide covers the page with one press area, and each press on it moves one step on:
    // introduction, batters, pitchers, then the select page.
    Tap(guide->go_RayCastAll->transform());
    ASSERT_TRUE(lineup->batterUI->isActive());
    const auto& batters = lineup->batterUI->cards();
    // Eight cards here, 101 to 108. The ninth batter, 109, is on the bench and appears with the
    // pitchers 151 and 155 on the next step.
    ASSERT_EQ(batters.size(), 8u);
    EXPECT_EQ(batters.front()->playerBase->playerTID(), 101) << "first in the batting order";
    EXPECT_EQ(batters.back()->playerBase->playerTID(), 108);
    Tap(guide->go_RayCastAll->transform());
    EXPECT_FALSE(lineup->batterUI->isActive());
    TeamCreateLineupPitcherUI* pitchers = lineup->pitcherUI.get();
    ASSERT_TRUE(pitchers->isActive());
    EXPECT_EQ(pitchers->pitcherCardUI->playerBase->playerTID(), 151);
    EXPECT_EQ(pitchers->subPitcherCardUI->playerBase->playerTID(), 155);
    EXPECT_EQ(pitchers->subBatterCardUI->playerBase->playerTID(), 109);
    Tap(guide->go_RayCastAll->transform());
    ASSERT_TRUE(OnPage(Page::Select));
    EXPECT_FALSE(lineup->isActive());

    // The nation: Next shows only once one is tapped.
    auto* select = Panel<TeamCreateSelectSceneUI>(TeamCreateSceneUI::Select);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->selectUI->items().size(), 10u);
    EXPECT_FALSE(select->button_Next->gameObject()->activeSelf());
    Tap(Item(2));
    EXPECT_EQ(TeamCreateManager::Inst().selectInfo.nationID, 2);
    ASSERT_TRUE(select->button_Next->gameObject()->activeSelf());
    Tap(select->button_Next.get());

    // The language: the current one starts selected; a tap alone stores nothing.
    ASSERT_EQ(select->type, TeamCreateSelectSceneUI::Type::Language);
    EXPECT_EQ(Text(select->selectUI->label_Title), "Choose your language");
    EXPECT_TRUE(select->button_Next->gameObject()->activeSelf());
    // The selection changes but the stored setting must not: it stays English through the
    // confirmation and the way back, until Confirm is pressed.
    Tap(Item(static_cast<int>(GameSetting::LANGUAGE::KOR)));
    EXPECT_EQ(GameSetting::Language(), GameSetting::LANGUAGE::ENG);
    Tap(select->button_Next.get());

    // The confirmation shows both, and Prev goes back keeping them.
    ASSERT_EQ(select->type, TeamCreateSelectSceneUI::Type::Confirm);
    TeamCreateSelectConfirmUI* confirm = select->confirmUI.get();
    EXPECT_EQ(Text(confirm->nationUI->label_Name), "USA");
    EXPECT_EQ(Text(confirm->label_Language), "Korean");
    Tap(select->button_Prev.get());
    ASSERT_EQ(select->type, TeamCreateSelectSceneUI::Type::Language);
    EXPECT_EQ(Text(Item(0)->label_Name), "Korean");
    // No item is tapped again before this press. Reaching the confirmation anyway shows that the
    // language chosen earlier survived the step back.
    Tap(select->button_Next.get());
    ASSERT_EQ(select->type, TeamCreateSelectSceneUI::Type::Confirm);
    EXPECT_EQ(GameSetting::Language(), GameSetting::LANGUAGE::ENG);
    Tap(select->button_Confirm.get());

    // Confirmed: the language is stored and the platform page speaks it.
    EXPECT_EQ(GameSetting::Language(), GameSetting::LANGUAGE::KOR);
    ASSERT_TRUE(OnPage(Page::Platform));
    ASSERT_TRUE(StepUntil([&] { return Choice(LoginType::Guest) && Choice(LoginType::Guest)->info(); }));
    auto* platform = Panel<TeamCreatePlatformSceneUI>(TeamCreateSceneUI::Platform);
    // The title is in Korean although the test began in English, so the page took its texts after
    // the new language was stored.
    EXPECT_EQ(Text(platform->loginUI->label_Title), "계정 연결");
    EXPECT_EQ(Text(Choice(LoginType::Guest)->label_Platform), "Guest");
    EXPECT_TRUE(Choice(LoginType::GooglePlay)->isActive());
    EXPECT_TRUE(Choice(LoginType::Facebook)->isActive());
    EXPECT_FALSE(Choice(LoginType::Apple)->isActive())
        << "a choice missing from the platform list stays hidden";

    // The guest: the account is created with the nation, both data messages arrive, the roster.
    Tap(Choice(LoginType::Guest));
    ASSERT_TRUE(StepUntil([] { return In("RosterScene"); }));
    EXPECT_TRUE(Net::GServer::isLogin());
    // The club is read from the server's own store and then compared with UserInfo, so that an
    // account which exists on one side alone would fail. The name comes from the server's
    // template, since the walk never asks for one.
    std::optional<Net::AccountMessages::GameData> stored = StoredClub(kGuest);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->nation, 2);
    EXPECT_EQ(UserInfo::Inst().accountID(), stored->accountID);
    EXPECT_EQ(UserInfo::Inst().nation, 2);
    EXPECT_EQ(UserInfo::Inst().accountName(), service->newGameData.teamName);
}

TEST_F(TeamCreateTest, LinkingAPlatformAccountTheServerKnowsOffersItsAccountAndConnectRestoresIt) {
    const int owned = SeedAccount(kOwner, "Owned Otters");
    // The number in the key is the value of the login type, as the test with the unknown accounts
    // builds it; 1001 goes with Google Play. The value is the user that platform account belongs
    // to, here the seeded owner.
    engine::SettingsStore::SetString("QVSDK_Link_1001", kOwner);
    ReachPlatform(3);
    Tap(Choice(LoginType::GooglePlay));
    PlatformRecordBoxUI* box = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            // The box does not exist until the answer has come, so the condition fetches it each
            // time and leaves the pointer behind for the checks that follow.
            return (box = MainUI::GetUI<PlatformRecordBoxUI>(UI::PlatformRecordBoxUI)) && box->isActive();
        },
        600));
    ASSERT_TRUE(box->connectInfo());
    EXPECT_EQ(box->connectInfo()->userKey, owned);
    EXPECT_EQ(box->connectInfo()->userName, "Owned Otters");
    // The found club's league as its league points place it, not the lowest league's.
    EXPECT_EQ(box->connectInfo()->leaguePoint, kOwnerPoints);
    engine::Transform* league = box->transform()->Find("Box/League/Value");
    ASSERT_NE(league, nullptr);
    // The expected name is looked up from the same points the server was told to keep, 1620, so
    // the check follows the league table instead of fixing a name.
    EXPECT_EQ(league->gameObject()->GetComponent<engine::Text>()->text(),
              Manage::Utility::GetString(LeagueTBL::GetData(kOwnerPoints)->nameString));
    EXPECT_FALSE(StoredClub(kGuest)) << "nothing is created while the found account is offered";

    // Details: the found club's profile, without its platform links.
    box->OnClickAccoutPopup();
    ASSERT_TRUE(StepUntil([] { return AccountPopupUI::Find() != nullptr; }, 600));
    AccountPopupUI* popup = AccountPopupUI::Find();
    EXPECT_EQ(popup->accountBase()->account.name, "Owned Otters");
    EXPECT_FALSE(popup->accountBase()->isMyInfo());
    ASSERT_NE(popup->accountTab()->loginUI(), nullptr);
    EXPECT_FALSE(popup->accountTab()->loginUI()->gameObject()->activeSelf());
    EXPECT_TRUE(box->isActive());
    popup->OnClose();

    box->OnClickConnect();
    // Connecting restarts the login instead of moving on from the club pages. The two waits prove
    // that order: back to LoginScene first, then on to the roster as the owner.
    ASSERT_TRUE(StepUntil([] { return In("LoginScene"); }));
    ASSERT_TRUE(StepUntil([] { return In("RosterScene"); }));
    EXPECT_EQ(UserInfo::Inst().accountID(), owned);
    EXPECT_EQ(UserInfo::Inst().accountName(), "Owned Otters");
    EXPECT_FALSE(StoredClub(kGuest));
}

// Linking changes the signed-in user before the player has decided anything, so closing the box
// has to put the guest back. Otherwise the guest press that follows would act for the owner's ID.
TEST_F(TeamCreateTest, CancellingTheFoundAccountRestoresTheGuestWhoMayCreateItsOwn) {
    const int owned = SeedAccount(kOwner, "Owned Otters");
    engine::SettingsStore::SetString("QVSDK_Link_1001", kOwner);
    ReachPlatform(3);
    Tap(Choice(LoginType::GooglePlay));
    PlatformRecordBoxUI* box = nullptr;
    ASSERT_TRUE(StepUntil(
        [&] {
            return (box = MainUI::GetUI<PlatformRecordBoxUI>(UI::PlatformRecordBoxUI)) && box->isActive();
        },
        600));
    EXPECT_EQ(service::ServiceKit::UID(), kOwner) << "the link signed the platform account in";
    box->OnClickClose();
    EXPECT_FALSE(box->isActive());
    EXPECT_EQ(service::ServiceKit::UID(), kGuest);
    Tap(Choice(LoginType::Guest));
    ASSERT_TRUE(StepUntil([] { return In("RosterScene"); }));
    std::optional<Net::AccountMessages::GameData> stored = StoredClub(kGuest);
    ASSERT_TRUE(stored);
    // A club stored under the guest ID with a key other than the seeded one shows that a new
    // account was made and the offered one was left alone.
    EXPECT_NE(stored->accountID, owned);
    EXPECT_EQ(UserInfo::Inst().accountID(), stored->accountID);
}

// Here a link leads straight to a new club without the record box. In the second case the platform
// account belongs to kOwner, but this test seeds no account for that user, so the server finds
// none.
TEST_F(TeamCreateTest, LinkingAPlatformAccountTheServerDoesNotKnowCreatesANewAccount) {
    const struct {
        const char* what;
        LoginType type;
        const char* linkedTo;  // the user the platform account belongs to; empty for none
        const char* guest;
    } cases[] = {
        {"a platform account linked to nobody", LoginType::GooglePlay, "",
         "AAAA0000AAAA0000AAAA0000AAAA0001"},
        {"a platform account of a user without a game account", LoginType::Facebook, kOwner,
         "AAAA0000AAAA0000AAAA0000AAAA0002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The server keeps the clubs of earlier rounds, and a guest that already has one would log
        // in to the roster without passing club creation. Guest ID and last user are both
        // replaced, so the round starts as a user without a club.
        engine::SettingsStore::SetString("QVSDK_GuestID", c.guest);
        engine::SettingsStore::SetString("QVSDK_LastUser", c.guest);
        engine::SettingsStore::SetString("QVSDK_Link_" + std::to_string(static_cast<int>(c.type)),
                                         c.linkedTo);
        ReachPlatform(5);
        Tap(Choice(c.type));
        ASSERT_TRUE(StepUntil([] { return In("RosterScene"); }));
        // The new club is looked for under the guest's ID, also in the case where the platform
        // account was linked to kOwner: the account is created for the guest.
        std::optional<Net::AccountMessages::GameData> stored = StoredClub(c.guest);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->nation, 5);
        EXPECT_EQ(UserInfo::Inst().accountID(), stored->accountID);
    }
}

TEST_F(TeamCreateTest, AFailedOrCancelledLinkShowsItsNoticeAndTheChoicesStayUsable) {
    GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::ENG));
    ReachPlatform(2);
    // The code is compared as exact text. "-3" counts as a cancellation, while " -3" with its
    // leading space is an ordinary failure, and its notice shows the code unchanged, space
    // included.
    const struct {
        const char* code;
        const char* notice;
    } cases[] = {
        {"-3", "The sign-in was cancelled."},
        {" -3", "Signing in to the platform failed. ( -3)"},
        {"-5", "Signing in to the platform failed. (-5)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        sdk::PlatformPlugin::FailNextLogin(c.code);
        Tap(Choice(LoginType::GooglePlay));
        ASSERT_TRUE(StepUntil([] { return !NoticeText().empty(); }, 120));
        EXPECT_EQ(NoticeText(), c.notice);
        EXPECT_TRUE(Choice(LoginType::GooglePlay)->isActive());
        // The notice has to be gone before the next round, or the wait for a non-empty text would
        // be met at once by the old one.
        MessageNotiUI::main()->Close();
    }
    Tap(Choice(LoginType::Guest));
    ASSERT_TRUE(StepUntil([] { return In("RosterScene"); }));
}

TEST_F(TeamCreateTest, ARefusedNationShowsItsNoticeAndTheSameChoiceCanBeSentAgain) {
    GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::ENG));
    // The select page offers no such nation, so it is set directly and the refusal is left to the
    // server.
    ReachPlatform(999);
    Tap(Choice(LoginType::Guest));
    ASSERT_TRUE(StepUntil([] { return !NoticeText().empty(); }, 300));
    EXPECT_EQ(NoticeText(), "That nation cannot be chosen.");
    EXPECT_TRUE(OnPage(Page::Platform));
    EXPECT_FALSE(StoredClub(kGuest));
    TeamCreateManager::Inst().selectInfo.SetNation(1);
    // The same button must send again, so the refusal has to release the request's lock; a press
    // on a locked request sends nothing.
    Tap(Choice(LoginType::Guest));
    ASSERT_TRUE(StepUntil([] { return In("RosterScene"); }));
    ASSERT_TRUE(StoredClub(kGuest));
}

TEST_F(TeamCreateTest, TheSquadAppendsAndALaterCardOfOnePositionReplacesTheEarlier) {
    ReachClubCreation();
    // A reference, not a copy: the fills below go through the manager and show up in these sizes.
    // Entering the scene has already filled the squad once.
    TeamCreate::LineupInfo& squad = TeamCreateManager::Inst().lineupInfo;
    ASSERT_EQ(squad.batters.size(), 8u);
    ASSERT_EQ(squad.pitchers.size(), 3u) << "the two pitchers and the bench batter";
    // Team 1 brings eight batters again, so 8 + 8 = 16. The fill does not clear what is there,
    // which a caller wanting a fresh squad has to know.
    TeamCreateManager::Inst().SetLineupInfo(1);
    EXPECT_EQ(squad.batters.size(), 16u) << "a second fill appends";
    TeamCreateManager::Inst().SetLineupInfo(404);
    EXPECT_EQ(squad.batters.size(), 16u) << "a team without rows adds nothing";

    auto* lineup = Panel<TeamCreateLineupSceneUI>(TeamCreateSceneUI::Lineup);
    auto starter = std::make_shared<PlayerBase>(151), second = std::make_shared<PlayerBase>(155);
    // Both cards get the same position, so they compete for one place on the panel. They are
    // applied in list order, 151 and then 155, and 155 stays.
    starter->SetPosition(PlayerPosition::ePP_P);
    second->SetPosition(PlayerPosition::ePP_P);
    lineup->ApplyPitcher({starter, second});
    EXPECT_EQ(lineup->pitcherUI->pitcherCardUI->playerBase->playerTID(), 155);
    lineup->ApplyBatter(squad.batters);
    // An empty list must clear the cards of the call before it, both from the panel's list and
    // from under their parent object.
    lineup->ApplyBatter({});
    EXPECT_TRUE(lineup->batterUI->cards().empty());
    EXPECT_EQ(lineup->batterUI->go_Card->transform()->childCount(), 0)
        << "every card went back into the pool";
}

TEST_F(TeamCreateTest, MessagesOutsideTheirMomentChangeNothing) {
    ReachClubCreation();
    TeamCreateSceneProtocol* protocol = Scene()->sceneProtocol();
    // The answer is written and read back in process and handed straight to the protocol. No link
    // is under way, so it has to be consumed to its last byte and still open no box.
    Net::TeamCreateMessages::AccountIdAnswer found;
    found.info.userKey = 5;
    found.info.userName = "Elsewhere";
    PacketWriter w;
    found.Write(w);
    PacketRead answer(w.Bytes());
    protocol->OnRecvMessage(static_cast<std::uint16_t>(PROTOCOL_TYPE::A_ACCOUNTID), answer);
    EXPECT_EQ(answer.Remaining(), 0u) << "read whole";
    EXPECT_EQ(MainUI::GetUI<PlatformRecordBoxUI>(UI::PlatformRecordBoxUI), nullptr);
    EXPECT_TRUE(OnPage(Page::Lineup));

    PacketWriter g;
    service->newGameData.Write(g);
    PacketRead game(g.Bytes());
    protocol->OnRecvMessage(static_cast<std::uint16_t>(PROTOCOL_TYPE::E_LOAD_GAMEDATA), game);
    // Thirty frames give a wrong scene change time to happen. The login counts as complete only
    // with both data messages, and this is just one of them.
    Frames(30);
    EXPECT_FALSE(Net::GServer::isLogin());
    EXPECT_TRUE(In("TeamCreateScene")) << "the game data alone never leaves";
}

TEST_F(TeamCreateTest, WithoutALanguageListNextOnTheNationPageDoesNothing) {
    ReachClubCreation();
    Scene()->OnMove(static_cast<int>(Page::Select), 0);
    auto* select = Panel<TeamCreateSelectSceneUI>(TeamCreateSceneUI::Select);
    ASSERT_NE(select, nullptr);
    // The table is a singleton shared with other tests, so its list is moved out and kept. Nothing
    // up to the line that puts it back can end the test early: the check there is an EXPECT, and
    // the asserts inside Tap return from Tap alone.
    const std::vector<LanguageData> languages = std::exchange(LanguageTBL::Inst().lstData, {});
    Tap(Item(3));
    Tap(select->button_Next.get());
    EXPECT_EQ(select->type, TeamCreateSelectSceneUI::Type::Nation);
    LanguageTBL::Inst().lstData = languages;
    // Nation 3 is not tapped again, so the refused press must have kept the choice and the button.
    Tap(select->button_Next.get());
    EXPECT_EQ(select->type, TeamCreateSelectSceneUI::Type::Language);
}

TEST_F(TeamCreateTest, APlatformTheUserIsLinkedToShowsInItsColours) {
    GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::ENG));
    // The link points to the signed-in guest itself, not to another user as in the linking tests.
    // That is what makes the item count as connected.
    engine::SettingsStore::SetString("QVSDK_Link_1001", kGuest);
    ReachPlatform(1);
    TeamCreatePlatformLoginItemUI* google = Choice(LoginType::GooglePlay);
    ASSERT_TRUE(google->info());
    EXPECT_TRUE(google->info()->isConnect);
    EXPECT_EQ(Text(google->label_Platform), "Google Play linked");
    EXPECT_EQ(google->sprite_BG->color(), google->info()->signatureColor);
    TeamCreatePlatformLoginItemUI* guest = Choice(LoginType::Guest);
    EXPECT_FALSE(guest->info()->isConnect) << "a guest is never linked";
    EXPECT_EQ(guest->sprite_BG->color(), engine::Color::white());
    EXPECT_EQ(Text(Choice(LoginType::Facebook)->label_Platform), "Facebook");
}

TEST_F(TeamCreateTest, ASecondGuestPressBeforeTheAnswerSendsNothing) {
    ReachPlatform(1);
    engine::LogCapture log;
    // The handler is called directly because Tap runs frames after the press, in which the answer
    // could arrive and release the lock before the second press.
    Choice(LoginType::Guest)->OnClickItem();
    EXPECT_TRUE(Packet::IsLock(PROTOCOL_TYPE::R_ACCOUNT_CREATE));
    Choice(LoginType::Guest)->OnClickItem();
    EXPECT_EQ(log.Count(":: ( S0, C65534 )"), 1) << "the second press finds its request locked";
    ASSERT_TRUE(StepUntil([] { return In("RosterScene"); }));
    // The lock lasts as long as the request: it is set by the first press and gone once the answer
    // has led to the roster.
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE::R_ACCOUNT_CREATE));
    EXPECT_TRUE(StoredClub(kGuest));
}

TEST_F(TeamCreateTest, TheSceneLeavesTheBackKeyToTheAppAndItsPagesGoBackInTheOrderWalked) {
    ReachClubCreation();
    TeamCreateScene* scene = Scene();
    EXPECT_FALSE(scene->OnBack());
    // Each move puts a page on top of the last, so the history is Lineup, Select, Platform and is
    // taken back in reverse. The scene's own OnBack is a separate path and declines the key.
    scene->OnMove(static_cast<int>(Page::Select), 0);
    scene->OnMove(static_cast<int>(Page::Platform), 0);
    TeamCreateSceneManager* pages = scene->sceneMgr();
    EXPECT_TRUE(pages->OnBack());
    EXPECT_TRUE(OnPage(Page::Select));
    EXPECT_TRUE(pages->OnBack());
    EXPECT_TRUE(OnPage(Page::Lineup));
    EXPECT_FALSE(pages->OnBack()) << "the first page has nothing below it";
    EXPECT_TRUE(OnPage(Page::Lineup));
}

TEST_F(TeamCreateTest, WhileTheFirstTutorialIsToPlayTheNewClubGoesToTheTutorialMatch) {
    engine::SceneManager::RegisterScene("GamePlayScene", [] {});
    const GameMode before = GameData::matchMode();
    // The rule the rows trace: a contents of 0 becomes 1 when the state is Wait and stays 0 when
    // it is Doing. The match is entered when the contents is then 1 and the state is not Complete.
    // So Wait with 0 plays it, while Doing with 0 and Wait with 3 go to the roster.
    const struct {
        const char* what;
        TutorialStateType state;
        int contents;
        const char* scene;
    } cases[] = {
        {"a new account starts with the tutorial match", TutorialStateType::Wait, 0, "GamePlayScene"},
        {"a tutorial under way at its match", TutorialStateType::Doing, 1, "GamePlayScene"},
        {"a tutorial under way at a lobby contents", TutorialStateType::Wait, 3, "RosterScene"},
        {"a contents 0 is not raised for a tutorial under way", TutorialStateType::Doing, 0, "RosterScene"},
        {"a finished tutorial", TutorialStateType::Complete, 1, "RosterScene"},
    };
    int guest = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter is padded to four digits, so round 1 ends in 0001 and the ID has 32
        // characters like kGuest. A new ID each round makes the server create a new account.
        const std::string id = fmt::format("BBBB0000BBBB0000BBBB0000BBBB{0:04}", ++guest);
        engine::SettingsStore::SetString("QVSDK_GuestID", id);
        engine::SettingsStore::SetString("QVSDK_LastUser", id);
        // The template is what a new account is made from, so the state has to be in it before the
        // guest press creates the account.
        service->newGameData.tutorialState = static_cast<std::uint8_t>(c.state);
        service->newGameData.tutorialContents = c.contents;
        service->newGameData.tutorialStep = 0;
        // An earlier round may have left the tutorial mode behind, which would fail the check in a
        // round that ends in the roster.
        GameData::SetMatchMode(GameMode::None);
        ReachPlatform(1);
        Tap(Choice(LoginType::Guest));
        ASSERT_TRUE(StepUntil([] { return In("GamePlayScene") || In("RosterScene"); }));
        EXPECT_TRUE(In(c.scene));
        EXPECT_EQ(TutorialManager::Inst().tutorialState(), c.state) << "kept as the server sent it";
        if (!In("GamePlayScene")) {
            EXPECT_NE(GameData::matchMode(), GameMode::Tutorial);
            continue;
        }
        EXPECT_EQ(GameData::matchMode(), GameMode::Tutorial);
        const TutorialManager& tutorial = TutorialManager::Inst();
        ASSERT_TRUE(tutorial.setInfo());
        EXPECT_EQ(tutorial.contentsID(), 1);
        ASSERT_NE(tutorial.setInfo()->currStepData, nullptr);
        EXPECT_EQ(tutorial.setInfo()->currStepData->stepNo, 1) << "step 0 is raised to 1";
        // The ready-made club on both sides, the player's at home.
        const Match::TeamManager& teams = tutorial.matchMgr()->teamMgr;
        ASSERT_EQ(teams.gameTeams.size(), 2u);
        ASSERT_TRUE(teams.homeTeam());
        EXPECT_EQ(teams.GetUserTeam(), teams.homeTeam());
        // Level 13, or the card's highest level when its level table ends below that.
        const PlayerBase& first = *teams.homeTeam()->players.front();
        // With a highest level of 10 the card would be level 10, with 20 it would be level 13.
        EXPECT_EQ(first.level, std::min(13, first.playerData->GetMaxLevel()));
    }
    // The match mode is static and outlives the fixture, so the value found at the start is put
    // back for the tests that follow.
    GameData::SetMatchMode(before);
}

}  // namespace
