#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "app/AppTables.h"
#include "engine/Time.h"
#include "foundation/GameSetting.h"
#include "net/AccountMessages.h"
#include "net/NetworkManager.h"
#include "net/PacketRead.h"
#include "screens/common/TutorialManager.h"
#include "screens/content/LeagueSceneProtocol.h"
#include "screens/content/QuestComponentTypes.h"
#include "screens/shop/account/DataGlobalProtocol.h"
#include "server/AccountService.h"
#include "server/AccountStore.h"
#include "server/ItemService.h"
#include "server/LeagueRecordService.h"
#include "server/QuestService.h"
#include "server/TutorialService.h"
#include "tests/support/LobbyLogin.h"
#include "tests/support/LocalServer.h"
#include "tests/support/NetClient.h"
#include "tests/support/SeededClub.h"
#include "tests/support/World.h"
#include "ui/AppMaster.h"
#include "ui/MainUI.h"

namespace questtest {

// The built-in tables, loaded before the local server reads what it needs of them.
struct Tables {
    Tables() {
        GameSetting::Initialize();
        GameSetting::UpdateLanguage(static_cast<int>(GameSetting::LANGUAGE::ENG));
        if (AppMaster::ensureData) AppMaster::ensureData();
        if (!AppTables::isValid()) AppTables::Initialize();
    }
    ~Tables() { AppTables::Destroy(); }
};

// A logged-in client of the local server (accounts, item boxes, league records, quests and the
// tutorial's progress) with the lobby UI; the quest answers are taken as the league scene takes
// them, everything else as any scene does. The server's clock is `now`.
class QuestFixture : public testsupport::WorldTest {
  protected:
    QuestFixture()
        : local([this](GameServer& server) {
              accounts = std::make_unique<AccountService>(server, "127.0.0.1");
              items = std::make_unique<ItemService>(server);
              records = std::make_unique<LeagueRecordService>(server, items.get());
              quests = std::make_unique<QuestService>(server, *items);
              tutorials = std::make_unique<TutorialService>(server);
              tutorials->onMatchEnd = [this](int key) { records->GrantTutorialWin(key); };
              records->onSettled = [this](ServerConnection& c, int wins) { quests->OnLeagueWins(c, wins); };
              records->clock = [this] { return static_cast<std::time_t>(now.load()); };
              quests->clock = [this] { return static_cast<std::time_t>(now.load()); };
          }) {
        MainUI::SettingUI();
        QuestComponentTypes::Register();
        NetworkManager& net = NetworkManager::Inst();
        net.Initialize(actions);
        net.UpdateCertificateAuthority(local->certificateFile());
        net.UpdateAddress(SERVER_TYPE::GSERVER, "127.0.0.1", local->lobbyPort());
        TutorialManager::Inst().Initialize();
    }
    ~QuestFixture() override {
        NetworkManager::Inst().Release();
        TutorialManager::Inst().Initialize();
    }

    // Seeds the server's new club under the device, `change` applied; its user key.
    int Seed(const std::string& device,
             const std::function<void(Net::AccountMessages::GameData&)>& change = {}) {
        Net::AccountMessages::GameData game = accounts->newGameData;
        game.teamName = "Quest " + device;
        if (change) change(game);
        return testsupport::SeedClub(local.server(), device, device, game, accounts->newCardData);
    }
    // Logs the device in and then takes the lobby's messages as the league scene does.
    bool LogIn(const std::string& device) {
        if (!testsupport::LogInAndLoad(device, 3000)) return false;
        NetworkManager::Inst().CallBackRecv([](std::uint16_t type, PacketRead& reader) {
            if (!LeagueSceneProtocol::OnRecvQuest(type, reader))
                DataGlobalProtocol::Inst().OnRecvMessage(type, reader);
        });
        return true;
    }
    static bool StepUntil(const std::function<bool()>& done, int steps = 3000) {
        return testsupport::StepWithNetwork(done, steps);
    }
    Net::AccountMessages::GameData StoredGame(int userKey) {
        Net::AccountMessages::GameData game;
        local->Call([&] {
            PacketRead r(local->accounts().FindClub(userKey)->gameData);
            game = Net::AccountMessages::GameData::Read(r);
        });
        return game;
    }

    Tables tables;
    testsupport::TempDataDir data;
    std::atomic<long long> now{1'700'000'000};
    std::unique_ptr<AccountService> accounts;
    std::unique_ptr<ItemService> items;
    std::unique_ptr<LeagueRecordService> records;
    std::unique_ptr<QuestService> quests;
    std::unique_ptr<TutorialService> tutorials;
    testsupport::LocalServer local;
    std::shared_ptr<testsupport::RecordingNetworkAction> actions =
        std::make_shared<testsupport::RecordingNetworkAction>();
};

}  // namespace questtest
