/*
 * Runs the account screens against a real local server, from login to the answers shown in the
 * popup. The fixture seeds two clubs, logs the client in as one of them and leaves it in the
 * lobby. Tests tap the UI or send a request, then call StepUntil, which pumps the network and the
 * engine until the expected state appears. Server state is read or changed through local->Call or
 * the service objects, so a test can compare what the client shows with what the server stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SettingsStore.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "model/AccountInfo.h"
#include "model/CardManager.h"
#include "model/PlayerBase.h"
#include "model/Roster.h"
#include "model/RosterManager.h"
#include "model/UserInfo.h"
#include "model/Utility.h"
#include "net/AccountMessages.h"
#include "net/GProtocol.h"
#include "net/GServer.h"
#include "net/NetworkManager.h"
#include "net/Packet.h"
#include "platform/PlatformInfoList.h"
#include "platform/ServiceKit.h"
#include "screens/login/StartScenes.h"
#include "screens/shop/account/AccountInfoGroupUI.h"
#include "screens/shop/account/AccountPopupUI.h"
#include "screens/shop/account/DataGlobalProtocol.h"
#include "screens/shop/account/EmblemInfoGroupUI.h"
#include "screens/shop/account/EmblemItemUI.h"
#include "screens/shop/account/GameInfoCardItemUI.h"
#include "screens/shop/account/UserNameChangeBoxUI.h"
#include "screens/shop/items/OpenEmblemBoxUI.h"
#include "sdk/PlatformPlugin.h"
#include "server/AccountService.h"
#include "server/AccountStore.h"
#include "server/LineupService.h"
#include "server/ProfileService.h"
#include "tables/AccountLevelTBL.h"
#include "tests/support/LocalServer.h"
#include "tests/support/Pointer.h"
#include "tests/support/SeededClub.h"
#include "tests/support/World.h"
#include "ui/AppBreak.h"
#include "ui/MainTopUI.h"
#include "ui/MainUI.h"
#include "ui/MessageNotiUI.h"
#include "ui/PlatformRecordBoxUI.h"
#include "ui/PlayerSmallCard.h"
#include "ui/TeamCreatePlatformLoginItemUI.h"
#include "ui/TeamCreatePlatformLoginUI.h"

namespace {

using testsupport::Pointer;

// This id is both the client's stored guest id and the device of the seeded club, which is how the
// login finds "Harbor Hawks".
constexpr const char* kGuest = "0123456789ABCDEF0123456789ABCDEF";
// Both paths end in a slash so that tests can append a child's name directly.
constexpr const char* kPopup = "MainUI/Root_Overlay/Depth0910/AccountPopupUI/Box/";
constexpr const char* kNameBox = "MainUI/Root_Overlay/Depth0920/UserNameChangeBoxUI/Box/";

// A player logged in to the local server with a club of the server's own making (and a second
// account beside it), standing in the lobby.
class AccountScreensTest : public testsupport::WorldTest {
  protected:
    AccountScreensTest()
        : local([this](GameServer& server) {
              accounts = std::make_unique<AccountService>(server, "127.0.0.1");
              profiles = std::make_unique<ProfileService>(server);
              lineups = std::make_unique<LineupService>(server);
              // Experience earned through the lineup service is passed on to the profile service.
              // The test that levels up a card depends on this link to reach a new account level.
              lineups->onAccountExp = [this](int key, int exp) { profiles->OnAccountExp(key, exp); };
          }) {
        engine::SettingsStore::Reload();
        // Written after Reload, so the guest id lands in the freshly loaded settings, and before
        // the login scene that needs it.
        engine::SettingsStore::SetString("QVSDK_GuestID", kGuest);
        sdk::PlatformPlugin::Reset();
        engine::Application::SetVersion("1.0.0");
        AppBreak::SetBt(BreakType::Break_None);
        // The port and the certificate come from the running server, so this text can be built
        // only once local exists. The doubled braces are how fmt writes a literal brace.
        engine::Resources::AddText(
            "server/local", fmt::format(R"({{"address": "127.0.0.1", "port": {0}, "certificate": "{1}"}})",
                                        local->lobbyPort(), local->certificateFile().string()));
        StartScenes::Register();
        // These scenes are registered with empty builders: the tests need their names as login
        // destinations and build nothing in them.
        for (const char* name : {"TeamCreateScene", "RosterScene"})
            engine::SceneManager::RegisterScene(name, [] {});
        // Both clubs must exist before the login scene loads, or the guest would have no club to
        // log in to. The 100 cash is what the name change test spends.
        other = Seed("OTHER-DEVICE", "Ridge Owls", 0);
        key = Seed(kGuest, "Harbor Hawks", 100);
        engine::SceneManager::LoadScene("LoginScene");
        Frames(1);
        // EXPECT is used because the fatal ASSERT macros return from the function, which a
        // constructor does not allow. A failed login is recorded and the test body still runs.
        EXPECT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == "RosterScene"; }));
        MainTopUI::Active(true);
    }
    ~AccountScreensTest() override {
        // The server's log is printed for failed tests only, which keeps passing runs quiet.
        if (HasFailure())
            for (const std::string& line : local.lines()) std::fprintf(stderr, "server: %s\n", line.c_str());
        engine::Resources::RemoveText("server/local");
        // The client's network is released in the destructor body, while local and the services,
        // being members, are still alive.
        NetworkManager::Inst().Release();
    }

    // Starts from the server's own data for a new club and overrides the name, the cash and the
    // date. Returns the key by which the tests address that user.
    int Seed(const char* device, const char* name, int cash) {
        Net::AccountMessages::GameData game = accounts->newGameData;
        game.teamName = name;
        game.cash = cash;
        // The date is a count of days; the account tab test expects it to read 2024.01.01.
        game.createDate = 45292.5;
        return testsupport::SeedClub(local.server(), device, name, game, accounts->newCardData);
    }
    // Polls done before each of at most 3000 rounds, so a condition that already holds costs no
    // step. Each round waits briefly for the network and then advances the engine by one fixed
    // step. The last check covers the final step, and a condition that never comes true yields
    // false instead of a hang.
    bool StepUntil(const std::function<bool()>& done) {
        for (int step = 0; step < 3000; ++step) {
            if (done()) return true;
            NetworkManager::Inst().WaitForNetwork(2);
            engine::Engine::Step(engine::Time::fixedDeltaTime());
        }
        return done();
    }
    // Taps the top bar's account area and waits for the popup with the answer.
    AccountPopupUI* OpenOwn() {
        // On the account tab OnClose closes the popup, so the wait below ends on the new one and
        // not on the one already open.
        if (AccountPopupUI* open = AccountPopupUI::Find()) open->OnClose();
        Pointer::Tap("MainUI/Root_Camera/MainTopUI/Level");
        StepUntil([] { return AccountPopupUI::Find() != nullptr; });
        return AccountPopupUI::Find();
    }
    AccountPopupUI* OpenOther(int userKey) {
        if (AccountPopupUI* open = AccountPopupUI::Find()) open->OnClose();
        // This asks for a profile by user key, the way another player's is fetched. Even the
        // player's own key, sent this way, gives a popup that is not treated as the own account.
        EXPECT_TRUE(Net::GProtocol::OnSend_R_OPPONENT_INFO(userKey, 0).isOK());
        StepUntil([] { return AccountPopupUI::Find() != nullptr; });
        return AccountPopupUI::Find();
    }
    // A missing object yields a text naming its path, so a failed comparison says what was not
    // found instead of dereferencing null.
    static std::string TextOf(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go ? go->GetComponent<engine::Text>()->text() : "<missing " + path + ">";
    }
    // Looks at the whole chain of parents: an object that is itself on but sits under a hidden
    // group counts as not shown.
    static bool Shown(const std::string& path) {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    // Empty stands for "no notice", which lets tests wait for the next one with !Notice().empty().
    static std::string Notice() {
        MessageNotiUI* notice = MessageNotiUI::main();
        if (!notice || !notice->isActive()) return {};
        return notice->gameObject()->GetComponentInChildren<engine::Text>(true)->text();
    }
    static std::string Text(int id) { return Manage::Utility::GetString(id); }
    // Sends a name from the box and waits for the server's notice.
    std::string ChangeName(const std::string& name) {
        // An earlier notice has to go first, or the wait at the end would be met at once by the
        // old text.
        MessageNotiUI::main()->Close();
        Pointer::Tap(std::string(kPopup) + "AccountInfoGroupUI/TeamName");
        UserNameChangeBoxUI* box = MainUI::GetUI<UserNameChangeBoxUI>(UI::UserNameChangeBoxUI);
        if (!box) return "<no box>";
        engine::GameObject::Find(std::string(kNameBox) + "Input")
            ->GetComponent<engine::InputField>()
            ->SetText(name);
        Pointer::Tap(std::string(kNameBox) + "Change");
        // The result of the wait is not checked here: on a timeout Notice() is empty and the
        // caller's comparison fails.
        StepUntil([] { return !Notice().empty(); });
        return Notice();
    }
    // The small card's level of a lineup card.
    static bool CardLevelShown(const std::string& path) {
        // Any missing link, from the card's object down to its "Level" child, gives false, the
        // same answer as a hidden level.
        engine::GameObject* go = engine::GameObject::Find(path);
        GameInfoCardItemUI* item = go ? go->GetComponent<GameInfoCardItemUI>() : nullptr;
        PlayerSmallCard* card = item ? item->playerCardUI() : nullptr;
        engine::Transform* level = card ? card->transform()->Find("Level") : nullptr;
        return level && level->gameObject()->activeInHierarchy();
    }
    // Null until the popup and its login list exist, so it can be polled inside StepUntil.
    static TeamCreatePlatformLoginItemUI* Login(LoginType type) {
        AccountPopupUI* popup = AccountPopupUI::Find();
        TeamCreatePlatformLoginUI* logins = popup ? popup->accountTab()->loginUI() : nullptr;
        return logins ? logins->GetItemUI(type) : nullptr;
    }
    // A box that exists but is inactive counts as none, since GetUI can also return a closed box.
    static PlatformRecordBoxUI* RecordBox() {
        auto* box = MainUI::GetUI<PlatformRecordBoxUI>(UI::PlatformRecordBoxUI);
        return box && box->isActive() ? box : nullptr;
    }
    // Needs an open popup with its emblem tab, as neither is checked. The layers are searched in
    // order, and null means that no layer lists the emblem.
    EmblemItemUI* Item(int emblemID) {
        EmblemInfoGroupUI* tab = AccountPopupUI::Find()->emblemTab();
        for (const auto& box : tab->boxes())
            if (EmblemItemUI* item = box ? box->FindItem(emblemID) : nullptr) return item;
        return nullptr;
    }

    // The order of these members matters. The services are declared before local, so they are
    // already constructed when its callback fills them, and they are destroyed after it. The data
    // directory comes first and so outlives them all.
    testsupport::TempDataDir data;
    std::unique_ptr<AccountService> accounts;
    std::unique_ptr<ProfileService> profiles;
    std::unique_ptr<LineupService> lineups;
    testsupport::LocalServer local;
    int other = 0;
    int key = 0;
};

TEST_F(AccountScreensTest, TheOwnAccountOpensOnItsAccountTabWithWhatOnlyItsOwnerMayChange) {
    AccountPopupUI* popup = OpenOwn();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->type(), AccountPopupUI::Type::Accont);
    ASSERT_TRUE(popup->accountBase());
    EXPECT_TRUE(popup->accountBase()->isMyInfo());
    const std::string tab = std::string(kPopup) + "AccountInfoGroupUI/";
    EXPECT_EQ(TextOf(tab + "Name"), "Harbor Hawks");
    std::string shownId;
    // shownId is captured by reference and compared right afterwards, so the test relies on Call
    // having run the lambda before it returns.
    local->Call([&] { shownId = local->accounts().FindPublicId(key).value_or(""); });
    EXPECT_NE(shownId, kGuest) << "the id that logs in is never shown";
    EXPECT_EQ(TextOf(tab + "UID"), Manage::Utility::GetStringFormat(907006, shownId));
    EXPECT_EQ(TextOf(tab + "CreateDate"), Manage::Utility::GetStringFormat(907002, "2024.01.01"));
    EXPECT_EQ(TextOf(tab + "LevelGroup/Badge/Level"), "1");
    for (const char* own : {"TeamName", "EmblemButton", "ConnectGroup"}) EXPECT_TRUE(Shown(tab + own)) << own;
    EXPECT_FALSE(Shown(tab + "EmblemList"));
    // Label marks the tab that is open and HorLabel the one that is not; after the tap on
    // Menus/GameInfo the two swap.
    EXPECT_TRUE(Shown(std::string(kPopup) + "Menus/Account/Label"));
    EXPECT_FALSE(Shown(std::string(kPopup) + "Menus/Account/HorLabel"));
    Pointer::Tap(std::string(kPopup) + "Menus/GameInfo");
    const std::string roster = std::string(kPopup) + "GameInfoGroupUI/Roster/";
    EXPECT_NE(TextOf(roster + "Card3/Name"), "") << "the own lineup of the main roster";
    EXPECT_TRUE(CardLevelShown(roster + "Card3")) << "the own cards show their level";
    EXPECT_FALSE(Shown(roster + "Copy"));
    EXPECT_FALSE(Shown(std::string(kPopup) + "Menus/Account/Label"));
    EXPECT_TRUE(Shown(std::string(kPopup) + "Menus/Account/HorLabel"));
}

// The own account's league is the season's: its points, not "no league", once the server keeps
// league points.
TEST_F(AccountScreensTest, TheOwnAccountCarriesThisSeasonsLeaguePoints) {
    AccountPopupUI* popup = OpenOwn();
    ASSERT_NE(popup, nullptr);
    // Negative points mean that there is no league; zero would be a real score.
    EXPECT_LT(popup->accountBase()->currentSeasonPoint, 0) << "a server without a league";
    // The hook answers for this user alone, so 1240 also shows that the right key was asked for.
    // The popup is then opened again, because the points arrive with the account's answer.
    local->Call([this] { profiles->leaguePointsOf = [this](int user) { return user == key ? 1240 : 0; }; });
    popup = OpenOwn();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->accountBase()->currentSeasonPoint, 1240);
    EXPECT_LT(popup->accountBase()->bestSeasonPoint, 0);
}

// Game Info counts the league wins the server keeps and the days and hours its season has left.
TEST_F(AccountScreensTest, GameInfoShowsTheLeaguesWinsAndTheSeasonsEnd) {
    // 27 days and 5 hours come to 2332800 + 18000 seconds. The extra 59 seconds must not show, and
    // they leave room for some time to pass before the label is read without dropping it to 4
    // hours.
    constexpr int kLeft = 27 * 86400 + 5 * 3600 + 59;
    local->Call([this] {
        profiles->leaguePointsOf = [](int) { return 1005; };
        // Other users get 0, so a 3 on the screen proves that the wins belong to the logged-in
        // account.
        profiles->leagueWinsOf = [this](int user) { return user == key ? 3 : 0; };
        profiles->seasonSecondsLeft = [] { return kLeft; };
    });
    AccountPopupUI* popup = OpenOwn();
    ASSERT_NE(popup, nullptr);
    Pointer::Tap(std::string(kPopup) + "Menus/GameInfo");
    const std::string info = std::string(kPopup) + "GameInfoGroupUI/";
    EXPECT_EQ(TextOf(info + "Statistics/Win"), Manage::Utility::GetStringFormat(907032, 3));
    EXPECT_EQ(TextOf(info + "League/EndTime"), Manage::Utility::GetStringFormat(907038, 27, 5));
    EXPECT_TRUE(Shown(info + "League/EndTime"));
}

TEST_F(AccountScreensTest, AnotherAccountShowsItsEmblemsInlineAndOffersItsLineupInstead) {
    AccountPopupUI* popup = OpenOther(other);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->accountBase()->isMyInfo());
    const std::string tab = std::string(kPopup) + "AccountInfoGroupUI/";
    EXPECT_EQ(TextOf(tab + "Name"), "Ridge Owls");
    // The three controls that the owner's tab shows must all be hidden here, and the inline emblem
    // list appears in their place.
    for (const char* own : {"TeamName", "EmblemButton", "ConnectGroup"})
        EXPECT_FALSE(Shown(tab + own)) << own;
    EXPECT_TRUE(Shown(tab + "EmblemList"));
    EXPECT_FALSE(popup->accountBase()->lstLineup.empty());
    Pointer::Tap(std::string(kPopup) + "Menus/GameInfo");
    EXPECT_EQ(popup->type(), AccountPopupUI::Type::GameInfo);
    EXPECT_TRUE(Shown(std::string(kPopup) + "GameInfoGroupUI/Roster/Copy"));
    EXPECT_FALSE(CardLevelShown(std::string(kPopup) + "GameInfoGroupUI/Roster/Card3"));
    EXPECT_EQ(TextOf(std::string(kPopup) + "GameInfoGroupUI/Roster/Card0/Position"), Text(900061));
    // No league hook is set in this test, so the profile falls back to the text for an account
    // without a league.
    EXPECT_EQ(TextOf(std::string(kPopup) + "GameInfoGroupUI/League/Current/NonLeague"), Text(907053));

    // The own account reached through a profile request is shown as another's.
    popup = OpenOther(key);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->accountBase()->isMyInfo());
    EXPECT_FALSE(Shown(tab + "TeamName"));
}

TEST_F(AccountScreensTest, AnOwnedEmblemIsWornAndOneNotOwnedIsRefused) {
    // The club wears its starting emblems and owns a second background it does not wear.
    ASSERT_TRUE(profiles->UnlockEmblem(key, 1002));
    // The unlock makes the client show its reveal box by itself. It is awaited and closed before
    // the lobby is tapped.
    ASSERT_TRUE(StepUntil([] { return OpenEmblemBoxUI::main() && OpenEmblemBoxUI::main()->isActive(); }));
    OpenEmblemBoxUI::main()->OnClose();
    AccountPopupUI* popup = OpenOwn();
    ASSERT_NE(popup, nullptr);
    Pointer::Tap(std::string(kPopup) + "AccountInfoGroupUI/EmblemButton");
    ASSERT_EQ(popup->type(), AccountPopupUI::Type::Emblem);
    EXPECT_FALSE(Shown(std::string(kPopup) + "Menus"));
    EmblemItemUI* starter = Item(1001);
    ASSERT_NE(starter, nullptr) << "the starting emblems are owned";
    ASSERT_NE(Item(2001), nullptr);
    EXPECT_TRUE(starter->isSelect()) << "and worn";
    starter->OnClickItem();
    EXPECT_FALSE(starter->isButtonShown()) << "a worn emblem offers no take-on";
    EmblemItemUI* back = Item(1002);
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isSelect());
    back->OnClickItem();
    EXPECT_TRUE(back->isButtonShown());
    EXPECT_FALSE(Item(2001)->isButtonShown());
    // Clicking the item merely brought up the button; this call is what asks the server. The worn
    // set in UserInfo changes when the answer arrives, hence the wait.
    back->OnClickChangeEmblem();
    ASSERT_TRUE(StepUntil([] { return UserInfo::Inst().emblemBase.Get(EmblemType::Back)->id == 1002; }));
    // The item is looked up again, so the test does not depend on the old pointer surviving the
    // answer.
    back = Item(1002);
    EXPECT_TRUE(back->isSelect());
    EXPECT_FALSE(back->isButtonShown());
    EXPECT_FALSE(Item(1001)->isSelect()) << "one background is worn at a time";
    back->OnClickItem();
    EXPECT_FALSE(back->isButtonShown()) << "a worn emblem offers no take-on";

    // Sent directly, past the popup's buttons, to test the server's own refusal of an emblem the
    // club does not own. The packet stays locked until it is answered, so the unlock marks the
    // reply.
    ASSERT_TRUE(Net::GProtocol::OnSend_R_EMBLEM_TAKEON(1004).isOK());
    ASSERT_TRUE(StepUntil([] { return !Packet::IsLock(PROTOCOL_TYPE::R_EMBLEM_TAKEON); }));
    EXPECT_EQ(UserInfo::Inst().emblemBase.Get(EmblemType::Back)->id, 1002)
        << "a refused take-on wears nothing";

    // The next login wears what the server stored.
    popup->OnClose();
    EXPECT_EQ(popup->type(), AccountPopupUI::Type::Accont);
    EXPECT_TRUE(Shown(std::string(kPopup) + "Menus"));
    // The first OnClose only left the emblem tab and brought the menus back; this second one
    // closes the popup.
    popup->OnClose();
    EXPECT_EQ(AccountPopupUI::Find(), nullptr);
}

TEST_F(AccountScreensTest, ExperienceOverALevelBoundaryRaisesTheLevelShown) {
    // The stored experience is a running total, while the label shows the part earned within the
    // level. If the first level took 100, a total of 99 would read 99 of 100 at level 1, and 105
    // would read 5 at level 2.
    const int first = AccountLevelTBL::GetMaxExp(1);
    ASSERT_GT(first, 1);
    ASSERT_TRUE(profiles->SetExperience(key, first - 1));
    ASSERT_NE(OpenOwn(), nullptr);
    const std::string level = std::string(kPopup) + "AccountInfoGroupUI/LevelGroup/Badge/Level";
    EXPECT_EQ(TextOf(level), "1");
    EXPECT_EQ(TextOf(std::string(kPopup) + "AccountInfoGroupUI/LevelGroup/ExpText"),
              Manage::Utility::GetStringFormat(907004, first - 1, first));
    // Changed on the server after the popup was filled, so the popup has to be opened again to
    // fetch the new total.
    ASSERT_TRUE(profiles->SetExperience(key, first + 5));
    ASSERT_NE(OpenOwn(), nullptr);
    EXPECT_EQ(TextOf(level), "2");
    EXPECT_EQ(TextOf(std::string(kPopup) + "AccountInfoGroupUI/LevelGroup/ExpText"),
              Manage::Utility::GetStringFormat(907004, 5, AccountLevelTBL::GetMaxExp(2)));
}

TEST_F(AccountScreensTest, TheFreeChangeThenAPaidOneWithAndWithoutTheMoney) {
    ASSERT_NE(OpenOwn(), nullptr);
    // Opened here just to see which label the button carries; ChangeName goes through the same tap
    // itself.
    Pointer::Tap(std::string(kPopup) + "AccountInfoGroupUI/TeamName");
    EXPECT_TRUE(Shown(std::string(kNameBox) + "Change/Free"));
    EXPECT_FALSE(Shown(std::string(kNameBox) + "Change/Price"));
    EXPECT_EQ(ChangeName("Bay Herons"), Text(907049));
    EXPECT_EQ(UserInfo::Inst().accountName(), "Bay Herons");
    EXPECT_EQ(UserInfo::Inst().account.changeCount, 1);
    EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Cash), 100) << "the first change is free";
    EXPECT_EQ(TextOf(std::string(kPopup) + "AccountInfoGroupUI/Name"), "Bay Herons");
    EXPECT_FALSE(MainUI::GetUI<UserNameChangeBoxUI>(UI::UserNameChangeBoxUI)->isActive());
    // An accepted name closed the box, so it is opened anew. By now the change count is 1, and the
    // button has to show a price.
    Pointer::Tap(std::string(kPopup) + "AccountInfoGroupUI/TeamName");
    EXPECT_TRUE(Shown(std::string(kNameBox) + "Change/Price")) << "no free change is left";
    EXPECT_FALSE(Shown(std::string(kNameBox) + "Change/Free"));
    EXPECT_EQ(MainUI::GetUI<UserNameChangeBoxUI>(UI::UserNameChangeBoxUI)->name(), "")
        << "a closed box forgets";

    EXPECT_EQ(ChangeName("Bay Herons 2"), Text(907049));
    // The club started with 100 cash: the free change left it at 100, this one takes it to 0, so
    // the price is 100 and the third attempt cannot be paid.
    EXPECT_EQ(UserInfo::Inst().GetMoney(MoneyType::Cash), 0) << "the second costs the configured price";
    EXPECT_EQ(UserInfo::Inst().account.changeCount, 2);

    EXPECT_EQ(ChangeName("Bay Herons 3"), Text(907047));
    EXPECT_EQ(UserInfo::Inst().accountName(), "Bay Herons 2");
    EXPECT_TRUE(MainUI::GetUI<UserNameChangeBoxUI>(UI::UserNameChangeBoxUI)->isActive())
        << "a refused name leaves the box open";
}

TEST_F(AccountScreensTest, RefusedNamesSayWhyAndChangeNothing) {
    ASSERT_NE(OpenOwn(), nullptr);
    // Another club's name, a name with a semicolon and the player's current name have a notice
    // each. The one-letter, empty and overlong names share 907046.
    const std::pair<std::string, int> cases[] = {
        {"Ridge Owls", 907044},   {"Drop;Table", 907045}, {"X", 907046},
        {"Harbor Hawks", 907051}, {"", 907046},           {"A name far longer than twelve", 907046}};
    for (const auto& [name, notice] : cases) {
        EXPECT_EQ(ChangeName(name), Text(notice)) << name;
        EXPECT_EQ(UserInfo::Inst().accountName(), "Harbor Hawks") << name;
    }
    EXPECT_EQ(UserInfo::Inst().account.changeCount, 0);
    std::string stored;
    // The client's own count could be 0 merely because it was not updated, so the server's count
    // is read as well.
    local->Call([&] { stored = local->accounts().NameChangeCount(key) == 0 ? "unchanged" : "changed"; });
    EXPECT_EQ(stored, "unchanged");
}

// The new club's first card level-up takes the account to level 2, the condition of the star
// decoration: the server unlocks it with the level-up, and the client reveals it.
TEST_F(AccountScreensTest, ALevelUpThatReachesAnEmblemsAccountLevelUnlocksIt) {
    constexpr int kStar = 3005;
    // Guards the waits below: the mark must be absent at first, or they would prove nothing.
    ASSERT_FALSE(UserInfo::Inst().IsNewEmblem(kStar));
    // The level-up travels from the lineup service through onAccountExp to the profile service,
    // where the new account level unlocks the emblem.
    Net::GProtocol::OnSend_R_PLAYER_LEVELUP(111003).Log();
    ASSERT_TRUE(StepUntil([&] { return UserInfo::Inst().IsNewEmblem(kStar); }));
    ASSERT_TRUE(StepUntil([] { return OpenEmblemBoxUI::main() && OpenEmblemBoxUI::main()->isActive(); }));
    bool owned = false;
    local->Call([&] {
        for (const auto& e : local->accounts().FindEmblems(key)) owned = owned || e.emblemID == kStar;
    });
    EXPECT_TRUE(owned);
    // A second unlock of an owned emblem returns false, which confirms that the level-up had
    // already stored it.
    EXPECT_FALSE(profiles->UnlockEmblem(key, kStar)) << "unlocked once";
}

TEST_F(AccountScreensTest, NewEmblemMarksSurviveAnotherProfileAndClearOnceWhenLookedAt) {
    ASSERT_TRUE(profiles->UnlockEmblem(key, 1002));
    // The other club gets the same emblem, so its profile also carries 1002. Had the client taken
    // over marks from any profile it receives, this is where the two would mix.
    ASSERT_TRUE(profiles->UnlockEmblem(other, 1002));
    ASSERT_TRUE(StepUntil([] { return UserInfo::Inst().IsNewEmblem(1002); }));
    // The unlock is revealed first, over the lobby; the player closes it.
    ASSERT_TRUE(StepUntil([] { return OpenEmblemBoxUI::main() && OpenEmblemBoxUI::main()->isActive(); }));
    OpenEmblemBoxUI::main()->OnClose();
    ASSERT_NE(OpenOther(other), nullptr);
    EXPECT_TRUE(UserInfo::Inst().IsNewEmblem(1002)) << "another player's profile leaves the own marks";
    AccountPopupUI* popup = OpenOwn();
    ASSERT_NE(popup, nullptr);
    popup->OnClickEmblem();
    EmblemItemUI* item = Item(1002);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isNew());
    // The click clears the mark on the client at once; the server learns of it by a message, which
    // is why its copy is polled below.
    item->OnClickItem();
    EXPECT_FALSE(item->isNew());
    EXPECT_FALSE(UserInfo::Inst().IsNewEmblem(1002));
    // Starts as true, so an emblem missing from the store keeps the wait going until it times out
    // instead of passing as cleared.
    bool stillNew = true;
    ASSERT_TRUE(StepUntil([&] {
        local->Call([&] {
            for (const auto& e : local->accounts().FindEmblems(key))
                if (e.emblemID == 1002) stillNew = e.isNew;
        });
        return !stillNew;
    }));
    ASSERT_NE(OpenOwn(), nullptr);
    popup->OnClickEmblem();
    ASSERT_NE(Item(1002), nullptr);
    EXPECT_FALSE(Item(1002)->isNew()) << "the server keeps the mark cleared";
}

TEST_F(AccountScreensTest, ALineupCopyIsCheckedForSamenessFirstAndAnEmptySlotIsADifference) {
    AccountPopupUI* popup = OpenOther(other);
    ASSERT_NE(popup, nullptr);
    // A copy of the list, so the later steps compare against the same lineup whatever the popup
    // does with its own.
    const GameInfoRosterUI::Lineup players = popup->accountBase()->lstLineup;
    ASSERT_FALSE(players.empty());
    popup->OnClickRoster(0, players);
    EXPECT_EQ(Notice(), Text(911051)) << "the same starting club";
    // A locked packet means a request under way, so an unlocked one shows that the refusal was
    // decided on the client without asking the server.
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE::R_LINEUP_COPY));

    // Roster 0 is the one the copy goes to, so emptying one of its slots creates the difference
    // that the next attempt must notice.
    Roster* roster = RosterManager::Inst().FindRoster(0);
    ASSERT_NE(roster, nullptr);
    const auto& batter =
        *std::find_if(players.begin(), players.end(), [](const auto& p) { return !p->isPitcher(); });
    const int slot = batter->slotIndex();
    // Applying a null player empties the slot.
    roster->ApplyLineup(slot, batter->position(), nullptr);
    MessageNotiUI::main()->Close();
    popup->OnClickRoster(0, players);
    EXPECT_TRUE(Packet::IsLock(PROTOCOL_TYPE::R_LINEUP_COPY)) << "an empty own slot is a difference";
    ASSERT_TRUE(StepUntil([] { return !Packet::IsLock(PROTOCOL_TYPE::R_LINEUP_COPY); }));
    EXPECT_EQ(Notice(), Manage::Utility::GetStringFormat(911048, Text(901002)));
    EXPECT_EQ(roster->lineupBatters[slot].playerTID(), batter->playerTID()) << "the server's copy is applied";

    // Two cards are marked as not held: the batter restored by the copy and the first of the
    // lineup. They may be the same card, which the expected count further down allows for.
    CardManager::Inst().Find(batter->playerTID())->isHave = false;
    CardManager::Inst().Find(players.front()->playerTID())->isHave = false;
    MessageNotiUI::main()->Close();
    popup->OnClickRoster(0, players);
    EXPECT_EQ(Notice(), Text(911051)) << "the held cards stand where they would go, cards missing or not";
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE::R_LINEUP_COPY));
    // A held card's slot emptied: they differ, and then the missing cards are counted.
    const auto& held = *std::find_if(players.begin(), players.end(), [&](const auto& p) {
        return !p->isPitcher() && p->playerTID() != batter->playerTID() &&
               p->playerTID() != players.front()->playerTID();
    });
    // The emptied slot belongs to a card that is still held, so the sameness check finds a
    // difference and the client goes on to count the missing cards.
    roster->ApplyLineup(held->slotIndex(), held->position(), nullptr);
    MessageNotiUI::main()->Close();
    popup->OnClickRoster(0, players);
    // With the batter first in the lineup, both lines above cleared one card and the notice says
    // 1; otherwise it says 2.
    EXPECT_EQ(Notice(), Manage::Utility::GetStringFormat(
                            911050, batter->playerTID() == players.front()->playerTID() ? 1 : 2));
    EXPECT_FALSE(Packet::IsLock(PROTOCOL_TYPE::R_LINEUP_COPY)) << "nothing is sent";

    // A roster the server does not have refuses the copy.
    MessageNotiUI::main()->Close();
    // Called directly, because OnClickRoster would stop at the missing cards and the server would
    // never see the request for roster 7.
    DataGlobalProtocol::OnSend_R_LINEUP_COPY(7, AccountPopupUI::ConvertData(players));
    ASSERT_TRUE(StepUntil([] { return !Packet::IsLock(PROTOCOL_TYPE::R_LINEUP_COPY); }));
    EXPECT_EQ(Notice(), Text(911049));
}

TEST_F(AccountScreensTest, TheOwnAccountLinksAPlatformAndShowsItLinkedFromThenOn) {
    ASSERT_NE(OpenOwn(), nullptr);
    // The item can exist before its platform info has arrived, so the wait asks for both.
    ASSERT_TRUE(StepUntil([] { return Login(LoginType::Facebook) && Login(LoginType::Facebook)->info(); }));
    EXPECT_TRUE(Login(LoginType::GooglePlay)->isActive());
    EXPECT_FALSE(Login(LoginType::Apple)->isActive()) << "a platform the list lacks stays hidden";
    EXPECT_FALSE(Login(LoginType::Facebook)->info()->isConnect);

    // A failed or cancelled sign-in says so and links nothing.
    const std::pair<const char*, std::string> failures[] = {
        {"-3", Text(999022)}, {"-7", Manage::Utility::GetStringFormat(999021, "-7")}};
    for (const auto& [code, notice] : failures) {
        MessageNotiUI::main()->Close();
        // Armed inside the loop for each code, since it affects just the next sign-in.
        sdk::PlatformPlugin::FailNextLogin(code);
        Pointer::Tap(std::string(kPopup) + "AccountInfoGroupUI/ConnectGroup/Login/Facebook");
        ASSERT_TRUE(StepUntil([] { return !Notice().empty(); }));
        EXPECT_EQ(Notice(), notice);
    }
    EXPECT_EQ(engine::SettingsStore::GetString("QVSDK_Link_0"), "");

    MessageNotiUI::main()->Close();
    Pointer::Tap(std::string(kPopup) + "AccountInfoGroupUI/ConnectGroup/Login/Facebook");
    ASSERT_TRUE(StepUntil([] { return !Notice().empty(); }));
    EXPECT_EQ(Notice(), Text(907064));
    // The notice and the refreshed platform info are awaited separately, so the test does not
    // assume that they come together.
    ASSERT_TRUE(StepUntil([] { return Login(LoginType::Facebook)->info()->isConnect; }));
    EXPECT_EQ(Login(LoginType::Facebook)->label_Platform->text(),
              Manage::Utility::GetStringFormat(960021, Text(960017)));
    // The link setting now holds the guest's id: the platform account leads to the same club the
    // guest plays.
    EXPECT_EQ(engine::SettingsStore::GetString("QVSDK_Link_0"), kGuest);

    // A linked platform ignores the press.
    MessageNotiUI::main()->Close();
    Pointer::Tap(std::string(kPopup) + "AccountInfoGroupUI/ConnectGroup/Login/Facebook");
    // Nothing is expected to happen, so there is no state to wait for; a fixed number of frames
    // gives a wrong notice time to appear.
    Frames(10);
    EXPECT_EQ(Notice(), "");
    EXPECT_EQ(AccountPopupUI::Find()->loginType, LoginType::Facebook);
}

TEST_F(AccountScreensTest, APlatformAccountOfAnotherClubIsOfferedToLookAtAndToSwitchTo) {
    // Links the Google Play account to the second club's device before the popup opens, so the
    // platform info already reports it as another user's.
    engine::SettingsStore::SetString("QVSDK_Link_1001", "OTHER-DEVICE");
    ASSERT_NE(OpenOwn(), nullptr);
    ASSERT_TRUE(
        StepUntil([] { return Login(LoginType::GooglePlay) && Login(LoginType::GooglePlay)->info(); }));
    EXPECT_FALSE(Login(LoginType::GooglePlay)->info()->isConnect) << "it belongs to another user";

    // Cancel restores the guest.
    Pointer::Tap(std::string(kPopup) + "AccountInfoGroupUI/ConnectGroup/Login/GooglePlay");
    ASSERT_TRUE(StepUntil([] { return RecordBox() != nullptr; }));
    // Signing in changes the current user id at once, before the player has chosen anything, so
    // closing the box has to put the guest back.
    EXPECT_EQ(service::ServiceKit::UID(), "OTHER-DEVICE");
    RecordBox()->OnClickClose();
    EXPECT_EQ(service::ServiceKit::UID(), kGuest);

    // The same sign-in again, this time to go through with it.
    Pointer::Tap(std::string(kPopup) + "AccountInfoGroupUI/ConnectGroup/Login/GooglePlay");
    ASSERT_TRUE(StepUntil([] { return RecordBox() != nullptr; }));
    PlatformRecordBoxUI* box = RecordBox();
    ASSERT_TRUE(box->connectInfo());
    EXPECT_EQ(box->connectInfo()->userKey, other);
    EXPECT_EQ(box->connectInfo()->userName, "Ridge Owls");

    // Details: the found club's profile, in the popup below the box.
    box->OnClickAccoutPopup();
    // The popup is already open with the player's own account, so the wait looks at the name and
    // not merely for a popup.
    ASSERT_TRUE(
        StepUntil([] { return AccountPopupUI::Find()->accountBase()->account.name == "Ridge Owls"; }));
    EXPECT_FALSE(AccountPopupUI::Find()->accountBase()->isMyInfo());
    EXPECT_TRUE(RecordBox() != nullptr) << "the box stays to connect or cancel";

    box->OnClickConnect();
    // The client is in RosterScene already, so waiting for that alone would succeed at once.
    // Seeing LoginScene first proves that a new login took place.
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == "LoginScene"; }));
    ASSERT_TRUE(StepUntil([] { return engine::SceneManager::activeSceneName() == "RosterScene"; }));
    // Both the key and the name must now be the other club's, as seeded for "OTHER-DEVICE".
    EXPECT_EQ(UserInfo::Inst().accountID(), other);
    EXPECT_EQ(UserInfo::Inst().accountName(), "Ridge Owls");
}

}  // namespace
